/*
 * Checks the nail screens: a clipper follows the pointer beside the paw and trims a nail that its
 * blade touches while the pointer is held. The first test searches for a usable pointer position
 * for each nail of every pet and trims them one by one. The second checks that the clipper is kept
 * at the paw's edge when the pointer goes inside.
 */
#include "salon/grooming_fixture.h"
#include "salon/tools/pet_marks.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// Where the clipper reaches the nail with the pointer off the paw, or none.
std::optional<Point> reachingPoint(TestGame& game, const MovieClip& paw, const PetNail& nail) {
    const auto& zone = paw.child<DisplayObject>("zonePaw");
    const auto& blade = paw.child<DisplayObject>("clip4");
    // Tries up to 6 x 3 = 18 points in the nail's own coordinates, nearest first: 60 to 160 away
    // in steps of 20, each straight on and 30 to either side.
    for (double along = 60; along <= 160; along += 20) {
        for (const double aside : {0.0, -30.0, 30.0}) {
            const Point at = nail.localToGlobal({aside, -along});
            if (zone.hitTestPoint(at, true)) {
                continue;
            }
            // The pointer stays at the point that is returned, so the clipper already touches the
            // nail when the caller presses.
            game.move(at);
            game.frames(2); // the clipper moves on every second frame
            if (blade.hitTestObject(nail)) {
                return at;
            }
        }
    }
    return std::nullopt;
}

TEST(NailStep, EveryNailOfEveryPawIsTrimmedFromOffThePawOneAFrame) {
    for (const Salon* salon : {&salon2(), &salon3()}) {
        for (int pet = 1; pet <= salon->pets; ++pet) {
            SCOPED_TRACE("salon " + std::to_string(salon->number) + ", pet " + std::to_string(pet));
            TestGame game;
            GroomingScreen screen(game, *salon, SalonScreen::nails, {}, pet);
            const MovieClip& paw = screen.main().child("petPaw");
            const std::vector<PetNail*> nails = paw.childrenOf<PetNail>();
            ASSERT_EQ(nails.size(), 4U);
            for (const PetNail* nail : nails) {
                // Still on frame 1, so trimming the nails before it has not touched this one.
                ASSERT_EQ(nail->currentFrame(), 1);
                const std::optional<Point> at = reachingPoint(game, paw, *nail);
                ASSERT_TRUE(at) << "a nail at " << nail->x() << "," << nail->y();
                EXPECT_FALSE(screen.nextShown());
                screen.hold(*at, 1);
                EXPECT_EQ(nail->currentFrame(), 2);
            }
            EXPECT_TRUE(screen.nextShown());
        }
    }
}

TEST(NailStep, PushesTheClipperOutOfThePawOnTheSideOnWhichItStands) {
    TestGame game;
    GroomingScreen screen(game, salon3(), SalonScreen::nails);
    const MovieClip& paw = screen.main().child("petPaw");
    const auto& zone = paw.child<DisplayObject>("zonePaw");
    const MovieClip& clipper = paw.child("clip1");
    const Point palm = paw.localToGlobal({0, 0});
    for (const double side : {1.0, -1.0}) {
        game.move(paw.localToGlobal({side * 400, 0}));
        game.frames(2);
        EXPECT_EQ(clipper.scaleX(), side);
        // Comes in from the side being tested and ends on the paw's origin, where the clipper
        // would cover the paw if it simply followed.
        game.glide(paw.localToGlobal({side * 400, 0}), palm, 10);
        game.frames(2);
        EXPECT_FALSE(zone.hitTestPoint(clipper.localToGlobal({0, 0}), true));
        // Five units nearer the middle is already inside the zone, so the clipper stands at the
        // edge and not merely somewhere outside.
        EXPECT_TRUE(
            zone.hitTestPoint(paw.localToGlobal(clipper.position() - Point{side * 5, 0}), true));
        EXPECT_NEAR(clipper.y(), 0, 1e-6);
        EXPECT_EQ(clipper.scaleX(), side);
    }
}

} // namespace
} // namespace pawkeep::test
