/*
 * Plays the brushing step in both salons and checks the fall of the hairs it leaves on the pet.
 * Holding the brush over the pet's box adds one to the bar per frame, the count carries over from
 * press to press, and the next button appears at 50.
 */
#include "salon/grooming_fixture.h"
#include "salon/tools/pet_hair.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

TEST(BrushStep, FiftyHeldFramesOverThePetsBoxFillTheBarOverAnyNumberOfPresses) {
    for (const Salon* salon : {&salon2(), &salon3()}) {
        SCOPED_TRACE(salon->number);
        TestGame game;
        GroomingScreen screen(game, *salon, SalonScreen::brush);
        const Rect box = screen.pet().stageBounds();
        // A corner of the box, where no pet is drawn, counts as well.
        const Point corner{box.x + 4, box.y + 4};
        ASSERT_FALSE(screen.pet().hitTestPoint(corner, true));
        screen.hold(corner, 30);
        EXPECT_EQ(screen.bar().value(), 30);
        // Frames held away from the box neither add to the bar nor reset it, so the last press
        // needs only 20 more.
        screen.hold({20, 700}, 10); // off the pet
        EXPECT_EQ(screen.bar().value(), 30);
        EXPECT_FALSE(screen.nextShown());
        screen.hold(box.center(), 20);
        EXPECT_EQ(screen.bar().value(), 50);
        EXPECT_TRUE(screen.nextShown());
        EXPECT_FALSE(screen.pet().childrenOf<PetHair>().empty());
    }
}

TEST(PetHair, FallsAndLeavesThePetAtItsFloor) {
    TestGame game;
    Sprite& pet = game.stage().addChild(make<Sprite>());
    // The references keep the hairs alive after they leave the pet, so their parent and height can
    // still be read.
    const Ref<PetHair> low = makeClip<PetHair>("PetHair");
    const Ref<PetHair> high = makeClip<PetHair>("PetHair");
    // Close enough to the floor that a single frame of falling takes this hair past it, while the
    // other has the whole way to go.
    low->setY(422.1);
    pet.addChild(low);
    pet.addChild(high);
    game.frames(1);
    EXPECT_EQ(low->parent(), nullptr);
    ASSERT_EQ(high->parent(), &pet);
    ASSERT_TRUE(game.waitUntil([&] { return high->parent() == nullptr; }, 5000));
    // y grows downwards, so at the floor or below means greater or equal.
    EXPECT_GE(high->y(), PetHair::kFloor);
}

} // namespace
} // namespace pawkeep::test
