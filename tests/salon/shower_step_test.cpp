/*
 * Checks the shower screens, where a held spray washes off bubbles, brings out water stains and
 * starts drips. The spray needs several held frames to come fully on, and hits count only from
 * then, so frame counts here include that warm-up. The bar's total comes from the bubbles present
 * when the step starts, which is why the tests place theirs beforehand. The last tests cover the
 * sound's lifetime and the spray's reach over the area that the sponge can lather.
 */
#include "salon/grooming_fixture.h"
#include "salon/steps/shower_step.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// A stage point used both for placing the bubble and for holding the pointer, so that the two
// meet.
constexpr Point kUnderTheSpray{640, 300};

/// The shower screen with one bubble where the spray will be.
GroomingScreen withOneBubble(TestGame& game, const Salon& salon) {
    return GroomingScreen(game, salon, SalonScreen::shower, [](MovieClip& main) {
        MovieClip& layer = main.child("blankMC");
        const Ref<Bubble> bubble = makeClip<Bubble>("Bubble");
        // The bubble's position is relative to its layer, so the stage point has to be converted
        // first.
        bubble->setPosition(layer.globalToLocal(kUnderTheSpray));
        layer.addChild(bubble);
    });
}

TEST(ShowerStep, WashesABubbleAwayInTenHitsOnceTheSprayIsFullyOn) {
    TestGame game;
    GroomingScreen screen = withOneBubble(game, salon2());
    Bubble& bubble = *screen.main().child("blankMC").childrenOf<Bubble>().front();
    // Washing takes the bubble off its layer. This reference keeps the object alive, because its
    // parent is still read afterwards.
    const Ref<DisplayObject> keptAfterItGoes = bubble.shared_from_this();
    const auto& bar = screen.bar();
    ASSERT_EQ(bar.total(), Bubble::WASH_TIME);
    game.move(kUnderTheSpray);
    game.press(kUnderTheSpray);
    std::vector<double> seen;
    // Ends when the bubble is gone; the limit of 30 frames keeps a wash that never finishes from
    // looping forever.
    for (int frame = 0; frame < 30 && bubble.parent() != nullptr; ++frame) {
        game.frames(1);
        // Leaves out the warm-up frames before the first hit and the frame in which the bubble
        // goes, so ten hits give nine samples.
        if (bubble.washTime > 0 && bubble.parent() != nullptr) {
            seen.push_back(bubble.alpha());
        }
    }
    constexpr double kNear = 1e-9;
    // Each hit takes 0.1 off down to a floor of 0.4, reached at the sixth. Hits seven to nine
    // change nothing to be seen, and the tenth removes the bubble.
    EXPECT_THAT(
        seen, ElementsAre(DoubleNear(0.9, kNear), DoubleNear(0.8, kNear), DoubleNear(0.7, kNear),
                          DoubleNear(0.6, kNear), DoubleNear(0.5, kNear), DoubleNear(0.4, kNear),
                          DoubleNear(0.4, kNear), DoubleNear(0.4, kNear), DoubleNear(0.4, kNear)));
    EXPECT_EQ(bubble.parent(), nullptr);
    EXPECT_EQ(bar.value(), bar.total());
    EXPECT_TRUE(screen.nextShown());
}

struct StainCase {
    const Salon& salon;
    int hits;
    double alpha;
};

