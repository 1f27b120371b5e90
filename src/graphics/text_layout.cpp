/*
 * Shapes styled text with Pango and draws it with cairo. The constructor does all the work in a
 * fixed order: the text and its byte offsets first, then the base font, then the attributes, and
 * last the alignment, which measures the result. After that nothing changes, and the queries
 * answer from the stored boxes or from the Pango layout. Pango counts in bytes and from the
 * layout's own corner, callers in characters and in the drawing's coordinates, so `offsets_` and
 * `corner_` translate between the two.
 */
#include "graphics/text_layout.h"

#include "graphics/cairo_tools.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

// Pango tries the families in this order, so a character the first face lacks is taken from a
// later one.
constexpr const char* kFaces = "Comfortaa,Noto Sans,Noto Sans Arabic,Noto Sans Devanagari,"
                               "Noto Sans Thai,WenQuanYi Micro Hei";
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 500;
constexpr double kWidestBox = 100000;
/// Wider than any glyph: a stroke much wider takes cairo minutes to draw.
constexpr double kWidestOutline = 100;

Rect toRect(const PangoRectangle& box) {
    // A right-to-left character has a negative width.
    return {pango_units_to_double(std::min(box.x, box.x + box.width)), pango_units_to_double(box.y),
            pango_units_to_double(std::abs(box.width)), pango_units_to_double(box.height)};
}

