/*
 * Decides how one drawable is put on the screen in a given DrawState. The choices run from a plain
 * colour for an upright solid box, over a raster of the visible piece for something huge, to a
 * raster at its exact size, or at a standard size and resampled. Rasters are looked up in the
 * cache by the key of a RasterOrder, and foresee builds its order by the same helper as make, so
 * what it orders ahead is what make later finds.
 */
#include "runtime/render/item_maker.h"

#include "runtime/display/stage.h"

#include <algorithm>
#include <cmath>

namespace pawkeep {
namespace {

/// Of a drawable that covers more screens than this, only the visible piece is rasterised.
constexpr double kMostScreens = 2;
/// A moving picture may be shown this much larger than its raster before a larger one is made.
constexpr double kMostEnlargement = 1.25;
constexpr double kSmallestStandardScale = 0.125;

Point rounded(Point point) {
    return {std::round(point.x), std::round(point.y)};
}

/// The matrix without its shift, and so coarse that sizes within half a pixel share a raster.
Matrix coarse(const Matrix& matrix, const Rect& bounds) {
    // A coefficient is off by at most half a step. If the farthest x is 100, there are 200 steps
    // to one, 1.003 becomes 1.005, and the error is at most 0.0025 times 100, a quarter of a
    // pixel; the other axis adds no more than as much.
    const double across =
        2 * std::ceil(std::max({std::abs(bounds.x), std::abs(bounds.right()), bounds.width}));
    const double down =
        2 * std::ceil(std::max({std::abs(bounds.y), std::abs(bounds.bottom()), bounds.height}));
    // Adding zero turns -0 into 0.
    const auto step = [](double value, double steps) {
        return std::round(value * steps) / steps + 0.0;
    };
    return {step(matrix.a, across), step(matrix.b, across), step(matrix.c, down),
            step(matrix.d, down)};
}

// Neither alpha nor the shift is part of an order, so a picture that fades or slides keeps its
// raster.
RasterOrder orderFor(const DrawablePtr& drawable, const Matrix& matrix, const Color& tint) {
    const Matrix shape = coarse(matrix, drawable->bounds());
    return {drawable, shape, shape.apply(drawable->bounds()).outerPixels(), tint};
}

DrawItem plain(const Rect& box, const Color& color, const DrawState& state) {
    DrawItem item{.area = box.nearestPixels().intersection(state.clip),
                  .color = color * state.tint,
                  .alpha = state.alpha};
    item.fingerprint = Fingerprint().add(item.color.toPixel(), item.alpha).add(item.area).value();
    return item;
}

} // namespace

std::optional<DrawItem> ItemMaker::make(const DrawablePtr& drawable, const DrawState& state,
                                        Wanted wanted) const {
    const Rect box = state.matrix.apply(drawable->bounds());
    const PixelRect visible = box.outerPixels().intersection(state.clip);
    if (box.empty() || visible.empty()) {
        return std::nullopt;
    }
    if (const std::optional<Color> color = drawable->solidColor();
        color && state.matrix.upright()) {
        return plain(box, *color, state);
    }
    const double screenArea = Stage::kWidth * screenScale_.x * Stage::kHeight * screenScale_.y;
    // The order takes the full matrix and the visible area in screen pixels, so the shift passed
    // on is zero and a move calls for another raster. On a 1920 by 1080 screen this begins above
    // 4,147,200 pixels.
    if (box.width * box.height > kMostScreens * screenArea) {
        const RasterOrder piece{drawable, state.matrix, visible, state.tint};
        return shifted(piece, piece.key(), {}, state);
    }
    const RasterOrder exact = orderFor(drawable, state.matrix, state.tint);
    if (exact.area.empty()) {
        return std::nullopt;
    }
    const std::uint64_t key = exact.key();
    // A raster that exists is used even in motion. Its shift is rounded to whole pixels, which
    // lets it be drawn without resampling.
    if (cache_.has(key) || wanted == Wanted::ownNow) {
        return shifted(exact, key, rounded({state.matrix.tx, state.matrix.ty}), state);
    }
    const RasterOrder standard = standardOrder(drawable, state);
    if (wanted == Wanted::ownSoon) {
        // Waiting helps just when a standard raster can fill in meanwhile; otherwise something has
        // to be made now, and it may as well be the exact one.
        if (!cache_.has(standard.key()) ||
            drawable->threading() == Drawable::Threading::ownThreadOnly) {
            return shifted(exact, key, rounded({state.matrix.tx, state.matrix.ty}), state);
        }
        cache_.orderLater(key, exact);
    }
    return standard.area.empty() ? std::nullopt : std::optional(resampled(standard, state));
}

bool ItemMaker::foresee(const DrawablePtr& drawable, const DrawState& state) const {
    const Rect box = state.matrix.apply(drawable->bounds());
    const double screenArea = Stage::kWidth * screenScale_.x * Stage::kHeight * screenScale_.y;
    if (box.empty() || box.outerPixels().intersection(state.clip).empty() ||
        box.width * box.height > kMostScreens * screenArea ||
        drawable->threading() == Drawable::Threading::ownThreadOnly ||
        (drawable->solidColor() && state.matrix.upright())) {
        return true;
    }
    const RasterOrder exact = orderFor(drawable, state.matrix, state.tint);
    return exact.area.empty() || cache_.has(exact.key()) || cache_.orderLater(exact.key(), exact);
}

// The standard sizes are the picture's natural one, doubled or halved any number of times.
RasterOrder ItemMaker::standardOrder(const DrawablePtr& drawable, const DrawState& state) const {
    const double shown = std::max(state.matrix.stretchX() / screenScale_.x,
                                  state.matrix.stretchY() / screenScale_.y);
    // Shown at 1.2 times its natural size, a picture gives 0.96, which rounds up to a scale of 1;
    // at 1.5 it gives 1.2 and so 2.
    const double scale =
        std::max(std::exp2(std::ceil(std::log2(shown / kMostEnlargement))), kSmallestStandardScale);
    const auto at = [&](double factor) {
        return orderFor(drawable, Matrix::scaling(screenScale_.x * factor, screenScale_.y * factor),
                        state.tint);
    };
    RasterOrder fitting = at(scale);
    // A raster of twice the size that is already there saves making a new one.
    return !cache_.has(fitting.key()) && cache_.has(at(2 * scale).key()) ? at(2 * scale) : fitting;
}

DrawItem ItemMaker::shifted(const RasterOrder& order, std::uint64_t key, Point shift,
                            const DrawState& state) const {
    DrawItem item{.sheet = cache_.order(key, order), .alpha = state.alpha};
    item.matrix = Matrix::translation(shift.x + order.area.x, shift.y + order.area.y);
    const Rect box{item.matrix.tx, item.matrix.ty, static_cast<double>(order.area.width),
                   static_cast<double>(order.area.height)};
    item.area = box.nearestPixels().intersection(state.clip);
    item.fingerprint = Fingerprint().add(key, shift.x, shift.y, item.alpha).add(item.area).value();
    return item;
}

DrawItem ItemMaker::resampled(const RasterOrder& order, const DrawState& state) const {
    const std::uint64_t key = order.key();
    DrawItem item{.sheet = cache_.order(key, order), .resampled = true, .alpha = state.alpha};
    // Read from the right: a raster pixel moves to the order's coordinates, back to the drawable's
    // own, then to the screen.
    item.matrix = state.matrix * order.matrix.inverse().value_or(Matrix{}) *
                  Matrix::translation(order.area.x, order.area.y);
    const Rect whole{0, 0, static_cast<double>(order.area.width),
                     static_cast<double>(order.area.height)};
    item.area = item.matrix.apply(whole.grown(1)).outerPixels().intersection(state.clip);
    // The matrix is included because a slight turn can leave the area as it was.
    item.fingerprint = Fingerprint().add(key, item.alpha).add(item.matrix).add(item.area).value();
    return item;
}

} // namespace pawkeep
