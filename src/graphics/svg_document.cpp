/*
 * Loads an SVG file through librsvg, recolours it with a generated style sheet, and then measures
 * or paints the whole drawing or one element of it. Measuring a part takes two steps: librsvg's
 * geometry gives an outer box, then a small trial painting of that box shows where the ink really
 * is. The parsed handle is shared by these calls, so each use of it after construction happens
 * under `turn_`.
 */
#include "graphics/svg_document.h"

#include "graphics/cairo_tools.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pawkeep {
namespace {

/// A part is measured by painting it no larger than this, in pixels.
constexpr double kLongestProbeSide = 192;

// Takes over the error: its text is copied first, because clearing the error frees it. A null
// error is allowed.
[[noreturn]] void fail(const std::string& name, GError* error) {
    const std::string message = name + ": " + (error != nullptr ? error->message : "unreadable");
    g_clear_error(&error);
    throw std::runtime_error(message);
}

std::string styleSheet(const Palette& palette, bool showAlternatives) {
    std::string sheet = showAlternatives ? ".alt{display:inline!important}" : "";
    for (const auto& [name, color] : palette) {
        // An entry coat with the colour red fills class coat, strokes class coat-line and colours
        // gradient stops of class coat-stop. The `!important` lets the palette win over the file's
        // ordinary rules and style attributes.
        for (const char* rule : {"{fill:", "-line{stroke:", "-stop{stop-color:"}) {
            sheet.append(".").append(name).append(rule).append(color).append("!important}");
        }
    }
    return sheet;
}

/// The box around the painted pixels; the whole raster when there are none.
Rect inkOf(const Raster& raster) {
    int left = raster.width();
    int top = raster.height();
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < raster.height(); ++y) {
        const std::uint32_t* row = raster.row(y);
        for (int x = 0; x < raster.width(); ++x) {
            if (row[x] != 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                // Right and bottom are exclusive, so a lone pixel at (3, 5) gives a box of 1 by 1.
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
        }
    }
    // Any painted pixel sets `bottom` to at least 1, so 0 can only mean a blank raster.
    if (bottom == 0) {
        return {0, 0, static_cast<double>(raster.width()), static_cast<double>(raster.height())};
    }
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left),
            static_cast<double>(bottom - top)};
}

} // namespace

struct SvgDocument::Parsed {
    GObjectPtr<RsvgHandle> handle;
    /// Showing the view box in a viewport equal to it leaves every coordinate as the file has it.
    RsvgRectangle viewport{};
};

SvgDocument::SvgDocument(const std::filesystem::path& file, const Palette& palette,
                         bool showAlternatives)
    : name_(file.string()), parsed_(std::make_unique<Parsed>()) {
    GError* error = nullptr;
    parsed_->handle.reset(rsvg_handle_new_from_file(name_.c_str(), &error));
    if (!parsed_->handle) {
        fail(name_, error);
    }
    const std::string sheet = styleSheet(palette, showAlternatives);
    if (!sheet.empty() && rsvg_handle_set_stylesheet(parsed_->handle.get(),
                                                     reinterpret_cast<const guint8*>(sheet.data()),
                                                     sheet.size(), &error) == FALSE) {
        fail(name_, error);
    }
    gboolean hasViewBox = FALSE;
    // A reference, so the call below fills in the stored viewport that `paint` uses later.
    RsvgRectangle& box = parsed_->viewport;
    rsvg_handle_get_intrinsic_dimensions(parsed_->handle.get(), nullptr, nullptr, nullptr, nullptr,
                                         &hasViewBox, &box);
    if (hasViewBox == FALSE) {
        throw std::runtime_error(name_ + ": the svg element has no viewBox");
    }
    viewBox_ = {box.x, box.y, box.width, box.height};
}

SvgDocument::~SvgDocument() = default;

// Takes no lock itself: `outerBounds` and `paint` each lock `turn_`, which is not recursive, so
// holding it here would deadlock.
Rect SvgDocument::bounds(const std::string& part) const {
    const Rect outer = outerBounds(part);
    if (part.empty() || outer.width <= 0 || outer.height <= 0) {
        return outer;
    }
    // Only ever shrinks: a box of 384 by 96 is probed at scale 0.5 in 192 by 48 pixels, a small
    // one at full size. The early return above keeps the divisor from being zero.
    const double scale = std::min(1.0, kLongestProbeSide / std::max(outer.width, outer.height));
    Raster probe(static_cast<int>(std::ceil(outer.width * scale)),
                 static_cast<int>(std::ceil(outer.height * scale)));
    const CairoPtr cairo(cairo_create(surfaceOver(probe).get()));
    // Cairo applies the later call to coordinates first, so the box's corner moves to the origin
    // and is then scaled.
    cairo_scale(cairo.get(), scale, scale);
    cairo_translate(cairo.get(), -outer.x, -outer.y);
    paint(cairo.get(), part);
    const Rect ink = inkOf(probe);
    // Undoes the probe's scale and shift: with `outer.x` 10 and scale 0.5, ink from pixel 4 starts
    // at 18. Whole pixels can reach past the true edge, hence the cut to `outer`.
    return Rect{outer.x + ink.x / scale, outer.y + ink.y / scale, ink.width / scale,
                ink.height / scale}
        .intersection(outer);
}

Rect SvgDocument::outerBounds(const std::string& part) const {
    const std::scoped_lock lock(turn_);
    const std::string id = "#" + part;
    if (!part.empty() && rsvg_handle_has_sub(parsed_->handle.get(), id.c_str()) == FALSE) {
        throw std::runtime_error(name_ + ": no element has the id '" + part + "'");
    }
    // librsvg misplaces translucent and clipped elements unless the viewport starts at (0, 0).
    const RsvgRectangle viewport{0, 0, viewBox_.width, viewBox_.height};
    RsvgRectangle ink{};
    GError* error = nullptr;
    if (rsvg_handle_get_geometry_for_layer(parsed_->handle.get(),
                                           part.empty() ? nullptr : id.c_str(), &viewport, &ink,
                                           nullptr, &error) == FALSE) {
        fail(name_, error);
    }
    // The viewport was moved to the origin, so the view box's corner is added back to return to
    // the file's coordinates.
    return Rect{ink.x + viewBox_.x, ink.y + viewBox_.y, ink.width, ink.height}.intersection(
        viewBox_);
}

void SvgDocument::paint(cairo_t* cairo, const std::string& part) const {
    const std::scoped_lock lock(turn_);
    const std::string id = "#" + part;
    GError* error = nullptr;
    if (rsvg_handle_render_layer(parsed_->handle.get(), cairo, part.empty() ? nullptr : id.c_str(),
                                 &parsed_->viewport, &error) == FALSE) {
        fail(name_, error);
    }
}

} // namespace pawkeep
