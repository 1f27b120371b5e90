/*
 * Shows styled text that may hold one link, and builds a button from a picture and such a text.
 * setText() cuts the link's tag out, remembers its character range and format in link_, and may
 * lay an invisible OrvButton over its words. The style setters other than setTextColor() and
 * setOutline() store into format_ and go through applyFormat(), which styles the whole text and
 * then the link again. OrvButton forwards its members to its background and caption, so the two
 * classes contain each other.
 */
#include "privacy/elements/orv_text.h"

#include "graphics/unicode.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

constexpr double kFieldSize = 30;
constexpr std::uint32_t kFieldColor = 0x5B3A29;
constexpr Point kDefaultBox{300, 60};
constexpr std::size_t kColorDigits = 8;
constexpr double kCaptionShare = 0.9;
constexpr double kPressAreaBox = 2;

std::uint32_t colorOf(const ConsentValue& value) {
    const double number = numberOf(value);
    // Anything that is not a finite number becomes 0, which is black; otherwise the low 24 bits
    // are kept.
    return std::isfinite(number) ? static_cast<std::uint32_t>(wholePartOf(number)) & 0xFFFFFFU : 0;
}

std::optional<TextAlign> alignOf(std::string_view name) {
    if (name == "left") {
        return TextAlign::left;
    }
    if (name == "center") {
        return TextAlign::center;
    }
    if (name == "right") {
        return TextAlign::right;
    }
    return std::nullopt;
}

/// The option's text right after its name, or nothing when the text does not hold it.
std::optional<std::string_view> optionAfter(std::string_view text, std::string_view option) {
    const std::size_t at = text.find(option);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    return text.substr(at + option.size());
}

} // namespace

OrvText::OrvText(CommandRunner& runner)
    : OrvEf(runner),
      tf_(make<TextField>(StyledText{}, kDefaultBox)), format_{.font = "_sans", .bold = true} {
    tf_->setName("tf");
    tf_->setMouseEnabled(false);
    tf_->setWordWrap(false);
    // These defaults go to the field and not into format_, so get("textSize") gives 0 until a size
    // is set, though the field starts at 30.
    tf_->setTextFormat({.size = kFieldSize, .color = kFieldColor});
    addChild(tf_);
    applyFormat();
}

OrvText::~OrvText() = default;

void OrvText::applyFormat() {
    tf_->setTextFormat(format_);
    if (link_) {
        // The link's format must come second, or the format of the whole text would cover its
        // colour and size.
        tf_->setTextFormat(link_->format, link_->begin, link_->end);
    }
}

void OrvText::setText(std::string_view text) {
    // The old range belongs to the old text and must not be applied to the new one.
    link_.reset();
    const std::size_t open = text.find("<a");
    // The tag ends at the first '>', so no option inside it can contain that character.
    const std::size_t words = open == std::string_view::npos ? open : text.find('>', open);
    const std::size_t close = text.find("</a>");
    // A link whose tags are missing or out of order is shown as it is written.
    if (open == std::string_view::npos || words == std::string_view::npos ||
        close == std::string_view::npos || close < words) {
        tf_->setText(text);
        applyFormat();
        return;
    }
    const std::string_view before = text.substr(0, open);
    const std::string_view linked = text.substr(words + 1, close - words - 1);
    const std::string_view after = text.substr(close + 4);

    // The range counts characters, not bytes, so letters of several bytes before the link don't
    // shift it. In "See <a color=0x0000FF>terms</a> now" it runs from 4 up to, but not including,
    // 9.
    Link link{.begin = characterCount(before),
              .end = characterCount(before) + characterCount(linked)};
    const std::optional<std::string_view> color = optionAfter(text, "color=");
    // Eight characters take in exactly a colour such as 0x0000FF. Without the option the link
    // takes the text's colour, or 0 if none is set.
    link.format.color =
        color ? colorOf(std::string(color->substr(0, kColorDigits))) : format_.color.value_or(0);
    const std::optional<std::string_view> underline = optionAfter(text, "underline=");
    link.format.underline = underline && underline->starts_with('1');
    double size = format_.size.value_or(0);
    if (const std::optional<std::string_view> given = optionAfter(text, "textSize=")) {
        // The number ends at the first character that is neither a digit nor a point, and its
        // fraction is dropped: "24.5 underline=1" gives 24.
        const std::size_t digits = given->find_first_not_of("0123456789.");
        size = wholePartOf(numberOfText(given->substr(0, digits)));
    }
    // A link of no size of its own takes the text's.
    if (size > 0) {
        link.format.size = size;
    }
    link_ = link;

    tf_->setText(std::string(before) + std::string(linked) + std::string(after));
    applyFormat();

    // The press area is measured from the laid-out characters, so the text and its formats must be
    // in the field by now.
    if (const std::optional<std::string_view> press = optionAfter(text, "onPress=[")) {
        placePressArea(std::string(press->substr(0, press->find(']'))));
    }
}

