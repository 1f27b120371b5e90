#include "runtime/render/shade_hold.h"

#include "runtime/render/band_drawing.h"
#include "runtime/render/changed_areas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pawkeep {
namespace {

/// Beyond this many stale parts they are joined into one.
constexpr std::size_t kMostStale = 16;
constexpr std::uint32_t kOpaque = 0xFF000000U;
/// Sets the held picture's fingerprint apart from those of the items.
constexpr std::uint64_t kHeldMark = 0x5AADE5AADEU;

bool contains(const PixelRect& outer, const PixelRect& inner) {
    return outer.intersection(inner) == inner;
}

/// Whether the item alone hides every pixel of the part: wholly opaque, or opaque at least there.
bool hidesWholly(const DrawItem& item, const PixelRect& part) {
    if (item.hides(part)) {
        return true;
    }
    if (!item.sheet || item.resampled || item.alpha < 1 || !contains(item.area, part)) {
        return false;
    }
    const Raster& pixels = item.sheet->pixels;
    const PixelRect inSheet{part.x - static_cast<int>(std::lround(item.matrix.tx)),
                            part.y - static_cast<int>(std::lround(item.matrix.ty)), part.width,
                            part.height};
    if (!contains({0, 0, pixels.width(), pixels.height()}, inSheet)) {
        return false;
    }
    for (int y = inSheet.y; y < inSheet.bottom(); ++y) {
        const std::uint32_t* row = pixels.row(y) + inSheet.x;
        if (!std::all_of(row, row + inSheet.width,
                         [](std::uint32_t pixel) { return (pixel & kOpaque) == kOpaque; })) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<ShadeHold::Frame> ShadeHold::hold(const DrawList& list, std::optional<Color> ground,
                                                WorkCrew& crew) {
    const std::optional<std::size_t> shade = shadeIn(list);
    if (!shade) {
        held_.reset();
        seen_.reset();
        return std::nullopt;
    }
    const std::uint64_t shadeKey = list[*shade].fingerprint;
    const auto above = list.begin() + static_cast<std::ptrdiff_t>(*shade) + 1;
    Frame frame{.shade = *shade};
    if (held_ && held_->shade == shadeKey) {
        frame.caughtUp = catchUp({list.begin(), above}, {above, list.end()}, ground, crew);
    } else if (seen_ == shadeKey) {
        start(shadeKey, {list.begin(), above}, ground, crew);
    } else {
        // A shade that has only just come, or that is fading, is drawn as it is.
        held_.reset();
        seen_ = shadeKey;
        return std::nullopt;
    }
    frame.items = over({above, list.end()});
    return frame;
}

void ShadeHold::freeze(std::optional<Color> ground, WorkCrew& crew) {
    std::vector<PixelRect> stale;
    for (const Stale& each : std::exchange(held_->stale, {})) {
        stale.push_back(each.area);
    }
    if (!stale.empty()) {
        drawInBands(held_->under, held_->picture->pixels, stale, ground, crew);
    }
}

DrawList ShadeHold::over(DrawList above) const {
    above.insert(above.begin(), {.area = screen_,
                                 .sheet = held_->picture,
                                 .matrix = Matrix::translation(screen_.x, screen_.y),
                                 .fingerprint = held_->fingerprint});
    return above;
}

void ShadeHold::letGo() {
    held_.reset();
    seen_.reset();
}

// The topmost item over the whole screen, if it is a colour through which something shows. A
// picture over all of it is most often the room of a screen that changes below its top layer.
std::optional<std::size_t> ShadeHold::shadeIn(const DrawList& list) const {
    for (std::size_t index = list.size(); index-- > 1;) {
        const DrawItem& item = list[index];
        if (item.area == screen_) {
            const bool shade = !item.sheet && !item.hides(screen_);
            return shade ? std::optional(index) : std::nullopt;
        }
    }
    return std::nullopt;
}

void ShadeHold::start(std::uint64_t shade, DrawList under, std::optional<Color> ground,
                      WorkCrew& crew) {
    auto picture = std::make_shared<Sheet>(Sheet{.pixels = Raster(screen_.width, screen_.height)});
    drawInBands(under, picture->pixels, {screen_}, ground, crew);
    picture->opaque = ground.has_value() && picture->pixels.opaque();
    held_ = Held{.shade = shade,
                 .under = std::move(under),
                 .picture = std::move(picture),
                 .fingerprint = Fingerprint().add(kHeldMark, ++holds_).value()};
}

std::vector<PixelRect> ShadeHold::catchUp(DrawList under, std::span<const DrawItem> above,
                                          std::optional<Color> ground, WorkCrew& crew) {
    for (const PixelRect& area : changedAreas(held_->under, under)) {
        addStale(area);
    }
    held_->under = std::move(under);
    std::vector<PixelRect> shown;
    std::erase_if(held_->stale, [&](Stale& stale) {
        // An item of the same fingerprint draws the same pixels in the same place.
        const auto hider = std::ranges::find_if(above, [&](const DrawItem& item) {
            return item.fingerprint == stale.hiddenBy || hidesWholly(item, stale.area);
        });
        if (hider != above.end()) {
            stale.hiddenBy = hider->fingerprint;
            return false;
        }
        shown.push_back(stale.area);
        return true;
    });
    if (!shown.empty()) {
        drawInBands(held_->under, held_->picture->pixels, shown, ground, crew);
    }
    return shown;
}

void ShadeHold::addStale(const PixelRect& area) {
    std::vector<Stale>& stale = held_->stale;
    if (std::ranges::any_of(stale, [&](const Stale& each) { return contains(each.area, area); })) {
        return;
    }
    std::erase_if(stale, [&](const Stale& each) { return contains(area, each.area); });
    stale.push_back({area});
    if (stale.size() > kMostStale) {
        PixelRect all;
        for (const Stale& each : stale) {
            all = all.united(each.area);
        }
        stale = {{all}};
    }
}

} // namespace pawkeep
