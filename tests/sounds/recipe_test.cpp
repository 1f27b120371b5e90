/*
 * Writes recipe texts to a temporary file, reads them back as recipes and checks the notes, the
 * rendered samples or the error that comes out. The sound tests judge pitch by counting waves in a
 * stretch of samples instead of comparing stored audio. The fault test goes through reading and
 * writing in one call, so a fault may surface in either step.
 */
#include "support/temporary_folder.h"
#include "synthesis/library_writer.h"
#include "synthesis/mixer.h"
#include "synthesis/recipe_reader.h"

#include <gmock/gmock.h>

#include <fstream>

namespace pawkeep::synthesis {
namespace {

using testing::DoubleNear;
using testing::FieldsAre;

class Recipes : public testing::Test {
protected:
    // The unnamed stream closes at the end of its statement, so the text is on disk before
    // readRecipes() opens the file. A second call overwrites the first text.
    std::vector<Recipe> read(const std::string& text) {
        const auto file = folder_.path() / "test.recipe";
        std::ofstream(file) << text;
        return readRecipes({file});
    }

    test::TemporaryFolder folder_;
};

// Counts the steps from below zero to zero or above, one for each wave. Silence counts nothing,
// since zero is not below zero. The samples must reach as far as the second time.
int cyclesBetween(const Samples& samples, double from, double to) {
    int cycles = 0;
    for (std::size_t i = sampleCount(from) + 1; i < sampleCount(to); ++i) {
        cycles += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return cycles;
}

TEST_F(Recipes, ScoreGivesEachNoteItsPitchAndTime) {
    const auto recipes = read("instrument beep\n tone\n"
                              "phrase call\n | A4 - | . C#5+Bb3 |\n"
                              "sound tune for=9\n play beep at=1 step=1 swing=0.25 call A5\n");
    const auto hertz = [](double value) { return DoubleNear(value, 0.1); };
    // Steps last one second from 1, and odd steps start 0.25 late. The chord on step 3 starts at 1
    // + 3 + 0.25 = 4.25 and ends at 5; A5 on step 4 lasts until the late step 5, at 6.25.
    EXPECT_THAT(recipes.at(0).tracks.at(0).notes,
                testing::ElementsAre(
                    FieldsAre(1, 2, hertz(440), 1), FieldsAre(4.25, 0.75, hertz(554.4), 1),
                    FieldsAre(4.25, 0.75, hertz(233.1), 1), FieldsAre(5, 1.25, hertz(880), 1)));
}

TEST_F(Recipes, PitchFollowsItsCurve) {
    const Samples samples = render(read("sound s for=1\n tone pitch=200>200@0.3>800@0.6").at(0));
    // 0.2 seconds at 200 Hz make 40 waves, and at 800 Hz 160. The glide from 0.3 to 0.6 lies
    // outside both stretches.
    EXPECT_NEAR(cyclesBetween(samples, 0.1, 0.3), 40, 1);
    EXPECT_NEAR(cyclesBetween(samples, 0.7, 0.9), 160, 1);
}

TEST_F(Recipes, OnlyALoopCarriesItsTailRoundToTheStart) {
    const std::string rest = " s for=1\n tone at=0.8 for=0.4 pitch=500";
    // The tone runs from 0.8 to 1.2, which is 0.2 past the end: 0.2 x 500 = 100 waves at the start
    // of the loop, none in the sound.
    EXPECT_NEAR(cyclesBetween(render(read("loop" + rest).at(0)), 0, 0.5), 100, 1);
    EXPECT_EQ(cyclesBetween(render(read("sound" + rest).at(0)), 0, 0.5), 0);
}

TEST_F(Recipes, FaultsAreReportedWithFileAndLineAndLeaveNoIndex) {
    const std::pair<const char*, const char*> faults[] = {
        {" tone", "1: an indented line"},
        {"# comment\n\nsong s", "3: unknown keyword 'song'"},
        {"sound for=1", "1: 'sound' needs a name"},
        {"sound s", "1: 'sound' needs 'for'"},
        {"sound s for=1\n tone pich=3", "2: unknown setting 'pich'"},
        {"sound s for=1\n tone pitch 300", "2: unexpected 'pitch'"},
        {"sound s for=1\n tone pitch=300>high", "2: 'pitch' needs a number"},
        {"sound s for=1\n tone for=-1", "2: 'for' needs a number"},
        {"sound s for=1\n tone pitch=1@0.5>2@0.2", "2: the points of 'pitch' are out of order"},
        {"sound s for=1\n tone vibrato=5", "2: 'vibrato' needs a rate and a depth"},
        {"sound s for=1\n tone at=2", "2: this starts after the end"},
        {"sound s for=1\n play harp step=1 C4", "2: unknown instrument 'harp'"},
        {"sound s for=1\nloop s for=1", "2: there is already a sound 's'"},
        {"phrase p\n C4 H4", "2: 'H4' is neither a note nor a phrase"},
        {"phrase p\n | C4 . |\n | C4 . . |", "3: a bar of 3 steps among bars of 2"},
        {"sound s for=1\n tone gain=0", "1: 's' is silent"},
        {"sound s for=1 loudness=0\n tone pitch=400", "1: 's' would clip"},
    };
    for (const auto& [text, message] : faults) {
        SCOPED_TRACE(text);
        const auto make = [this, source = text] { writeLibrary(read(source), folder_.path()); };
        EXPECT_THAT(make, testing::ThrowsMessage<RecipeError>(
                              testing::HasSubstr(std::string("test.recipe:") + message)));
        EXPECT_FALSE(exists(folder_.path() / "index.json"));
    }
}

} // namespace
} // namespace pawkeep::synthesis
