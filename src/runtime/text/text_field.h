#pragma once

#include "graphics/text_layout.h"
#include "runtime/display/display_object.h"
#include "runtime/text/html_text.h"

namespace pawkeep {

/// A box of text. Character indexes count Unicode characters, not bytes.
class TextField : public DisplayObject {
public:
    /// A `ValueEvent<std::string>` that bubbles, sent at a click on a link whose address begins
    /// with "event:", with the rest of the address. Any other link is opened in the browser.
    static constexpr const char* LINK = "link";
    /// The free margin between the box and the text.
    static constexpr double kGutter = 2;

    explicit TextField(StyledText content = {}, Point size = {100, 100});

    const std::string& text() const { return content_.text; }
    /// Keeps the whole-text format and drops those of ranges.
    void setText(std::string_view text);
    int length() const;

    /// The HTML as it was given; the plain text after `setText`.
    const std::string& htmlText() const { return html_.empty() ? content_.text : html_; }
    void setHtmlText(std::string html);
    /// Applies to HTML that is set afterwards.
    void setStyleSheet(StyleSheet sheet) { styleSheet_ = std::move(sheet); }

    /// The whole-text format. Its size, colour, boldness and alignment are always set.
    const TextFormat& textFormat() const { return content_.format; }
    /// Applies what it sets to all of the text, now and later. A size never falls below 1.
    void setTextFormat(const TextFormat& format);
    void setTextFormat(const TextFormat& format, int begin, int end);
    TextFormat formatAt(int index) const;

    void setWordWrap(bool wrap);

    const std::optional<TextOutline>& outline() const { return content_.outline; }
    /// A line round every character; none without one.
    void setOutline(std::optional<TextOutline> outline);

    /// The measured extent of the text, in the field's own coordinates.
    double textWidth() const { return layout().width(); }
    double textHeight() const { return layout().height(); }
    int numLines() const { return layout().lineCount(); }
    int missingGlyphs() const { return layout().missingGlyphs(); }
    std::optional<Rect> getCharBoundaries(int index) const;

    /// These two resize the box; the letters keep their size.
    void setWidth(double width) override;
    void setHeight(double height) override;

    Rect boundsUnder(const Matrix& matrix) const override { return matrix.apply(box_); }
    bool covers(Point local) const override { return box_.contains(local); }
    DisplayObject* pointerTarget(Point local, Point stagePoint) override;
    const DrawablePtr& drawable() const override;

private:
    const TextLayout& layout() const;
    /// Lays the text out anew when it is next drawn.
    void relayout();
    void followLink(const MouseEvent& click);

    StyledText content_;
    std::string html_;
    StyleSheet styleSheet_;
    Rect box_;
    /// A `TextLayout`, made when it is first needed after a change.
    mutable DrawablePtr layout_;
};

} // namespace pawkeep