/// Without hinting, a text measures the same at every screen size.
GObjectPtr<PangoContext> unhintedContext() {
    GObjectPtr<PangoContext> context(
        pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // Pango rounds glyph positions to whole pixels by default, which would undo the exact widths
    // asked for above.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    // A fixed language keeps the machine's locale from influencing the choice of font.
    pango_context_set_language(context.get(), pango_language_from_string("en"));
    return context;
}

// Limits the size to the range above: 0 gives 1 and 900 gives 500. A NaN fails the comparison and
// so gives the smallest size too.
int pangoSize(double size) {
    return pango_units_from_double(size >= kSmallestSize ? std::min(size, kLargestSize)
                                                         : kSmallestSize);
}

// Makes an attribute for each field that is set, apart from `align` and `url`. A new attribute
// covers the whole text until its indices are changed, and belongs to the caller until a list
// takes it.
std::vector<PangoAttribute*> attributesOf(const TextFormat& format) {
    std::vector<PangoAttribute*> list;
    // A name with a leading underscore adds no attribute, so for the whole text the faces from
    // `setFont` stand. Any other name goes ahead of those faces, so an unknown family falls
    // through to them.
    if (format.font && !format.font->starts_with('_')) {
        list.push_back(pango_attr_family_new((*format.font + "," + kFaces).c_str()));
    }
    if (format.size) {
        list.push_back(pango_attr_size_new_absolute(pangoSize(*format.size)));
    }
    if (format.color) {
        // Pango's channels have 16 bits. Multiplying by 0x101 repeats the byte, so 0x80 becomes
        // 0x8080 and 0xFF the full 0xFFFF.
        const auto wide = [&](unsigned shift) { return (*format.color >> shift & 0xFFU) * 0x101U; };
        list.push_back(pango_attr_foreground_new(wide(16), wide(8), wide(0)));
    }
    // A `false` needs an attribute as well: it is how a span takes bold away from bold text. The
    // same holds for italic and underline.
    if (format.bold) {
        list.push_back(
            pango_attr_weight_new(*format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL));
    }
    if (format.italic) {
        list.push_back(
            pango_attr_style_new(*format.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL));
    }
    if (format.underline) {
        list.push_back(pango_attr_underline_new(*format.underline ? PANGO_UNDERLINE_SINGLE
                                                                  : PANGO_UNDERLINE_NONE));
    }
    return list;
}

class PangoText : public TextLayout {
public:
    explicit PangoText(const StyledText& styled)
        : layout_(pango_layout_new(unhintedContext().get())), outline_(styled.outline),
          corner_(styled.origin) {
        if (outline_) {
            outline_->width = std::min(outline_->width, kWidestOutline);
        }
        pango_layout_set_text(layout_.get(), styled.text.c_str(), -1);
        // For "aéb" the offsets are 0, 1 and 3, as é takes two bytes. The step trusts the lead
        // byte, so text that is not valid UTF-8 could carry it past the end.
        for (const char* at = styled.text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
            offsets_.push_back(static_cast<int>(at - styled.text.c_str()));
        }
        setFont(styled.format);
        setAttributes(styled);
        align(styled);
    }

    Rect bounds() const override { return ink_; }
    double width() const override { return logical_.width; }
    // Pango gives even an empty text the height of one line.
    double height() const override { return offsets_.empty() ? 0 : logical_.height; }
    int lineCount() const override { return pango_layout_get_line_count(layout_.get()); }
    int missingGlyphs() const override {
        return pango_layout_get_unknown_glyphs_count(layout_.get());
    }

    std::optional<Rect> characterBox(int index) const override {
        if (index < 0 || index >= std::ssize(offsets_)) {
            return std::nullopt;
        }
        PangoRectangle box;
        pango_layout_index_to_pos(layout_.get(), offsets_[index], &box);
        return Matrix::translation(corner_.x, corner_.y).apply(toRect(box));
    }

    // Pango answers with a byte offset, and its place in the sorted `offsets_` is the character's
    // index: in "aéb" byte 3 is character 2. A point outside the layout gives nothing.
    std::optional<int> characterAt(Point point) const override {
        int offset = 0;
        if (pango_layout_xy_to_index(layout_.get(), pango_units_from_double(point.x - corner_.x),
                                     pango_units_from_double(point.y - corner_.y), &offset,
                                     nullptr) == FALSE) {
            return std::nullopt;
        }
        return static_cast<int>(std::ranges::lower_bound(offsets_, offset) - offsets_.begin());
    }

private:
    void setFont(const TextFormat& format) {
        PangoFontDescription* font = pango_font_description_new();
        pango_font_description_set_family(font, kFaces);
        pango_font_description_set_absolute_size(font, pangoSize(format.size.value_or(0)));
        pango_layout_set_font_description(layout_.get(), font);
        pango_font_description_free(font);
    }

    // Turns a character index into a byte offset for an attribute. A negative index counts as 0,
    // and one at or past the end becomes G_MAXUINT, which Pango reads as the end of the text.
    guint offsetOf(int index) const {
        return index < std::ssize(offsets_) ? offsets_[std::max(index, 0)] : G_MAXUINT;
    }

    void setAttributes(const StyledText& styled) {
        PangoAttrList* list = pango_attr_list_new();
        for (PangoAttribute* attribute : attributesOf(styled.format)) {
            pango_attr_list_insert(list, attribute);
        }
        for (const TextSpan& span : styled.spans) {
            // Skips a span that is empty, reversed or wholly past the text: with 3 characters, a
            // span from 4 to 9 is compared as 4 >= 3.
            if (span.begin >= std::min<std::ptrdiff_t>(span.end, std::ssize(offsets_))) {
                continue;
            }
            for (PangoAttribute* attribute : attributesOf(span.format)) {
                attribute->start_index = offsetOf(span.begin);
                attribute->end_index = offsetOf(span.end);
                // Unlike an insert, a change replaces attributes of the same type within the
                // range, which is what lets a later span win. The list takes over the attribute.
                pango_attr_list_change(list, attribute);
            }
        }
        pango_layout_set_attributes(layout_.get(), list);
        pango_attr_list_unref(list);
    }

    void align(const StyledText& styled) {
        const TextAlign side = styled.format.align.value_or(TextAlign::left);
        const bool centred = side == TextAlign::center;
        const bool right = side == TextAlign::right;
        pango_layout_set_alignment(layout_.get(), centred ? PANGO_ALIGN_CENTER
                                                  : right ? PANGO_ALIGN_RIGHT
                                                          : PANGO_ALIGN_LEFT);
        if (styled.wrap) {
            // Pango takes a negative width as no wrapping at all, so a width of 1 or less, or a
            // NaN, becomes 1.
            const double width = styled.width > 1 ? std::min(styled.width, kWidestBox) : 1;
            pango_layout_set_width(layout_.get(), pango_units_from_double(width));
            pango_layout_set_wrap(layout_.get(), PANGO_WRAP_WORD_CHAR);
        }
        PangoRectangle ink;
        PangoRectangle logical;
        // Measured only now, since font, attributes and wrapping all alter the extents.
        pango_layout_get_extents(layout_.get(), &ink, &logical);
        logical_ = toRect(logical);
        if (!styled.wrap) {
            // Unbroken lines are aligned among themselves; the block is moved within the box.
            corner_.x += (styled.width - logical_.width) * (centred ? 0.5 : right ? 1 : 0);
        }
        // Text without ink, such as spaces alone, keeps the default `ink_`. The margin leaves room
        // for the outline and one unit for softened edges, and `corner_` must have its final value
        // by now.
        if (ink.width > 0) {
            const double margin = 1 + (outline_ ? outline_->width : 0);
            ink_ = Matrix::translation(corner_.x, corner_.y).apply(toRect(ink)).grown(margin);
        }
    }

    Raster draw(const Matrix& matrix, const PixelRect& area) const override {
        return paintWithCairo(matrix, area, [this](cairo_t* cairo) { paint(cairo); });
    }

    void paint(cairo_t* cairo) const {
        cairo_translate(cairo, corner_.x, corner_.y);
        if (outline_) {
            pango_cairo_layout_path(cairo, layout_.get());
            setSource(cairo, outline_->color);
            // A stroke lies half on each side of its path, so twice the width shows the full width
            // outside the glyphs. The text drawn afterwards covers the inner half.
            cairo_set_line_width(cairo, 2 * outline_->width);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cairo);
        }
        pango_cairo_show_layout(cairo, layout_.get());
    }

    GObjectPtr<PangoLayout> layout_;
    std::optional<TextOutline> outline_;
    /// Where each character begins among the bytes.
    std::vector<int> offsets_;
    Rect logical_;
    // Already moved by `corner_`, unlike `logical_`, which serves for its size alone.
    Rect ink_;
    Point corner_;
};

template <class T>
std::optional<T> either(const std::optional<T>& preferred, const std::optional<T>& fallback) {
    return preferred ? preferred : fallback;
}

} // namespace

// The values must stand in the order of TextFormat's fields. What counts is whether a field is
// set, not its value: a `bold` of false in `other` replaces true here.
TextFormat TextFormat::with(const TextFormat& other) const {
    return {either(other.font, font),     either(other.size, size),
            either(other.color, color),   either(other.bold, bold),
            either(other.italic, italic), either(other.underline, underline),
            either(other.align, align),   either(other.url, url)};
}

std::shared_ptr<const TextLayout> TextLayout::make(const StyledText& text) {
    return std::make_shared<PangoText>(text);
}

} // namespace pawkeep