// The area covers every character of the link, so that one that ends the text or runs onto a
// second line can still be pressed.
void OrvText::placePressArea(const std::string& command) {
    std::optional<Rect> area;
    for (int index = link_->begin; index < link_->end; ++index) {
        // Characters without a box are skipped; if none has one, no area is placed.
        if (const std::optional<Rect> box = tf_->getCharBoundaries(index)) {
            area = area ? area->united(*box) : *box;
        }
    }
    if (!area) {
        return;
    }
    // The button is made only when a link needs it, then reused. Making it in the constructor
    // would never end, since each OrvButton makes an OrvText of its own.
    if (!btn_) {
        btn_ = make<OrvButton>(runner());
        btn_->setName("btn");
        btn_->txt().setText("");
        btn_->txt().setBox(kPressAreaBox, kPressAreaBox);
        btn_->bg().setDefPic("BmpBgDark");
    }
    btn_->set("onPress", command);
    // Character boxes are measured within the field, so the field's own position is added.
    btn_->setPosition(tf_->x() + area->x, tf_->y() + area->y);
    btn_->bg().setArtWidth(area->width);
    btn_->bg().setArtHeight(area->height);
    // Full transparency leaves only the link's words to be seen.
    btn_->setAlpha(0);
    addChild(btn_);
}

void OrvText::setTextSize(double size) {
    format_.size = size;
    applyFormat();
}

void OrvText::setFont(std::string font) {
    format_.font = std::move(font);
    applyFormat();
}

void OrvText::setAlign(std::string_view align) {
    format_.align = alignOf(align);
    applyFormat();
}

void OrvText::setColor(std::uint32_t color) {
    format_.color = color;
    applyFormat();
}

void OrvText::setTextColor(std::uint32_t color) {
    // This bypasses format_, so the next applyFormat() brings back format_'s colour if one is set.
    // It also paints over the link's colour until then.
    tf_->setTextFormat({.color = color});
}

void OrvText::setOutline(std::uint32_t color, double width) {
    // Colour and width arrive as separate members, so both are remembered. A colour set at width 0
    // shows nothing until a width above 0 follows.
    outlineColor_ = color;
    outlineWidth_ = width;
    tf_->setOutline(width > 0 ? std::optional<TextOutline>({Color::rgb(color), width})
                              : std::nullopt);
}

void OrvText::setBox(std::optional<double> width, std::optional<double> height) {
    if (width) {
        tf_->setWidth(*width);
    }
    if (height) {
        tf_->setHeight(*height);
    }
}

ConsentValue OrvText::get(std::string_view member) {
    if (member == "textSize") {
        return format_.size.value_or(0);
    }
    if (member == "color") {
        return static_cast<double>(format_.color.value_or(0));
    }
    if (member == "textColor") {
        // This reads the field itself, while "color" reads format_; the two differ after
        // setTextColor().
        return static_cast<double>(tf_->textFormat().color.value_or(0));
    }
    if (member == "outlineColor") {
        return static_cast<double>(outlineColor_);
    }
    if (member == "outlineWidth") {
        return outlineWidth_;
    }
    if (member == "width") {
        return tf_->width();
    }
    if (member == "height") {
        return tf_->height();
    }
    return OrvEf::get(member);
}

