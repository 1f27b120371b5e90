/*
 * Plays the towel frame of the grooming screen and checks when its bar fills and Next shows. The
 * first test runs a table of salons and stain counts, wiping spread-out stains one by one. The
 * second piles all stains onto one point and wipes them in a single hold. In both, a callback
 * rearranges the pet for the screen, and the test then moves the towel with hold and reads the
 * bar, Next and the pet's remaining children.
 */
#include "salon/grooming_fixture.h"
#include "salon/tools/water_marks.h"
#include "steps2/salon2.h"
#include "steps3/salon3.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

struct Wiping {
    const Salon& salon;
    std::size_t stains;
    // Salon 2 counts all its stains (3 give 3), salon 3 all but one (5 give 4), so a single stain
    // there gives 0 and Next shows without a wipe.
    int total;
    /// Wipes, one stain at a time, before Next shows.
    int wipesToNext;
};

TEST(TowelStep, FillsTheBarAndShowsNextByEachSalonsCountOfTheStains) {
    for (const Wiping& test : {Wiping{salon2(), 3, 3, 3},
                               {salon3(), 1, 0, 0},
                               {salon3(), 5, 4, 4},
                               {salon3(), 9, 8, 8}}) {
        SCOPED_TRACE(std::to_string(test.salon.number) + ": " + std::to_string(test.stains));
        TestGame game;
        GroomingScreen screen(game, test.salon, SalonScreen::towel, [&](MovieClip& main) {
            Sprite& pet = main.child("pet");
            keepOnly<Waterstain>(pet, test.stains);
            keepOnly<Drip>(pet, 0);
            // Far apart, so that the towel wipes one at a time. Those that the shower never
            // reached are unseen, and still to be wiped.
            const std::vector<Waterstain*> stains = pet.childrenOf<Waterstain>();
            for (std::size_t index = 0; index < stains.size(); ++index) {
                // Five to a row, 250 apart: index 7 is in column 2 of the second row, at x = -500
                // + 2 * 250 = 0 and y = 100.
                stains[index]->setPosition(-500 + static_cast<double>(index % 5) * 250,
                                           index < 5 ? -300 : 100);
                stains[index]->setAlpha(0);
            }
        });
        EXPECT_EQ(screen.bar().total(), test.total);
        screen.hold({100, 700}, 1); // away from the stains
        int wipes = 0;
        for (Waterstain* stain : screen.pet().childrenOf<Waterstain>()) {
            // Asked before each wipe, so that stains beyond the needed count stay untouched: with
            // 5 stains in salon 3, the fifth pass ends the loop at 4 wipes.
            if (screen.nextShown()) {
                break;
            }
            screen.hold(stain->localToGlobal({0, 0}), 1);
            wipes += stain->alpha() <= 0 ? 1 : 0;
        }
        EXPECT_TRUE(screen.nextShown());
        EXPECT_EQ(wipes, test.wipesToNext);
    }
}

TEST(TowelStep, WipesEveryStainUnderItsInnerCircleAtOnceAndTakesOffTheDripsItTouches) {
    TestGame game;
    GroomingScreen screen(game, salon2(), SalonScreen::towel, [](MovieClip& main) {
        Sprite& pet = main.child("pet");
        for (Waterstain* stain : pet.childrenOf<Waterstain>()) {
            stain->setPosition(0, 0);
            stain->setAlpha(1);
        }
    });
    const std::size_t drips = screen.pet().childrenOf<Drip>().size();
    ASSERT_GT(drips, 1U);
    Drip& drip = *screen.pet().childrenOf<Drip>().front();
    // Wiping takes the drip out of the pet's children; this reference keeps it alive for the
    // parent check at the end.
    const Ref<DisplayObject> keptAfterItGoes = drip.shared_from_this();
    // Taken while the drip still hangs on the pet, since its place on the stage depends on its
    // parents.
    const Point onDrip = drip.localToGlobal({0, 0});
    const Point middle = screen.pet().localToGlobal({0, 0});
    screen.hold(middle, 1);
    const auto& bar = screen.bar();
    EXPECT_EQ(bar.value(), bar.total());
    EXPECT_TRUE(screen.nextShown());
    EXPECT_LT(screen.pet().childrenOf<Drip>().size(), drips);
    // The first hold may have taken off other drips than this one, so the towel now goes to where
    // this one was.
    screen.hold(onDrip, 1);
    EXPECT_EQ(drip.parent(), nullptr);
}

} // namespace
} // namespace pawkeep::test
