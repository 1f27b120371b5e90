/*
 * Tests fly swatting from the parts up: where a lone fly lands, what one swing of the swatter
 * strikes, and then the whole step in both salons. Flies hop by tween and rest between hops, and a
 * swing strikes some frames after it starts, so the tests run frames between an action and its
 * check. The swatter and its user share one list of flies, from which struck ones are removed.
 */
#include "runtime/display/shape.h"
#include "runtime/motion/tweens.h"
#include "salon/grooming_fixture.h"
#include "salon/salon_fixture.h"
#include "salon/steps/fly_step.h"
#include "salon/tools/beat.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"
#include "support/test_game.h"
#include "webgame/music_controller.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// The parent keeps the fly alive after the local Ref is gone, so the returned reference is good
// for as long as the fly stays its child.
HouseFly& addFly(Sprite& parent, Point at) {
    const Ref<HouseFly> fly = makeClip<HouseFly>("HouseFly");
    fly->setPosition(at);
    return parent.addChild(fly);
}

TEST(HouseFly, LandsStrictlyInsideItsAreaAndNeverOnABlock) {
    TestGame game;
    Sprite& main = game.stage().addChild(make<Sprite>());
    // Moved off the origin so that the parent's coordinates, in which area and landings are given,
    // differ from the stage's.
    main.setPosition(640, 160);
    // The block covers the right half of the area, where the fly must never come down.
    Shape& block = main.addChild(make<Shape>(Rect{0, 0, 400, 220}, Color::rgb(0x000000)));
    HouseFly& fly = addFly(main, {-150, 110});
    // x runs from -400 to 400 and the block covers 0 to 400, so a valid landing has a negative x.
    const Rect area{-400, 0, 800, 220};
    fly.setArea(area);
    fly.addBlockList({&block});
    // Each search starts from the landing before it, so 300 rounds try the choice from many places
    // and not just from the first.
    for (int hop = 0; hop < 300; ++hop) {
        const std::optional<Point> landing = fly.findLanding();
        ASSERT_TRUE(landing);
        EXPECT_GT(landing->x, area.x);
        EXPECT_LT(landing->x, 0);
        EXPECT_GT(landing->y, area.y);
        EXPECT_LT(landing->y, area.bottom());
        fly.setPosition(*landing);
    }
}

TEST(HouseFly, WaitsWhereItIsWhenNoLandingIsFoundAndStopsForGoodWhenSwatted) {
    TestGame game;
    HouseFly& fly = addFly(game.stage(), {600, 300});
    fly.setArea({550, 250, 100, 100}); // every hop is longer than the area is wide
    fly.start();
    game.wait(2000);
    EXPECT_EQ(fly.position(), (Point{600, 300}));

    // No new start() here: the waiting fly has to keep trying by itself and set off once the area
    // has room for a hop.
    fly.setArea({0, 0, 1280, 768});
    game.frames(30);
    ASSERT_NE(fly.position(), (Point{600, 300}));
    fly.start();
    game.frames(5); // in mid-hop
    fly.dispose();
    // Read straight after dispose(), in the middle of the hop; a tween left running would carry
    // the fly on during the next three seconds.
    const Point swatted = fly.position();
    game.wait(3000);
    EXPECT_EQ(fly.position(), swatted);
    EXPECT_EQ(fly.currentFrame(), 2);
}

TEST(Beat, OneSwingSwatsEveryFlyUnderItsFaceOnceAndARestartedSwingStrikesOnce) {
    TestGame game;
    Beat& beat = game.stage().addChild(makeClip<Beat>("Beat"));
    beat.setPosition(400, 300);
    auto flies = std::make_shared<FlyList>();
    // Two flies lie within 10 units of the swatter on either side, the third far out of its reach.
    for (const Point at : {Point{390, 310}, Point{410, 290}, Point{900, 600}}) {
        flies->push_back(addFly(game.stage(), at));
    }
    beat.setHouseFly(flies);
    int changes = 0;
    Owner listener;
    beat.addEventListener(Beat::CHANGE, &listener, [&] { ++changes; });

    beat.startSkill();
    game.frames(1);
    beat.startSkill(); // before the first swing struck
    game.frames(1);
    EXPECT_EQ(changes, 0);
    game.frames(beat.totalFrames());
    // One CHANGE for each fly struck, not one for each swing.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(flies->size(), 1U);
    EXPECT_EQ(beat.currentFrame(), 1);
    EXPECT_FALSE(beat.isPlaying());

    beat.startSkill();
    // The swing plays through again but only the distant fly is left, so the count stays at 2.
    game.frames(beat.totalFrames());
    EXPECT_EQ(changes, 2);
}