void OrvText::set(std::string_view member, const ConsentValue& value) {
    // Converted once for all the numeric members. An outlineWidth, width or height that isn't
    // finite matches no case here and goes to the base class.
    const double number = numberOf(value);
    if (member == "text") {
        setText(textOf(value));
    } else if (member == "textSize") {
        setTextSize(std::isfinite(number) ? wholePartOf(number) : 0);
    } else if (member == "font") {
        setFont(textOf(value));
    } else if (member == "align") {
        setAlign(textOf(value));
    } else if (member == "color") {
        setColor(colorOf(value));
    } else if (member == "textColor") {
        setTextColor(colorOf(value));
    } else if (member == "outlineColor") {
        setOutline(colorOf(value), outlineWidth_);
    } else if (member == "outlineWidth" && std::isfinite(number)) {
        setOutline(outlineColor_, std::max(number, 0.0));
    } else if ((member == "width" || member == "height") && std::isfinite(number)) {
        member == "width" ? setBox(number, std::nullopt) : setBox(std::nullopt, number);
    } else {
        OrvEf::set(member, value);
    }
}

script::Scriptable* OrvText::object(std::string_view member) {
    if (member == "btn") {
        return btn_.get();
    }
    return OrvEf::object(member);
}

bool OrvText::offersPress() const {
    // A button that exists but is no longer a child of this text doesn't count.
    return btn_ && btn_->parent() == this && btn_->offersPress();
}

void OrvText::dispose() {
    // Only the stored format is reset here; the field takes it up at the next applyFormat().
    format_ = {.font = "_sans", .bold = true};
    setOutline(0, 0);
    if (btn_) {
        btn_->dispose();
    }
    OrvEf::dispose();
}

OrvButton::OrvButton(CommandRunner& runner)
    : OrvEf(runner), bg_(make<OrvPicture>(runner)), txt_(make<OrvText>(runner)) {
    bg_->setName("bg");
    txt_->setName("txt");
    addChild(bg_);
    addChild(txt_);
    // The picture comes first because the caption's box and position are worked out from its size.
    bg_->setDefPic("BmpBtnHoney");
    txt_->setText("Accept");
    txt_->setTextSize(DFL_SIZE);
    const double width = kCaptionShare * bg_->artWidth();
    const double height = DFL_SIZE + adt;
    txt_->setBox(width, height);
    // The caption is centred and leaves 5% of the picture free on each side: 200 wide gives a box
    // of 180 at x 10.
    txt_->setPosition((bg_->artWidth() - width) / 2, (bg_->artHeight() - height) / 2);
    txt_->setColor(0);
    txt_->setAlign("center");
}

void OrvButton::setTextSize(double size) {
    txt_->setTextSize(size);
    const double height = size + adt;
    txt_->setBox(std::nullopt, height);
    // adt is counted in the box height and taken off once more, which lifts the caption. With a
    // picture 60 high, size 24 and adt 10, the box is 34 high and y is 3 + (60 - 34 - 10) / 2 =
    // 11.
    txt_->setY(3 + (bg_->artHeight() - height - adt) / 2);
}

ConsentValue OrvButton::get(std::string_view member) {
    if (member == "adt") {
        return adt;
    }
    return OrvEf::get(member);
}

void OrvButton::set(std::string_view member, const ConsentValue& value) {
    const double number = numberOf(value);
    if (member == "text") {
        txt_->setText(textOf(value));
    } else if (member == "textSize" && std::isfinite(number)) {
        setTextSize(wholePartOf(number));
    } else if (member == "textColor") {
        // The names shift by one level: a button's "textColor" is its caption's "color", and its
        // own "color" tints only the background.
        txt_->set("color", value);
    } else if (member == "color") {
        bg_->set("color", value);
    } else if (member == "adt" && std::isfinite(number)) {
        // Nothing is laid out again here; a new adt shows its effect at the next textSize, so give
        // it first.
        adt = wholePartOf(number);
    } else {
        OrvEf::set(member, value);
    }
}

script::Scriptable* OrvButton::object(std::string_view member) {
    if (member == "bg") {
        return bg_.get();
    }
    if (member == "txt") {
        return txt_.get();
    }
    return OrvEf::object(member);
}

void OrvButton::dispose() {
    // The parts remain members after this and are only disposed, so bg() and txt() keep pointing
    // at real objects.
    txt_->dispose();
    bg_->dispose();
    OrvEf::dispose();
}

} // namespace pawkeep
