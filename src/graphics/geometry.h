#pragma once

#include "graphics/pixel_rect.h"

#include <optional>

namespace pawkeep {

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

double distance(Point from, Point to);
double toRadians(double degrees);

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }

    bool contains(Point point) const;
    bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    Rect intersection(const Rect& other) const;
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;
    Rect grown(double margin) const;

    /// The pixels that it touches.
    PixelRect outerPixels() const;
    /// Its edges moved to the nearest pixel edges.
    PixelRect nearestPixels() const;

    bool operator==(const Rect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// `inner` is applied first.
    Matrix operator*(const Matrix& inner) const;
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The box around the moved rectangle.
    Rect apply(const Rect& rect) const;
    /// Nothing when the matrix flattens the plane.
    std::optional<Matrix> inverse() const;

    /// Whether upright rectangles stay upright.
    bool upright() const;
    double stretchX() const;
    double stretchY() const;

    bool operator==(const Matrix&) const = default;
};

} // namespace pawkeep
