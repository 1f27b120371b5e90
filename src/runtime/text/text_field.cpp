/*
 * Keeps a styled text and the box it stands in, and lays the text out only on demand. Changes to
 * the content or the width go through relayout(), which drops layout_; drawable() builds it again
 * when something next draws or measures the field. HTML is turned into plain text and format spans
 * once, with the style sheet held at that moment. A click takes the way back, from a point through
 * the layout to a character and the link in its format.
 */
#include "runtime/text/text_field.h"

#include "graphics/unicode.h"
#include "runtime/runtime.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

constexpr std::string_view kEventLink = "event:";

// Dividing by a scale of 0 gives infinity or NaN, and both become 0 here, as a negative extent
// does.
double usableExtent(double extent) {
    return std::isfinite(extent) ? std::max(extent, 0.0) : 0;
}

// A span's format wins over the whole-text format, so a value set for all the text shows inside a
// span only once the span's own value is gone.
template <class T>
void dropIfSet(std::optional<T>& ofRange, const std::optional<T>& ofAll) {
    if (ofAll) {
        ofRange.reset();
    }
}

} // namespace

TextField::TextField(StyledText content, Point size)
    : content_(std::move(content)), box_{0, 0, size.x, size.y} {}

void TextField::setText(std::string_view text) {
    std::string valid = validUtf8(text);
    // Setting the same plain text again keeps the finished layout, so repeating the call costs
    // little.
    if (valid != content_.text || !content_.spans.empty()) {
        content_.text = std::move(valid);
        content_.spans.clear();
        relayout();
    }
    html_.clear();
}

int TextField::length() const {
    return static_cast<int>(toCharacters(content_.text).size());
}

void TextField::setHtmlText(std::string html) {
    FormattedText read = readHtml(html, styleSheet_);
    content_.text = std::move(read.text);
    content_.spans = std::move(read.spans);
    html_ = std::move(html);
    relayout();
    addEventListener(MouseEvent::CLICK, this, &TextField::followLink);
}

void TextField::setTextFormat(const TextFormat& format) {
    content_.format = content_.format.with(format);
    // A size of 0 or -3 becomes 1 here, and so does one that was never set.
    content_.format.size = std::max(1.0, content_.format.size.value_or(1));
    for (TextSpan& span : content_.spans) {
        dropIfSet(span.format.font, format.font);
        dropIfSet(span.format.size, format.size);
        dropIfSet(span.format.color, format.color);
        dropIfSet(span.format.bold, format.bold);
        dropIfSet(span.format.italic, format.italic);
        dropIfSet(span.format.underline, format.underline);
    }
    relayout();
}

void TextField::setTextFormat(const TextFormat& format, int begin, int end) {
    // Spans may overlap. formatAt() applies them in the order of this list, so the one added last
    // wins. The end is exclusive: 2 to 5 covers characters 2, 3 and 4.
    content_.spans.push_back({begin, end, format});
    relayout();
}

TextFormat TextField::formatAt(int index) const {
    TextFormat format = content_.format;
    for (const TextSpan& span : content_.spans) {
        if (index >= span.begin && index < span.end) {
            format = format.with(span.format);
        }
    }
    return format;
}

void TextField::setWordWrap(bool wrap) {
    content_.wrap = wrap;
    relayout();
}

void TextField::setOutline(std::optional<TextOutline> outline) {
    content_.outline = outline;
    relayout();
}

std::optional<Rect> TextField::getCharBoundaries(int index) const {
    return layout().characterBox(index);
}

void TextField::setWidth(double width) {
    // The box is kept in the field's own coordinates: a width of 200 at a scale of 2 is stored as
    // 100. The absolute value keeps a mirrored field from getting a negative width.
    box_.width = usableExtent(width / std::abs(scaleX()));
    relayout();
}

void TextField::setHeight(double height) {
    box_.height = usableExtent(height / std::abs(scaleY()));
    // The height plays no part in the layout, so layout_ is kept.
    noteDrawnChange();
}

DisplayObject* TextField::pointerTarget(Point local, Point /*stagePoint*/) {
    return mouseEnabled() && covers(local) ? this : nullptr;
}

void TextField::relayout() {
    noteDrawnChange();
    layout_.reset();
}

const DrawablePtr& TextField::drawable() const {
    if (!layout_) {
        StyledText boxed = content_;
        boxed.origin = {kGutter, kGutter};
        // The gutter is taken off both sides: a box 100 wide leaves 96 for the text.
        boxed.width = box_.width - 2 * kGutter;
        layout_ = TextLayout::make(boxed);
    }
    return layout_;
}

const TextLayout& TextField::layout() const {
    // The cast holds because drawable() fills layout_ from TextLayout::make and nowhere else is it
    // given a value.
    return static_cast<const TextLayout&>(*drawable());
}

void TextField::followLink(const MouseEvent& click) {
    const std::optional<int> index = layout().characterAt(globalToLocal(click.stagePoint()));
    const std::string url = index ? formatAt(*index).url.value_or("") : "";
    // A link to "event:shop" sends LINK with "shop". A click that meets no character does nothing.
    if (url.starts_with(kEventLink)) {
        dispatchEvent(ValueEvent<std::string>(LINK, url.substr(kEventLink.size()), true));
    } else if (!url.empty()) {
        runtime().system().openLink(url);
    }
}

} // namespace pawkeep
