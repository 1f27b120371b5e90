/*
 * Lays out the notice bar and fits its words to the space. show() puts the bar on the stage and
 * hands the height to setBarHeight(), which places the Okay button, fits the message with
 * writeInArea() and rebuilds it as HTML with a link at the end. writeInArea() lowers the font size
 * pass by pass and judges the result by countLines(), which also leaves its line breaks in the
 * field. Both use the width correction in dSclX_, which writeInArea() sets, so countLines() called
 * on its own works with the last one.
 */
#include "privacy/privacy_bottom_bar.h"

#include "graphics/unicode.h"
#include "runtime/display/stage.h"
#include "runtime/text/text_field.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

constexpr int kMostFittingPasses = 100;
constexpr double kFitMargin = 5;
// Added to the line count when there is no space to break at, so that the size is refused: the
// count becomes at least 1002, far beyond the three lines allowed for the message.
constexpr int kForcedBreak = 1000;
constexpr int kMessageLines = 3;
constexpr int kMessageSize = 48;
constexpr int kOkaySize = 28;
constexpr double kOkayScale = 1.5;
constexpr double kSqueezedCorrection = 1.1;

/// Plain text as HTML: its markup characters escaped and its line breaks kept.
std::string asHtml(std::string_view text) {
    std::string html;
    for (const char c : text) {
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '\n':
            html += "<br/>";
            break;
        default:
            html += c;
        }
    }
    return html;
}

/// The text without its last `count` characters.
std::string withoutLast(const std::string& text, int count) {
    std::size_t end = text.size();
    while (count-- > 0 && end > 0) {
        // Continuation bytes of UTF-8 are stepped over, so a character of two bytes goes as one.
        do {
            --end;
        } while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U);
    }
    return text.substr(0, end);
}

} // namespace

PrivacyBottomBar::PrivacyBottomBar(const ClipArt& art) : MovieClip(art) {
    child("link").setAlpha(0);
    child("link").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { onLearnMore(); });
    child<TextField>("txt").addEventListener(TextField::LINK, this, [this] { onLearnMore(); });
    child("btnOk").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { onOkay(); });
}

void PrivacyBottomBar::show(DisplayObject& dsp, int height, const std::string& message,
                            const std::string& learnMore, const std::string& learnMoreLink,
                            const std::string& btnOkText) {
    Stage* stage = dsp.stage();
    if (stage == nullptr) {
        return;
    }
    learnMoreLink_ = learnMoreLink;
    // Set before setBarHeight(), which places the bar against the stage only when this is not 0.
    stageHeight_ = Stage::kHeight;
    stage->addChild(*this);
    setX(Stage::kWidth / 2.0);
    setY(stageHeight_ - height_ * scaleY());
    if (!message.empty()) {
        message_ = message;
    }
    if (!learnMore.empty()) {
        learnMore_ = learnMore;
    }
    setBarHeight(height);
    writeInArea(child<TextField>("btnOk.txt.txt"), btnOkText, 1, kOkaySize);
}

