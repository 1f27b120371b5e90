/*
 * Renders SVG text to pixels and measures how much of it is really painted. Both jobs wrap the
 * text in a new svg element that carries the matrix, the palette and a viewport of just the wanted
 * pixels. Measuring takes librsvg's loose geometry first, then paints that box small and looks for
 * pixels that are not clear. Every call parses its own handle, so no lock is needed around a
 * shared one, at the price of a parse each time.
 */
#include "graphics/svg_raster.h"

#include "graphics/cairo_tools.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace pawkeep {
namespace {

/// A drawing is measured by painting it no larger than this, in pixels.
constexpr double kLongestProbeSide = 192;
constexpr int kDigits = 12;

[[noreturn]] void fail(GError* error) {
    const std::string message = error != nullptr ? error->message : "the drawing is unreadable";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

// librsvg gives every translucent or clipped element a layer as large as the whole viewport.
// Wrapping the drawing in a viewport of just the wanted pixels keeps those layers small, and right
// when it is turned or mirrored.
GObjectPtr<RsvgHandle> parseWrapped(const std::string& svg, const Palette& palette, const Matrix& m,
                                    const PixelRect& area) {
    std::ostringstream text;
    // A stream prints six significant digits by default, which could shift large or finely scaled
    // coordinates.
    text.precision(kDigits);
    // Subtracting the area's corner brings the wanted pixels to the origin: with tx 50 and
    // `area.x` 30, the drawing is moved by 20. The palette's style element comes after the
    // drawing, so it also wins over equally specific `!important` rules in it.
    text << "<svg xmlns='http://www.w3.org/2000/svg' width='" << area.width << "' height='"
         << area.height << "'><g transform='matrix(" << m.a << ' ' << m.b << ' ' << m.c << ' '
         << m.d << ' ' << m.tx - area.x << ' ' << m.ty - area.y << ")'>" << svg << "</g><style>";
    for (const auto& [name, color] : palette) {
        for (const char* rule : {"{fill:", "-line{stroke:", "-stop{stop-color:"}) {
            text << '.' << name << rule << color << "!important}";
        }
    }
    text << "</style></svg>";
    GError* error = nullptr;
    // A view of the stream's own buffer, so `text` must stay alive and unchanged until the handle
    // is made.
    const std::string_view bytes = text.view();
    GObjectPtr<RsvgHandle> handle(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(bytes.data()), bytes.size(), &error));
    if (!handle) {
        fail(error);
    }
    return handle;
}

RsvgRectangle viewportOf(const PixelRect& area) {
    return {0, 0, static_cast<double>(area.width), static_cast<double>(area.height)};
}

/// By the geometry, which counts clipped-away shapes and is loose around turned ones.
Rect outerBounds(const std::string& svg, const Palette& palette, const Rect& viewBox) {
    const PixelRect area = viewBox.outerPixels();
    const RsvgRectangle viewport = viewportOf(area);
    RsvgRectangle ink{};
    GError* error = nullptr;
    // The empty braces are the identity matrix. The temporary handle lives until the end of the
    // whole call, so its raw pointer stays valid.
    if (rsvg_handle_get_geometry_for_layer(parseWrapped(svg, palette, {}, area).get(), nullptr,
                                           &viewport, &ink, nullptr, &error) == FALSE) {
        fail(error);
    }
    // The geometry counts from the area's corner, which is added back before cutting to the view
    // box.
    return Rect{ink.x + area.x, ink.y + area.y, ink.width, ink.height}.intersection(viewBox);
}

PixelRect paintedPixels(const Raster& raster) {
    PixelRect painted;
    for (int y = 0; y < raster.height(); ++y) {
        const std::uint32_t* row = raster.row(y);
        // Closes in from both ends: in a row 8 wide with pixels 2 to 4 painted, left ends at 2 and
        // right at 5. In a blank row they meet, giving a box of width 0 that must add nothing to
        // the union.
        int left = 0;
        int right = raster.width();
        while (left < right && row[left] == 0) {
            ++left;
        }
        while (left < right && row[right - 1] == 0) {
            --right;
        }
        painted = painted.united({left, y, right - left, 1});
    }
    return painted;
}

} // namespace

Raster rasteriseSvg(const std::string& svg, const Palette& palette, const Matrix& matrix,
                    const PixelRect& area) {
    // Starts fully clear, which lets `paintedPixels` take any nonzero pixel as ink.
    Raster raster(area.width, area.height);
    const CairoPtr cairo(cairo_create(surfaceOver(raster).get()));
    const RsvgRectangle viewport = viewportOf(area);
    GError* error = nullptr;
    if (rsvg_handle_render_document(parseWrapped(svg, palette, matrix, area).get(), cairo.get(),
                                    &viewport, &error) == FALSE) {
        fail(error);
    }
    return raster;
}

Rect measureSvg(const std::string& svg, const Palette& palette, const Rect& viewBox) {
    const Rect outer = outerBounds(svg, palette, viewBox);
    // Also keeps the division below from meeting a longest side of zero.
    if (outer.empty()) {
        return outer;
    }
    const double scale = std::min(1.0, kLongestProbeSide / std::max(outer.width, outer.height));
    // The right-hand matrix applies first: the outer box moves to the origin, then shrinks.
    const Matrix toProbe = Matrix::scaling(scale, scale) * Matrix::translation(-outer.x, -outer.y);
    const PixelRect ink =
        paintedPixels(rasteriseSvg(svg, palette, toProbe, toProbe.apply(outer).outerPixels()));
    // With `outer` at (10, 20) and scale 0.5, ink at (4, 6) of 100 by 30 pixels becomes (18, 32)
    // of 200 by 60 units.
    const Rect tight{outer.x + ink.x / scale, outer.y + ink.y / scale, ink.width / scale,
                     ink.height / scale};
    // If the probe shows no ink, the loose box is returned instead of an empty one.
    return ink.empty() ? outer : tight.intersection(outer);
}

} // namespace pawkeep