// Salon 2 adds 0.05 for each hit, so 19 hits give 0.95 and 25 stop at 1, while salon 3 shows the
// stain in full at once.
TEST(ShowerStep, BringsOutAStainByEachSalonsHitsAndStartsADripAtItsFirstHit) {
    for (const StainCase& test : {StainCase{salon2(), 1, 0.05},
                                  {salon2(), 19, 0.95},
                                  {salon2(), 25, 1},
                                  {salon3(), 1, 1}}) {
        SCOPED_TRACE(std::to_string(test.salon.number) + ": " + std::to_string(test.hits));
        TestGame game;
        GroomingScreen screen(game, test.salon, SalonScreen::shower);
        Waterstain& stain = *screen.pet().childrenOf<Waterstain>().front();
        Drip& drip = *screen.pet().childrenOf<Drip>().front();
        // Puts the drip on the stain, so that the same spray reaches both.
        drip.setPosition(stain.position());
        // The spray is fully on in the tenth frame, which is the first hit.
        screen.hold(stain.localToGlobal({0, 0}), Shower::kSpraySteps - 1 + test.hits);
        EXPECT_NEAR(stain.alpha(), test.alpha, 1e-9);
        EXPECT_TRUE(stain.child("a.a").isPlaying());
        EXPECT_EQ(drip.alpha(), 1);
        // Those that the spray never reached stay unseen, for the towel to find.
        EXPECT_EQ(screen.pet().childrenOf<Waterstain>().back()->alpha(), 0);
    }
}

TEST(ShowerStep, WithNoBubblesNextShowsAtTheFirstHeldFrame) {
    TestGame game;
    GroomingScreen screen(game, salon3(), SalonScreen::shower);
    EXPECT_EQ(screen.bar().total(), 0);
    // A total of 0 is complete from the start, so one frame is enough although the spray is not
    // yet fully on.
    screen.hold({100, 700}, 1);
    EXPECT_TRUE(screen.nextShown());
}

TEST(ShowerStep, Salon3SoundsOnlyWhileHeldAndNeitherOutlivesTheStep) {
    for (const Salon* salon : {&salon2(), &salon3()}) {
        SCOPED_TRACE(salon->number);
        TestGame game;
        {
            GroomingScreen screen = withOneBubble(game, *salon);
            game.frames(1);
            // Salon 2 already sounds before the first press and goes on after the release; salon 3
            // follows the press.
            EXPECT_EQ(sounding(game, Shower::musicName), salon->number == 2);
            game.press(kUnderTheSpray);
            game.frames(1);
            EXPECT_TRUE(sounding(game, Shower::musicName));
            game.release(kUnderTheSpray);
            game.frames(1);
            EXPECT_EQ(sounding(game, Shower::musicName), salon->number == 2);
            // Pressed again so that the screen is destroyed while its sound is playing in either
            // salon.
            game.press(kUnderTheSpray);
            game.frames(1);
        } // left with the pointer held
        game.frames(1);
        EXPECT_FALSE(sounding(game, Shower::musicName));
    }
}

TEST(ShowerStep, TheSprayReachesEverySpotWhereTheSpongeCanLather) {
    for (const Salon* salon : {&salon2(), &salon3()}) {
        SCOPED_TRACE(salon->number);
        TestGame game;
        // The wash area is the sponge screen's; the shower screen's pet stands in the same place.
        GroomingScreen sponge(game, *salon, SalonScreen::sponge);
        const DisplayObject& washArea = sponge.pet().child<DisplayObject>("gr");
        const Rect box = washArea.stageBounds();
        std::vector<Point> lathered;
        for (double y = box.y; y < box.bottom(); y += 15) {
            for (double x = box.x; x < box.right(); x += 15) {
                // The bounding box also takes in corners outside the drawn shape, so each point of
                // the 15-unit grid is tested against the shape itself.
                if (washArea.hitTestPoint({x, y}, true)) {
                    lathered.push_back({x, y});
                }
            }
        }
        // Without enough points the loop below would pass while checking little or nothing.
        ASSERT_GT(lathered.size(), 100U);
        sponge.main().removeFromParent();
        GroomingScreen shower(game, *salon, SalonScreen::shower);
        const Shower& head = shower.main().child<Shower>("shower");
        for (const Point at : lathered) {
            game.move(at);
            // No frame runs after the move, so the reach is judged from where the pointer is now.
            ASSERT_TRUE(head.wash(at)) << at.x << "," << at.y;
        }
    }
}

} // namespace
} // namespace pawkeep::test
