/*
 * Plays the dress-up screen by pointer in salons 2 and 3 and checks that the pet's clothes, the
 * kit panel and the choices kept in DataVo agree. Frame numbers tie the three together: frame 1 of
 * a dress part is bare, and an item named p2_3 puts category 2 on frame 3. Each test goes through
 * dressFrame() first, since it steps the salon there and sets the pointer the helpers read; items
 * can be dragged once openKitPanel() has brought the panel in.
 */
#include "salon/dress_panel.h"
#include "salon/pet_dress.h"
#include "salon/salon_main_clip.h"
#include "salon_fixture.h"
#include "support/sample_ads.h"
#include "webgame/data_vo.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// The parameter is the salon number, which also decides how items are named and whether the kit
// panel has to be moved before use.
class DressTest : public testing::TestWithParam<int> {
protected:
    /// Opens the salon and goes on to its dress frame.
    SalonMainClip& dressFrame() {
        // The 4 is the pet asked for; it shows up again as the pet clip's frame in the tests
        // below.
        SalonController& controller = openSalon(game, GetParam(), 4);
        // Steps count one behind frames, so with a dress frame of 12 the loop ends at step 11.
        while (controller.currentStep() + 1 < controller.salon().dressFrame()) {
            controller._nextGame();
        }
        game.wait(2000);
        salon = &controller.salon();
        // A cast to a reference throws when the main clip has another type, so a wrong screen ends
        // the test here.
        return dynamic_cast<SalonMainClip&>(mainOf(controller));
    }

    MovieClip& pet() { return game.root().child("cont_mc.bgClip.main.pet"); }
    DressPanel& panel() {
        return game.root().child<DressPanel>("cont_mc.bgClip.main.petDressController");
    }
    // Reads through salon, which is null until dressFrame() has run.
    int worn(int category) { return dressPart(pet(), *salon, category).currentFrame(); }
    Point petMiddle() { return pet().stageBounds().center(); }

    /// An item of the kit panel; salon 2's lie on its pages.
    DisplayObject& item(const std::string& name) {
        return panel().child<DisplayObject>(GetParam() == 2 ? "stepMC." + name : name);
    }

    /// Drags an item of the kit panel to a point, as a finger would.
    void dropItem(const std::string& name, Point to) { game.drag(game.reach(item(name)), to); }

    /// The kit panel of salon 3 stands beside the stage; bring it in to play it by pointer.
    void openKitPanel(int category) {
        MovieClip& button = game.root().child("cont_mc.bgClip.main.btn" + std::to_string(category));
        if (GetParam() == 3) {
            // Positions are in the parent's coordinates, so the stage point is converted first.
            panel().setPosition(panel().parent()->globalToLocal({640, 384}));
            button.setPosition(button.parent()->globalToLocal({80, 700}));
        }
        game.tap(button);
        game.wait(1500);
    }

    TestGame game;
    // Borrowed from the controller that dressFrame() opened; not owned here.
    const Salon* salon = nullptr;
};

TEST_P(DressTest, StartsBareWhateverAnEarlierVisitChose) {
    // DataVo is shared by the whole process, so choices from an earlier visit are planted before
    // the salon opens; frames 5, 7 and 9 would show if they were not reset.
    DataVo::getInstance().data = {{"p1", 5}, {"p2", 7}, {"p3", 9}};
    dressFrame();
    for (int category = 1; category <= 3; ++category) {
        EXPECT_EQ(worn(category), 1);
        EXPECT_EQ(DataVo::getInstance().data.at(partName(category)), 1);
    }
    EXPECT_EQ(pet().currentFrame(), 4);
}

TEST_P(DressTest, AnItemDroppedOnThePetIsWornAndMissingFromThePanel) {
    dressFrame();
    openKitPanel(2);
    ASSERT_TRUE(panel().visible());
    // The two salons offer different items. The frame is read from the name: substr(3) of "p2_3"
    // leaves "3".
    const std::string first = GetParam() == 2 ? "p2_2" : "p2_3";
    const std::string second = GetParam() == 2 ? "p2_4" : "p2_5";
    dropItem(first, petMiddle());
    EXPECT_EQ(worn(2), std::stoi(first.substr(3)));
    EXPECT_FALSE(item(first).visible());

    dropItem(second, petMiddle());
    EXPECT_EQ(worn(2), std::stoi(second.substr(3)));
    // A category wears one item at a time, so putting on the second hands the first back to the
    // panel.
    EXPECT_TRUE(item(first).visible());
    EXPECT_FALSE(item(second).visible());

    dropItem(first, {40, 740});
    EXPECT_EQ(worn(2), std::stoi(second.substr(3))) << "dropped beside the pet, nothing changes";
    EXPECT_TRUE(item(first).visible());
}

