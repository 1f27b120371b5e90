#pragma once

#include "graphics/color.h"
#include "graphics/drawable.h"

#include <cairo.h>
#include <glib-object.h>

#include <memory>

namespace pawkeep {

/// Frees an object of a C library with that library's function.
template <auto Free>
struct FreeWith {
    template <class T>
    void operator()(T* object) const {
        Free(object);
    }
};

using CairoPtr = std::unique_ptr<cairo_t, FreeWith<cairo_destroy>>;
using SurfacePtr = std::unique_ptr<cairo_surface_t, FreeWith<cairo_surface_destroy>>;
template <class T>
using GObjectPtr = std::unique_ptr<T, FreeWith<g_object_unref>>;

/// A view of the raster's own pixels.
inline SurfacePtr surfaceOver(const Raster& raster) {
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(raster.row(0)));
    return SurfacePtr(cairo_image_surface_create_for_data(
        bytes, CAIRO_FORMAT_ARGB32, raster.width(), raster.height(), raster.width() * 4));
}

inline void setSource(cairo_t* cairo, const Color& color) {
    cairo_set_source_rgba(cairo, color.red, color.green, color.blue, color.alpha);
}

/// What `paint` draws in the drawing's own coordinates, as the pixels of `area` after `matrix`.
template <class Paint>
Raster paintWithCairo(const Matrix& matrix, const PixelRect& area, const Paint& paint) {
    Raster raster(area.width, area.height);
    const CairoPtr cairo(cairo_create(surfaceOver(raster).get()));
    const cairo_matrix_t moved{matrix.a, matrix.b,           matrix.c,
                               matrix.d, matrix.tx - area.x, matrix.ty - area.y};
    cairo_set_matrix(cairo.get(), &moved);
    paint(cairo.get());
    return raster;
}

} // namespace pawkeep
