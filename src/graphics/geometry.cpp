/*
 * Does the arithmetic of points, rectangles and affine matrices, and turns rectangles into whole
 * pixels. The pixel conversions go through `between`, which limits the edges before it subtracts
 * them. A small tolerance absorbs rounding errors in `outerPixels` and in the matrix tests.
 */
#include "graphics/geometry.h"

#include "graphics/box_arithmetic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pawkeep {
namespace {

constexpr double kNegligible = 1e-6;

/// Sizes can come from a server, so even absurd ones must convert safely.
int toPixel(double whole) {
    // Two edges within this limit differ by at most 2e8, which fits a 32-bit int. NaN needs its
    // own case because std::clamp lets it through.
    constexpr double kFarthest = 1e8;
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp(whole, -kFarthest, kFarthest));
}

PixelRect between(double left, double top, double right, double bottom) {
    return {toPixel(left), toPixel(top), toPixel(right) - toPixel(left),
            toPixel(bottom) - toPixel(top)};
}

} // namespace

double distance(Point from, Point to) {
    return std::hypot(to.x - from.x, to.y - from.y);
}

double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

bool Rect::contains(Point point) const {
    // The right and lower edges are left out, so a point on a shared edge belongs to one neighbour
    // only.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersection(const Rect& other) const {
    return overlapOf(*this, other);
}

Rect Rect::united(const Rect& other) const {
    return coverOf(*this, other);
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

PixelRect Rect::outerPixels() const {
    // The tolerance keeps rounding errors from adding a pixel: 2.9999999 to 10.0000001 gives 3 to
    // 10.
    return between(std::floor(x + kNegligible), std::floor(y + kNegligible),
                   std::ceil(right() - kNegligible), std::ceil(bottom() - kNegligible));
}

PixelRect Rect::nearestPixels() const {
    // Rounds edges, not sizes, so neighbours stay flush: 0.4 to 1.6 gives 0 to 2, and the next one
    // starts at 2.
    return between(std::round(x), std::round(y), std::round(right()), std::round(bottom()));
}

// The product applies `inner` first and then this matrix.
Matrix Matrix::operator*(const Matrix& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
}

Rect Matrix::apply(const Rect& rect) const {
    const Point middle = apply(rect.center());
    // The size of the upright box around the moved rectangle: a quarter turn makes 10 by 4 into 4
    // by 10.
    const double width = std::abs(a * rect.width) + std::abs(c * rect.height);
    const double height = std::abs(b * rect.width) + std::abs(d * rect.height);
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

std::optional<Matrix> Matrix::inverse() const {
    const double determinant = a * d - b * c;
    // The limit is 1e-12, so shrinking both ways to 0.001, with a determinant of 1e-6, can still
    // be undone.
    if (!std::isfinite(determinant) || std::abs(determinant) < kNegligible * kNegligible) {
        return std::nullopt;
    }
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

bool Matrix::upright() const {
    // Mirroring and a half turn pass too, a quarter turn doesn't.
    return std::abs(b) < kNegligible && std::abs(c) < kNegligible;
}

double Matrix::stretchX() const {
    // The length of a unit step along x after the matrix: 5 for a = 3 and b = 4. Mirroring doesn't
    // show in it.
    return std::hypot(a, b);
}

double Matrix::stretchY() const {
    return std::hypot(c, d);
}

} // namespace pawkeep
