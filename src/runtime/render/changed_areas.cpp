#include "runtime/render/changed_areas.h"

#include <algorithm>
#include <utility>

namespace pawkeep {
namespace {

/// Each area costs a walk over all items, so beyond this many they are merged at any price.
constexpr std::size_t kMostAreas = 24;
/// Where two areas share fewer pixels than this, drawing them twice costs less than the walks and
/// calls of the pieces that keeping them apart would cut.
constexpr std::int64_t kLeastShared = 1024;

std::int64_t size(const PixelRect& rect) {
    return std::int64_t{rect.width} * rect.height;
}

/// How many more pixels the two cost as one.
std::int64_t waste(const PixelRect& one, const PixelRect& other) {
    return size(one.united(other)) - size(one) - size(other);
}

void addArea(std::vector<PixelRect>& areas, PixelRect added) {
    while (!areas.empty()) {
        const auto best = std::ranges::min_element(
            areas, {}, [&](const PixelRect& each) { return waste(each, added); });
        if (waste(*best, added) > 0 && areas.size() < kMostAreas) {
            break;
        }
        added = added.united(*best);
        areas.erase(best);
    }
    areas.push_back(added);
}

// Adds the blocks, up to four, that cover what of `area` lies outside `hole`.
void addOutside(std::vector<PixelRect>& pieces, const PixelRect& area, const PixelRect& hole) {
    const PixelRect shared = area.intersection(hole);
    if (size(shared) < kLeastShared) {
        pieces.push_back(area);
        return;
    }
    const auto keep = [&](const PixelRect& piece) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    };
    keep({area.x, area.y, area.width, shared.y - area.y});
    keep({area.x, shared.bottom(), area.width, area.bottom() - shared.bottom()});
    keep({area.x, shared.y, shared.x - area.x, shared.height});
    keep({shared.right(), shared.y, area.right() - shared.right(), shared.height});
}

// Where the areas of things side by side overlap (the letters of a word, pets that lean on each
// other), the pixels they share would be drawn, and sent to the window, once for each.
std::vector<PixelRect> apart(const std::vector<PixelRect>& areas) {
    std::vector<PixelRect> kept;
    std::vector<PixelRect> pieces;
    std::vector<PixelRect> outside;
    for (const PixelRect& area : areas) {
        pieces.assign(1, area);
        for (const PixelRect& other : kept) {
            outside.clear();
            for (const PixelRect& piece : pieces) {
                addOutside(outside, piece, other);
            }
            std::swap(pieces, outside);
        }
        kept.insert(kept.end(), pieces.begin(), pieces.end());
    }
    return kept;
}

} // namespace

// Pairs the items that both frames have, in order. Whatever finds no partner has changed.
std::vector<PixelRect> changedAreas(const DrawList& before, const DrawList& now) {
    std::vector<std::pair<std::uint64_t, std::size_t>> places;
    for (std::size_t index = 0; index < before.size(); ++index) {
        places.emplace_back(before[index].fingerprint, index);
    }
    std::ranges::sort(places);

    std::vector<PixelRect> areas;
    std::size_t unpaired = 0;
    const auto giveUpUntil = [&](std::size_t end) {
        for (; unpaired < end; ++unpaired) {
            addArea(areas, before[unpaired].area);
        }
    };
    for (const DrawItem& item : now) {
        const auto partner =
            std::ranges::lower_bound(places, std::pair(item.fingerprint, unpaired));
        if (partner == places.end() || partner->first != item.fingerprint) {
            addArea(areas, item.area);
        } else {
            giveUpUntil(partner->second);
            ++unpaired;
        }
    }
    giveUpUntil(before.size());
    return apart(areas);
}

} // namespace pawkeep
