/*
 * Measures two parts holding the same rectangle, one of them half transparent, and expects the
 * same box for both.
 */
#include "graphics/svg_document.h"

#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pawkeep {
namespace {

TEST(SvgDocument, MeasuresPartsInTheFilesOwnCoordinates) {
    const test::TemporaryFolder folder;
    const auto file = folder.path() / "parts.svg";
    std::ofstream(file) << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -80 200 160"
                                   width="200" height="160">
        <g id="solid"><rect x="-30" y="10" width="40" height="20"/></g>
        <g id="translucent"><rect x="-30" y="10" width="40" height="20" opacity=".5"/></g>
    </svg>)";
    // The view box starts at (-100, -80), yet x must stay -30: measured from the picture's corner
    // it would be -30 + 100 = 70.
    const SvgDocument document(file, {}, false);

    for (const char* part : {"solid", "translucent"}) {
        SCOPED_TRACE(part);
        const Rect bounds = document.bounds(part);
        EXPECT_NEAR(bounds.x, -30, 0.1);
        EXPECT_NEAR(bounds.y, 10, 0.1);
        EXPECT_NEAR(bounds.width, 40, 0.1);
        EXPECT_NEAR(bounds.height, 20, 0.1);
    }
}

} // namespace
} // namespace pawkeep
