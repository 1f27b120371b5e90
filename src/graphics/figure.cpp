/*
 * Draws rectangles and ellipses with Cairo and tells, without drawing, whether a point hits them.
 * The outline exists twice, as a path in the trace methods and as a formula in `inside`, so a
 * change to its shape has to be made in both. `radius` and the box serve both, and `covers` passes
 * half the line width as a margin.
 */
#include "graphics/figure.h"

#include "graphics/cairo_tools.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

class FigureDrawable : public Drawable {
public:
    explicit FigureDrawable(const Figure& figure) : figure_(figure) {}

    Rect bounds() const override { return figure_.box.grown(halfLine()); }

    bool covers(Point point) const override {
        // Without a fill only the line counts: on a box 100 wide with a line of 10, a point level
        // with the centre hits from 45 to 55 away from it. With neither fill nor line nothing is
        // hit.
        return inside(point, halfLine()) && (figure_.fill || !inside(point, -halfLine()));
    }

    std::optional<Color> solidColor() const override {
        const bool plain = figure_.kind == Figure::Kind::rectangle && radius() == 0;
        return plain && !figure_.stroke ? figure_.fill : std::nullopt;
    }

private:
    double halfLine() const { return figure_.stroke ? figure_.lineWidth / 2 : 0; }

    double radius() const {
        // At most 10 for a box of 40 by 20, so that neighbouring corners don't overlap.
        return std::min({figure_.cornerRadius, figure_.box.width / 2, figure_.box.height / 2});
    }

    bool inside(Point point, double margin) const {
        const Point offset = point - figure_.box.center();
        const Point half{figure_.box.width / 2 + margin, figure_.box.height / 2 + margin};
        if (figure_.kind == Figure::Kind::ellipse) {
            return std::hypot(offset.x / half.x, offset.y / half.y) <= 1;
        }
        const double corner = std::max(radius() + margin, 0.0);
        // Measures how far the point lies beyond the core on whose corners the arcs are centred.
        // For 100 by 60 with radius 10, the offset (47, 27) is 9.9 away and inside, while (48, 28)
        // is 11.3 away and outside.
        return std::hypot(std::max(std::abs(offset.x) - half.x + corner, 0.0),
                          std::max(std::abs(offset.y) - half.y + corner, 0.0)) <= corner;
    }

    void traceEllipse(cairo_t* cairo) const {
        cairo_save(cairo);
        cairo_translate(cairo, figure_.box.center().x, figure_.box.center().y);
        cairo_scale(cairo, figure_.box.width / 2, figure_.box.height / 2);
        cairo_arc(cairo, 0, 0, 1, 0, toRadians(360));
        // Undoes the scale before the stroke, or the line would be stretched too. The path already
        // traced keeps its shape.
        cairo_restore(cairo);
    }

    void traceRectangle(cairo_t* cairo) const {
        const Rect core = figure_.box.grown(-radius());
        // Cairo joins each arc to the one before by a line, which gives the sides. With radius 0
        // the arcs shrink to the corners.
        cairo_arc(cairo, core.right(), core.bottom(), radius(), 0, toRadians(90));
        cairo_arc(cairo, core.x, core.bottom(), radius(), toRadians(90), toRadians(180));
        cairo_arc(cairo, core.x, core.y, radius(), toRadians(180), toRadians(270));
        cairo_arc(cairo, core.right(), core.y, radius(), toRadians(270), toRadians(360));
    }

    Raster draw(const Matrix& matrix, const PixelRect& area) const override {
        return paintWithCairo(matrix, area, [this](cairo_t* cairo) { paint(cairo); });
    }

    void paint(cairo_t* cairo) const {
        if (figure_.box.empty()) {
            return;
        }
        figure_.kind == Figure::Kind::ellipse ? traceEllipse(cairo) : traceRectangle(cairo);
        cairo_close_path(cairo);
        if (figure_.fill) {
            setSource(cairo, *figure_.fill);
            // Keeps the path for the stroke, whose inner half then lies over the fill.
            cairo_fill_preserve(cairo);
        }
        if (figure_.stroke) {
            setSource(cairo, *figure_.stroke);
            cairo_set_line_width(cairo, figure_.lineWidth);
            cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cairo);
        }
    }

    Figure figure_;
};

} // namespace

DrawablePtr drawableOf(const Figure& figure) {
    return std::make_shared<FigureDrawable>(figure);
}

} // namespace pawkeep