void PrivacyBottomBar::setBarHeight(int height) {
    height_ = height;
    child("bg").setHeight(height);
    DisplayObject& okay = child("btnOk");
    okay.setY(height / 2.0);
    okay.setScale(kOkayScale);
    if (okay.height() > height) {
        okay.setHeight(height + 10);
        okay.setScaleX(okay.scaleY());
    }

    TextField& field = child<TextField>("txt");
    field.setHeight(height);
    writeInArea(field, message_ + " " + learnMore_, kMessageLines, kMessageSize);
    const double size = field.textFormat().size.value_or(kMessageSize);
    // Takes off the link words and the separator before them, which come back below as a link. The
    // initial message has 78 characters and "Learn More" 10, so 11 of 89 go. Line breaks chosen
    // while fitting stay in the text, and asHtml() keeps them.
    const std::string fitted = withoutLast(field.text(), characterCount(learnMore_) + 1);
    field.setHtmlText(asHtml(fitted) + " <a href=\"event:hndShowPrivacy\">" + asHtml(learnMore_) +
                      "</a>");
    field.setTextFormat({.size = size});
    const int linkBegin = field.length() - characterCount(learnMore_);
    field.setTextFormat({.size = size, .color = LINK_COLOR, .bold = true}, linkBegin,
                        field.length());

    if (const std::optional<Rect> box = field.getCharBoundaries(linkBegin)) {
        DisplayObject& link = child("link");
        link.setX(field.x() + box->x);
        link.setY(box->y + 5);
    }
    if (stageHeight_ != 0) {
        setY(stageHeight_ - height * scaleY());
        // Keeps the button's lower edge on the stage. With a bar of 100 at scale 1, a button cut
        // down to 110 and centred at 50 would end 5 below the stage, so it moves up to 45.
        const double lower = y() + scaleY() * (okay.y() + okay.height() / 2);
        if (lower > stageHeight_) {
            okay.setY(okay.y() - (lower - stageHeight_));
        }
    }
}

double PrivacyBottomBar::widthCorrection(const TextField& field) const {
    const Matrix& matrix = field.stageMatrix();
    const double across = std::hypot(matrix.a, matrix.b);
    const double down = std::hypot(matrix.c, matrix.d);
    // Rounding to two decimals lets the ratio be compared exactly below: 0.9 across and 1.2 down
    // give 0.75, and so a correction of 1.1.
    const double ratio = down == 0 ? 1 : std::round(across / down * 100) / 100;
    return ratio == 0.75 || ratio == 0.8 ? kSqueezedCorrection : 1;
}

void PrivacyBottomBar::writeInArea(TextField& field, const std::string& text, int lines,
                                   int startSize, bool toCenter) {
    TextFormat format = field.textFormat();
    format.bold = true;
    const double width = field.width() / field.scaleX();
    const double height = field.height() / field.scaleY();
    // One more than the wanted size, because a pass lowers it before use: a start of 28 is first
    // tried at 28.
    double size = (startSize == -1 ? format.size.value_or(kMessageSize) : startSize) + 1;
    dSclX_ = widthCorrection(field);
    int counted = 0;
    for (int pass = 0; pass < kMostFittingPasses; ++pass) {
        // This judges the pass before, so the first pass has nothing to test. The text is then set
        // anew, since countLines() may have put breaks into it.
        if (pass > 0 && counted <= lines && field.textHeight() + kFitMargin <= height &&
            field.textWidth() * dSclX_ + kFitMargin <= width) {
            break;
        }
        field.setText(text);
        size -= 1;
        format.size = size;
        field.setTextFormat(format);
        counted = countLines(field);
    }
    if (toCenter) {
        field.setY(-2 + height / 2 - field.textHeight() * dSclX_ / 2);
    }
}

int PrivacyBottomBar::countLines(TextField& field) {
    const double width = field.width() / field.scaleX();
    const std::string text = field.text();
    if (field.textWidth() * dSclX_ + WIDTH_MARGIN <= width) {
        return field.numLines();
    }
    int counted = 1;
    std::string rebuilt;
    for (const char32_t character : toCharacters(text)) {
        rebuilt += toUtf8(std::u32string(1, character));
        field.setText(rebuilt);
        if (field.textWidth() * dSclX_ + WIDTH_MARGIN <= width) {
            continue;
        }
        // The text just grew too wide, so its last space becomes a break. With room for five
        // letters of equal width, "one tw" overflows and turns into "one" above "tw", which makes
        // two lines.
        ++counted;
        if (const std::size_t space = rebuilt.rfind(' '); space != std::string::npos) {
            rebuilt[space] = '\n';
        } else {
            rebuilt = withoutLast(rebuilt, 1) + "\n";
            counted += kForcedBreak;
        }
        field.setText(rebuilt);
    }
    return counted;
}

} // namespace pawkeep