TEST(FlyStep, EveryFlySwattedFillsTheBarAndThenTheSwatterIsPutAway) {
    for (const auto& [salon, flies] : {std::pair{&salon2(), 7}, {&salon3(), 5}}) {
        SCOPED_TRACE(salon->number);
        TestGame game;
        GroomingScreen screen(game, *salon, SalonScreen::swatFlies);
        EXPECT_EQ(screen.bar().total(), flies);
        const auto& beat = screen.main().child<Beat>("beat");
        for (HouseFly* fly : screen.main().childrenOf<HouseFly>()) {
            // It may hop away before the swatter strikes.
            ASSERT_TRUE(game.waitUntil(
                [&] {
                    // The condition does the playing: it taps where the fly is now, gives the
                    // swing three frames to strike, and is asked again until the fly is hit or
                    // 20000 ms have passed.
                    game.tap(fly->localToGlobal({0, 0}));
                    game.frames(3);
                    return fly->swatted();
                },
                20000));
        }
        EXPECT_EQ(screen.bar().value(), flies);
        EXPECT_TRUE(screen.nextShown());
        EXPECT_FALSE(beat.visible());
        PlayCounter swing(FlyStep::kSwingSound);
        // With every fly gone, a tap must neither sound a swing nor move the swatter off its first
        // frame.
        game.tap({640, 400});
        swing.look();
        EXPECT_EQ(swing.plays(), 0);
        EXPECT_EQ(beat.currentFrame(), 1);
    }
}

TEST(FlyStep, TheGardenFliesNeverLandOnTheTreeTheFlowersOrTheBirdhouse) {
    TestGame game;
    GroomingScreen screen(game, salon3(), SalonScreen::swatFlies);
    std::vector<const DisplayObject*> blocks;
    for (const char* block : {"b2", "b3", "b4"}) {
        blocks.push_back(&screen.main().child<DisplayObject>(block));
    }
    const std::vector<HouseFly*> flies = screen.main().childrenOf<HouseFly>();
    int landings = 0;
    for (int frame = 0; frame < 900; ++frame) {
        game.frames(1);
        for (const HouseFly* fly : flies) {
            // A fly in mid-hop may cross a block, so only resting flies are tested. A fly is
            // counted again on every frame it rests; the count just proves that the check below
            // ran at all.
            if (!isTweening(*fly)) {
                ++landings;
                for (const DisplayObject* block : blocks) {
                    ASSERT_FALSE(block->hitTestPoint(fly->localToGlobal({0, 0}), true));
                }
            }
        }
    }
    EXPECT_GT(landings, 0);
}

// Wherever the pointer rests, a tap on it from an earlier screen included, the swatter stands
// wholly on the stage and leaves the corner buttons free, yet its face still reaches every fly.
// Next shows only once the swatter is put away.
TEST(FlyStep, TheSwatterStaysOnTheStageAndOffTheCornerButtonsWhileReachingEveryFly) {
    for (const Salon* salon : {&salon2(), &salon3()}) {
        SCOPED_TRACE(salon->number);
        TestGame game;
        // The whole game is opened here, and not a lone step, because the sound button hangs on
        // the root and the corner buttons have to be in their real places.
        SalonController& controller = openSalon(game, salon->number, 1);
        MovieClip& main = mainOf(controller);
        const auto& beat = main.child<Beat>("beat");
        std::vector<std::pair<std::string, Rect>> corners;
        for (const char* name : {"btnExit", "btnMoreGame", "btnNext"}) {
            // A button that is absent or hidden is left out, so Next does not count while it is
            // still hidden.
            if (const auto* button = main.find<DisplayObject>(name); button && button->visible()) {
                corners.emplace_back(name, button->stageBounds());
            }
        }
        corners.emplace_back("btnSound",
                             game.root().child<DisplayObject>("btnSound").stageBounds());
        // The stage's corners and centre, and below them the middle of each corner button: places
        // where a swatter simply centred on the pointer would leave the stage or cover a button.
        std::vector<Point> rests{{0, 0},
                                 {Stage::kWidth, 0},
                                 {0, Stage::kHeight},
                                 {Stage::kWidth, Stage::kHeight},
                                 {640, 384}};
        for (const auto& [name, corner] : corners) {
            rests.push_back(corner.center());
        }
        for (const Point rest : rests) {
            SCOPED_TRACE(testing::Message() << "pointer at " << rest.x << "," << rest.y);
            game.move(rest);
            game.frames(2);
            const Rect swatter = beat.stageBounds();
            EXPECT_GE(swatter.x, 0);
            EXPECT_GE(swatter.y, 0);
            EXPECT_LE(swatter.right(), Stage::kWidth);
            EXPECT_LE(swatter.bottom(), Stage::kHeight);
            for (const auto& [name, corner] : corners) {
                EXPECT_FALSE(swatter.intersects(corner)) << "over " << name;
            }
        }
        // Landings lie strictly inside this area, so its four corners are farther out than a fly
        // can come down. They are in the main clip's coordinates and are converted before the
        // pointer goes there.
        const Rect area = salon->grooming.flies.area;
        for (const Point landing : {Point{area.x, area.y},
                                    {area.right(), area.y},
                                    {area.x, area.bottom()},
                                    {area.right(), area.bottom()}}) {
            const Point fly = main.localToGlobal(landing);
            game.move(fly);
            game.frames(2);
            EXPECT_TRUE(beat.child<DisplayObject>("gr").stageBounds().contains(fly))
                << "a fly at " << landing.x << "," << landing.y;
        }
    }
}

} // namespace
} // namespace pawkeep::test