TEST_P(DressTest, AWornItemPulledOffThePetComesOffAndDroppedBackStays) {
    dressFrame();
    openKitPanel(3);
    const std::string garment = GetParam() == 2 ? "p3_2" : "p3_7";
    const int frame = std::stoi(garment.substr(3));
    dropItem(garment, petMiddle());
    ASSERT_EQ(worn(3), frame);

    MovieClip& part = dressPart(pet(), *salon, 3);
    // Let go over the pet, the garment stays on; only the next drag, which ends away from the pet,
    // takes it off.
    game.drag(game.reach(part), petMiddle());
    EXPECT_EQ(worn(3), frame);
    game.drag(game.reach(part), {40, 740});
    EXPECT_EQ(worn(3), 1);
    // Taking a garment off stores the bare frame 1 and keeps the key; at() would throw if the key
    // were gone.
    EXPECT_EQ(DataVo::getInstance().data.at("p3"), 1);
    EXPECT_TRUE(item(garment).visible());
}

TEST_P(DressTest, TheShowWearsWhatThePetWoreThroughEitherWardrobe) {
    SalonMainClip& main = dressFrame();
    game.tap(main.child("panel.panel.c1"));
    game.wait(1200);
    MovieClip& page = main.child("panel1.panel1");
    ASSERT_EQ(page.currentFrame(), 1);
    game.tap(page.child("c3"));
    EXPECT_EQ(worn(1), 4) << "item 3 is on frame 4";
    EXPECT_TRUE(main.child("btnShow").visible());

    openKitPanel(3);
    const std::string garment = GetParam() == 2 ? "p3_2" : "p3_7";
    dropItem(garment, petMiddle());
    EXPECT_EQ(worn(1), 4) << "the kit keeps the strip's hat";
    EXPECT_EQ(worn(3), std::stoi(garment.substr(3)));

    game.tap(main.child("btnShow"));
    game.wait(200);
    ASSERT_EQ(main.currentFrame(), salon->finalFrame());
    const MovieClip& shown = main.child("stepMC.pet");
    EXPECT_EQ(dressPart(shown, *salon, 1).currentFrame(), 1) << "the outfit comes after a second";
    game.wait(1000);
    EXPECT_EQ(dressPart(shown, *salon, 1).currentFrame(), 4);
    EXPECT_EQ(dressPart(shown, *salon, 3).currentFrame(), std::stoi(garment.substr(3)));
    EXPECT_EQ(shown.currentFrame(), 4);
}

INSTANTIATE_TEST_SUITE_P(BothSalons, DressTest, testing::Values(2, 3));

// A fixture of its own lets these tests run for salon 2 alone. It inherits the helpers, but not
// the tests registered on DressTest.
class PinkDressTest : public DressTest {};

TEST_P(PinkDressTest, TheButtonsMakeWayForThePanelAndComeBackBigger) {
    SalonMainClip& main = dressFrame();
    EXPECT_FALSE(panel().visible());
    openKitPanel(1);
    for (int category = 1; category <= 3; ++category) {
        EXPECT_FALSE(main.child("btn" + std::to_string(category)).visible());
    }
    EXPECT_TRUE(panel().isShown());
    EXPECT_NEAR(panel().scaleX(), 1, 1e-6);

    game.tap(panel().child("btnRight"));
    EXPECT_EQ(panel().child("stepMC").currentFrame(), 2);
    // From page 2 the first tap goes back to page 1 and the second wraps round to the last page.
    game.tap(panel().child("btnLeft"));
    game.tap(panel().child("btnLeft"));
    EXPECT_EQ(panel().child("stepMC").currentFrame(), panel().child("stepMC").totalFrames());

    PlayCounter pops("pop");
    game.tap(panel().child("btnClose"));
    // The counter notices a play only when look() finds a new channel, so it has to look after
    // every single frame or pops close together would merge.
    for (int frame = 0; frame < 60; ++frame) {
        game.frames(1);
        pops.look();
    }
    EXPECT_FALSE(panel().visible());
    for (int category = 1; category <= 3; ++category) {
        const MovieClip& button = main.child("btn" + std::to_string(category));
        EXPECT_TRUE(button.visible());
        EXPECT_NEAR(button.scaleX(), 1.13, 1e-6);
    }
    EXPECT_GE(pops.plays(), 2) << "one as the panel goes, and more as the buttons come";
}

INSTANTIATE_TEST_SUITE_P(Salon2, PinkDressTest, testing::Values(2));

} // namespace
} // namespace pawkeep::test
