#include "salon/grooming_fixture.h"
#include "salon/tools/bubbles.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

std::vector<MovieClip*> dirtOf(const GroomingScreen& screen) {
    return screen.main().child("petHead.toothDirt").childrenOf<MovieClip>();
}

int scrubbed(const GroomingScreen& screen) {
    return static_cast<int>(std::ranges::count_if(
        dirtOf(screen), [](const MovieClip* spot) { return spot->alpha() <= 0; }));
}

TEST(TeethStep, AfterABriskStrokeHoldingStillScrubsOnceMoreWhileTheFoamKeepsGrowing) {
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::teeth, [](MovieClip& main) {
        Sprite& dirt = main.child("petHead.toothDirt");
        keepOnly<MovieClip>(dirt, 2);
        dirt.childrenOf<MovieClip>()[1]->setX(1000); // one to keep the step going
    });
    const MovieClip& spot = *dirtOf(screen).front();
    const Point on = spot.localToGlobal({0, 0});
    game.move(on - Point{30, 0});
    game.press(on - Point{30, 0});
    game.frames(1);
    game.move(on); // brisk: 30 in one frame
    game.frames(1);
    EXPECT_EQ(scrubbed(screen), 0);
    game.frames(2);
    EXPECT_EQ(scrubbed(screen), 1);
    EXPECT_EQ(screen.bar().value(), 1);
    game.frames(30);
    game.release(on);
    game.frames(1);
    EXPECT_EQ(scrubbed(screen), 1);
    EXPECT_GT(screen.main().child("petHead").childrenOf<FoamBubble>().size(), 30U);
}

TEST(TeethStep, OneScrubClearsEverySpotUnderItAndASpotCleanFromTheStartNeverCounts) {
    for (const Salon* salon : {&salon2(), &salon3()}) {
        SCOPED_TRACE(salon->number);
        TestGame game;
        GroomingScreen screen(game, *salon, SalonScreen::teeth, [](MovieClip& main) {
            const std::vector<MovieClip*> dirt =
                main.child("petHead.toothDirt").childrenOf<MovieClip>();
            for (std::size_t index = 1; index < dirt.size(); ++index) {
                dirt[index]->setPosition(dirt[0]->position());
            }
            dirt.back()->setAlpha(0);
        });
        const std::size_t spots = dirtOf(screen).size();
        EXPECT_EQ(screen.bar().total(), static_cast<int>(spots));
        const Point on = dirtOf(screen).front()->localToGlobal({0, 0});
        game.move(on - Point{30, 0});
        game.press(on - Point{30, 0});
        game.frames(1);
        for (int stroke = 0; stroke < 3; ++stroke) {
            game.move(on + Point{stroke % 2 == 0 ? 15.0 : -15.0, 0});
            game.frames(1);
        }
        EXPECT_EQ(screen.bar().value(), static_cast<int>(spots) - 1);
        EXPECT_TRUE(screen.nextShown());
    }
}

// A child's stroke along a row of teeth scrubs every spot that the brush's head passes over,
// though a scrub comes only every third frame: a quick one, and a slow one that covers less than
// the brisk distance in any one frame (200 a second, a slow hand on a full screen). A crawl
// scrubs nothing past the brush's first jump from where it stood.
TEST(TeethStep, AStrokeAlongARowScrubsEverySpotTheHeadPassesOverUnlessItCrawls) {
    struct Stroke {
        double perFrame;
        bool scrubs;
    };
    for (const Salon* salon : {&salon2(), &salon3()}) {
        for (const Stroke stroke : {Stroke{30, true}, Stroke{7, true}, Stroke{2, false}}) {
            SCOPED_TRACE(testing::Message()
                         << "salon " << salon->number << ", " << stroke.perFrame << " a frame");
            TestGame game;
            GroomingScreen screen(game, *salon, SalonScreen::teeth);
            // The upper row: the spots that lie as high as the first one.
            std::vector<MovieClip*> row;
            const double rowY = dirtOf(screen).front()->stageBounds().center().y;
            for (MovieClip* spot : dirtOf(screen)) {
                if (std::abs(spot->stageBounds().center().y - rowY) < 20) {
                    row.push_back(spot);
                }
            }
            ASSERT_GE(row.size(), 4U);
            const double from = row.front()->stageBounds().x - 40;
            const double to = row.back()->stageBounds().right() + 40;
            game.move({from, rowY});
            game.press({from, rowY});
            for (double x = from; x <= to; x += stroke.perFrame) {
                game.move({x, rowY});
                game.frames(1);
            }
            game.release({to, rowY});
            if (stroke.scrubs) {
                for (const MovieClip* spot : row) {
                    EXPECT_LE(spot->alpha(), 0) << "a spot at " << spot->stageBounds().center().x;
                }
            } else {
                EXPECT_LE(std::ranges::count_if(
                              row, [](const MovieClip* spot) { return spot->alpha() <= 0; }),
                          1);
            }
        }
    }
}

} // namespace
} // namespace pawkeep::test
