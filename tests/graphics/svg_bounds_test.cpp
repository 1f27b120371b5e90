/*
 * Checks that the measured box of an SVG part follows the transforms nested inside it.
 */
#include "graphics/svg_document.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pawkeep {
namespace {

TEST(SvgBounds, HugAPartThatHoldsTransformedElements) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "bead.svg";
    std::ofstream(file)
        << R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-200 -200 400 400">
        <g id="bead"><g transform="translate(50 -80) rotate(45)"><circle r="40"/></g></g></svg>)svg";

    // The circle of radius 40 is centred at (50, -80), so the box starts at 50 - 40 = 10 and -80 -
    // 40 = -120.
    const Rect bounds = SvgDocument(file, {}, true).bounds("bead");

    EXPECT_NEAR(bounds.x, 10, 2);
    EXPECT_NEAR(bounds.y, -120, 2);
    EXPECT_NEAR(bounds.width, 80, 3);
    EXPECT_NEAR(bounds.height, 80, 3);
}

} // namespace
} // namespace pawkeep
