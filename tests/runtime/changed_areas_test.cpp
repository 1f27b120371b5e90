/*
 * Checks that changedAreas, given the items of two frames, returns areas that cover each changed
 * pixel and never overlap. Each step's rectangles become two draw lists, and coverOf turns both
 * the returned areas and the moved rectangles into a count per pixel, which are then compared.
 */
#include "runtime/render/changed_areas.h"

#include <gmock/gmock.h>

#include <vector>

namespace pawkeep {
namespace {

constexpr int kSide = 400;

DrawItem itemAt(const PixelRect& area, std::uint64_t fingerprint) {
    return {.area = area, .color = Color::rgb(0x336699), .fingerprint = fingerprint};
}

/// How many of the areas hold each pixel.
std::vector<int> coverOf(const std::vector<PixelRect>& areas) {
    // Nothing is clipped, so areas must lie within the square of kSide: an x of 400 would be
    // counted in the next row. The right and bottom edges are exclusive.
    std::vector<int> cover(kSide * kSide);
    for (const PixelRect& area : areas) {
        for (int y = area.y; y < area.bottom(); ++y) {
            for (int x = area.x; x < area.right(); ++x) {
                ++cover[y * kSide + x];
            }
        }
    }
    return cover;
}

struct Step {
    const char* what;
    std::vector<PixelRect> before;
    std::vector<PixelRect> now;
};

// Each item moves, so each pixel that any of them covers, in either frame, must be drawn; where
// the areas of two neighbours overlap by much, those pixels are drawn once.
TEST(ChangedAreas, CoverEveryChangedPixelAndShareNoneWhereNeighboursOverlapMuch) {
    const std::vector<Step> steps{
        {"letters on a slant",
         {{10, 10, 100, 150}, {70, 110, 100, 150}, {130, 210, 100, 150}},
         {{10, 14, 100, 150}, {70, 106, 100, 150}, {130, 214, 100, 150}}},
        {"one inside a corner of another",
         {{20, 20, 200, 200}, {160, 160, 200, 200}},
         {{22, 20, 200, 200}, {160, 163, 200, 200}}},
        {"a cross",
         {{150, 20, 60, 360}, {20, 170, 360, 60}},
         {{151, 20, 60, 360}, {20, 171, 360, 60}}},
    };
    for (const Step& step : steps) {
        DrawList before;
        DrawList now;
        std::vector<PixelRect> changed;
        for (std::size_t index = 0; index < step.before.size(); ++index) {
            // Even fingerprints before and odd ones now: no item matches one of the other frame,
            // so all count as changed.
            before.push_back(itemAt(step.before[index], 2 * index));
            now.push_back(itemAt(step.now[index], 2 * index + 1));
            changed.push_back(step.before[index]);
            changed.push_back(step.now[index]);
        }
        const std::vector<int> drawn = coverOf(changedAreas(before, now));
        const std::vector<int> wanted = coverOf(changed);
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
            // The pixel at 160, 180 of the cross lies in all four rectangles, so wanted is 4
            // there, yet it must be drawn once. Drawing an unchanged pixel is allowed. A failing
            // pixel's number is y * 400 + x.
            ASSERT_LE(drawn[pixel], 1) << step.what << ", pixel " << pixel;
            ASSERT_TRUE(wanted[pixel] == 0 || drawn[pixel] == 1)
                << step.what << ", pixel " << pixel;
        }
    }
}

} // namespace
} // namespace pawkeep
