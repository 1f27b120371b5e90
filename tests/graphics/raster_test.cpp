#include "graphics/raster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pawkeep {
namespace {

/// A raster drawn in text, one string a row: '#' opaque, '+' half covered, '.' clear.
Raster drawn(const std::vector<std::string>& rows) {
    Raster raster(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const char mark = rows[y][x];
            raster.row(y)[x] = mark == '#' ? 0xFF336699U : mark == '+' ? 0x80102030U : 0;
        }
    }
    return raster;
}

TEST(Raster, TheOpaqueRowsAreTheLongestRunOfWholeRowsThatHideWhatLiesUnder) {
    struct Case {
        const char* kind;
        std::vector<std::string> rows;
        int top;
        int height;
    };
    const std::vector<Case> cases{
        {"all opaque", {"###", "###"}, 0, 2},
        {"none", {"#.#", "+##"}, 0, 0},
        {"under hills", {"..#.", "#+##", "####", "####"}, 2, 2},
        {"the longer of two runs", {"###", "#.#", "###", "###", "+++"}, 2, 2},
        {"a clear pixel at a row's end", {"###", "##.", "###"}, 0, 1},
    };
    for (const Case& each : cases) {
        const Raster raster = drawn(each.rows);
        const PixelRect rows = raster.opaqueRows();
        EXPECT_EQ(rows, (PixelRect{0, each.top, raster.width(), each.height})) << each.kind;
        EXPECT_EQ(raster.opaque(), each.height == raster.height()) << each.kind;
    }
}

} // namespace
} // namespace pawkeep
