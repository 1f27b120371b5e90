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

// The renderer draws into the window's own pixels through a raster over them: what is drawn must
// reach them, and a copy taken of the picture (a driver's shot) must not change with them.
TEST(Raster, OneOverAnothersPixelsDrawsIntoThemAndItsCopiesOwnTheirs) {
    std::vector<std::uint32_t> owners(6, 0xFF000000U);
    Raster over = Raster::over(owners.data(), 3, 2);
    over.row(1)[2] = 0xFF112233U;
    EXPECT_EQ(owners[5], 0xFF112233U);

    Raster moved = std::move(over);
    moved.row(0)[0] = 0xFF445566U;
    EXPECT_EQ(owners[0], 0xFF445566U);
    EXPECT_TRUE(moved.borrowed());

    Raster copy = moved;
    EXPECT_FALSE(copy.borrowed());
    EXPECT_TRUE(copy == moved);
    copy.row(0)[1] = 0xFFFFFFFFU;
    EXPECT_EQ(owners[1], 0xFF000000U);
    EXPECT_FALSE(copy == moved);

    Raster owned(2, 2, 0xFF778899U);
    const std::uint32_t* pixels = owned.row(0);
    const Raster kept = std::move(owned);
    EXPECT_EQ(kept.row(0), pixels);
    EXPECT_EQ(kept.pixel(1, 1), 0xFF778899U);
    EXPECT_TRUE(owned.empty());
}

} // namespace
} // namespace pawkeep
