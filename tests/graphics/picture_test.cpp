/*
 * Writes one SVG file whose five parts cover the same box by different routes, so that one set of
 * numbers fits them all. The tests ask a PictureLibrary for single parts by "file#id", then
 * compare their bounds or the pixel in their middle. They also check that measuring many parts at
 * once, or letting go of the files in between, changes no result.
 */
#include "graphics/picture_library.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace pawkeep {
namespace {

struct Pictures : testing::Test {
    Pictures() {
        // The library member is built before this body runs, so it can read the file only later,
        // when a picture is asked for. The stream is a temporary that closes at the end of the
        // statement, which leaves the file complete for the tests.
        std::ofstream(folder.path() / "parts.svg") << R"svg(
<svg xmlns="http://www.w3.org/2000/svg" viewBox="-100 -80 200 160" width="200" height="160">
  <style>.alt{display:none}.fur{fill:url(#red)}</style>
  <linearGradient id="red"><stop stop-color="#f00"/></linearGradient>
  <g id="solid"><rect id="box" class="fur" x="-30" y="10" width="40" height="20"/></g>
  <g id="translucent"><use href="#box" opacity=".5"/></g>
  <g transform="translate(-40 0)"><g id="hidden" class="alt"><use href="#box" x="40"/></g></g>
  <g id="turned"><rect x="10" y="-10" width="20" height="40" transform="rotate(90)"/></g>
  <clipPath id="window"><use href="#box"/></clipPath>
  <circle id="clipped" r="70" clip-path="url(#window)"/>
</svg>)svg";
    }

    // Maps the part's bounds through the matrix, widens them to whole pixels and draws just that
    // area. The middle pixel is far from the edges, where smoothing would change the colour.
    std::uint32_t middlePixel(const std::string& part, const Palette& palette,
                              const Matrix& matrix) {
        const DrawablePtr picture = library.picture("parts.svg#" + part, palette);
        const PixelRect area = matrix.apply(picture->bounds()).outerPixels();
        return picture->rasterise(matrix, area).pixel(area.width / 2, area.height / 2);
    }

    test::TemporaryFolder folder;
    PictureLibrary library{folder.path()};
};

TEST_F(Pictures, APartIsMeasuredTightlyInTheFilesOwnCoordinates) {
    // For instance, "turned" spans x 10 to 30 and y -10 to 30, and a turn by 90 degrees takes (x,
    // y) to (-y, x), which gives x -30 to 10 and y 10 to 30. In "hidden", the shifts by 40 and -40
    // cancel out.
    for (const std::string part : {"solid", "translucent", "hidden", "turned", "clipped"}) {
        SCOPED_TRACE(part);
        const Rect bounds = library.picture("parts.svg#" + part, {})->bounds();
        EXPECT_NEAR(bounds.x, -30, 0.1);
        EXPECT_NEAR(bounds.y, 10, 0.1);
        EXPECT_NEAR(bounds.width, 40, 0.1);
        EXPECT_NEAR(bounds.height, 20, 0.1);
    }
}

TEST_F(Pictures, APartKeepsWhatItRefersToMirroredTurnedAndRecoloured) {
    // The class hides this part in the file, but a part asked for by name is drawn all the same.
    // The gradient's only stop makes it plain red.
    EXPECT_EQ(middlePixel("hidden", {}, {}), 0xFFFF0000);
    // Half opacity gives an alpha of 0x80, and red is premultiplied by it, so FF becomes 80 as
    // well.
    EXPECT_EQ(middlePixel("translucent", {}, Matrix::scaling(-2, 2)), 0x80800000);
    // The palette replaces the fill of the class "fur", even though the shape is reached through a
    // reference.
    EXPECT_EQ(middlePixel("translucent", {{"fur", "#00f"}}, {0, 1, -1, 0}), 0x80000080);
}

TEST_F(Pictures, PicturesMeasuredTogetherAreMeasuredAsEachAloneAndAFaultWaitsForItsPicture) {
    const std::vector<std::string> parts{"solid", "translucent", "hidden", "turned", "clipped"};
    // The two faulty names come first, so measureAll() has to get past them without throwing and
    // still measure the rest.
    std::vector<std::pair<std::string, Palette>> wanted{{"missing.svg", {}},
                                                        {"parts.svg#none", {}}};
    for (const std::string& part : parts) {
        wanted.emplace_back("parts.svg#" + part, Palette{{"fur", "#00f"}});
    }
    library.measureAll(wanted);

    PictureLibrary alone{folder.path()};
    for (const std::string& part : parts) {
        SCOPED_TRACE(part);
        const std::string name = "parts.svg#" + part;
        // Measured in blue but asked for without a palette: the measurements don't depend on the
        // colours.
        EXPECT_NE(library.measuredPicture(name, {}), nullptr);
        const Rect together = library.picture(name, {})->bounds();
        const Rect single = alone.picture(name, {})->bounds();
        // Compared exactly, not nearly: measuring together must not shift a bound even slightly.
        EXPECT_EQ(together.x, single.x);
        EXPECT_EQ(together.y, single.y);
        EXPECT_EQ(together.width, single.width);
        EXPECT_EQ(together.height, single.height);
    }
    // The fault comes out here, when the picture itself is asked for.
    EXPECT_THROW(library.picture("missing.svg", {}), std::runtime_error);
    EXPECT_THROW(library.picture("parts.svg#none", {}), std::runtime_error);
}

TEST_F(Pictures, APartCutAfterTheFilesWereLetGoIsCutAsBefore) {
    library.picture("parts.svg#solid", {});
    // The parts below haven't been asked for yet, so they have to be cut after the sources are
    // gone.
    library.forgetSources();
    EXPECT_EQ(middlePixel("translucent", {{"fur", "#00f"}}, {0, 1, -1, 0}), 0x80000080);
    EXPECT_EQ(middlePixel("hidden", {}, {}), 0xFFFF0000);
    library.forgetSources();
    // A part that doesn't exist is still reported after the sources were dropped again.
    EXPECT_THROW(library.picture("parts.svg#none", {}), std::runtime_error);
}

} // namespace
} // namespace pawkeep
