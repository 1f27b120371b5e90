#include "runtime/render/band_drawing.h"

#include <algorithm>
#include <atomic>
#include <numeric>

namespace pawkeep {
namespace {

/// A band of about this many pixels is worth handing to another thread; each band costs a walk
/// over all the items, and a call into pixman for each that it meets.
constexpr std::int64_t kBandPixels = 48 * 1024;
/// A screen that waits for the child changes fewer pixels than this in a frame.
constexpr std::int64_t kAloneBelow = 320 * 1024;

/// Rows of the picture. The parts may overlap, so each band takes whole rows of all of them: no two
/// threads ever touch the same pixel.
struct Band {
    int top = 0;
    int bottom = 0;
};

std::int64_t pixelsOf(const std::vector<PixelRect>& parts) {
    return std::transform_reduce(
        parts.begin(), parts.end(), std::int64_t{0}, std::plus<>(),
        [](const PixelRect& part) { return std::int64_t{part.width} * part.height; });
}

std::vector<Band> bandsOf(const std::vector<PixelRect>& parts) {
    if (parts.empty()) {
        return {};
    }
    const std::int64_t pixels = pixelsOf(parts);
    const int top = std::ranges::min(parts, {}, &PixelRect::y).y;
    const int bottom = std::ranges::max(parts, {}, &PixelRect::bottom).bottom();
    if (bottom <= top) {
        return {};
    }
    const auto count = std::clamp<std::int64_t>(pixels / kBandPixels, 1, bottom - top);
    const auto rows = static_cast<int>((bottom - top + count - 1) / count);
    std::vector<Band> bands;
    for (int y = top; y < bottom; y += rows) {
        bands.push_back({y, std::min(y + rows, bottom)});
    }
    return bands;
}

} // namespace

bool worthDrawingAlone(const std::vector<PixelRect>& parts) {
    return pixelsOf(parts) < kAloneBelow;
}

void drawInBands(const DrawList& items, Raster& picture, const std::vector<PixelRect>& parts,
                 std::optional<Color> ground, WorkCrew& crew, bool alone) {
    const std::vector<Band> bands = bandsOf(parts);
    std::atomic<std::size_t> next = 0;
    const auto drawSome = [&] {
        Canvas canvas(picture);
        for (std::size_t index = next++; index < bands.size(); index = next++) {
            const Band& band = bands[index];
            for (const PixelRect& part : parts) {
                const PixelRect piece =
                    part.intersection({part.x, band.top, part.width, band.bottom - band.top});
                if (!piece.empty()) {
                    drawItems(items, canvas, piece, ground);
                }
            }
        }
    };
    if (bands.size() > 1 && !alone) {
        crew.runOnAll(drawSome);
    } else {
        drawSome();
    }
}

} // namespace pawkeep
