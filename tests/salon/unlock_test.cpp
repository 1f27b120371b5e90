#include "runtime/display/stage.h"
#include "runtime/storage/store.h"
#include "salon_fixture.h"
#include "support/sample_ads.h"
#include "support/temporary_folder.h"
#include "webgame/game_host.h"
#include "webgame/item_menu.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// The looks of a page's items: f for free, l for locked.
std::string looks(const MovieClip& page, int items) {
    std::string seen;
    for (int item = 1; item <= items; ++item) {
        seen += page.child("c" + std::to_string(item)).currentFrame() == 1 ? 'f' : 'l';
    }
    return seen;
}

struct Wardrobe {
    int salon, items;
    const char* prefix;
};

class UnlockTest : public testing::TestWithParam<Wardrobe> {
protected:
    /// From the launch to the strip's page of that category on the dress frame.
    MovieClip& openPage(TestGame& game, int category) {
        SalonController& controller = openSalon(game, GetParam().salon, 2);
        while (controller.currentStep() + 1 < controller.salon().dressFrame()) {
            controller._nextGame();
        }
        game.wait(2000);
        main = &mainOf(controller);
        showPage(game, category);
        return main->child("panel1.panel1");
    }

    void showPage(TestGame& game, int category) {
        game.tap(main->child("panel.panel.c" + std::to_string(category)));
        game.wait(1200);
    }

    int flag(int category) {
        return gameHost().sharedObj().getInt(GetParam().prefix + std::to_string(category)).value();
    }

    TemporaryFolder folder;
    MovieClip* main = nullptr;
};

std::string alternate(int items) {
    std::string expected;
    for (int item = 1; item <= items; ++item) {
        expected += item % 2 == 0 ? 'l' : 'f';
    }
    return expected;
}

TEST_P(UnlockTest, ARewardFreesOneCategoryForGood) {
    const Wardrobe wardrobe = GetParam();
    {
        TestGame game({.dataFolder = folder.path()});
        MovieClip& page = openPage(game, 2);
        EXPECT_EQ(looks(page, wardrobe.items), alternate(wardrobe.items));
        game.tap(page.child("c2"));
        ASSERT_TRUE(watchRewardedAd(game));
        EXPECT_EQ(flag(2), 1);
        EXPECT_EQ(flag(1), 0);
        EXPECT_EQ(looks(page, wardrobe.items), std::string(wardrobe.items, 'f'));
        EXPECT_EQ(page.child("c2").currentFrame(), 1) << "the tapped item is not put on";

        showPage(game, 1);
        EXPECT_EQ(looks(page, wardrobe.items), alternate(wardrobe.items));
        const std::string otherSalon = wardrobe.salon == 2 ? "recipe3item2" : "recipe2item2";
        EXPECT_EQ(gameHost().sharedObj().getInt(otherSalon), 0);
    }
    TestGame game({.dataFolder = folder.path()});
    MovieClip& page = openPage(game, 2);
    EXPECT_EQ(looks(page, wardrobe.items), std::string(wardrobe.items, 'f'));
}

TEST_P(UnlockTest, AFailedOrEarlyClosedAdvertisementFreesNothing) {
    TestGame game({.dataFolder = folder.path()});
    MovieClip& page = openPage(game, 3);
    game.setNetwork(false);
    game.tap(page.child("c4"));
    game.wait(3000);
    EXPECT_EQ(flag(3), 0);
    clearTheWay(game);
    game.setNetwork(true);
    game.wait(3000);

    game.tap(page.child("c4"));
    ASSERT_TRUE(game.waitUntil([&] { return game.seen("standin") != nullptr; }, 5000));
    game.tap("close");
    game.wait(500);
    EXPECT_EQ(flag(3), 0);
    EXPECT_EQ(looks(page, GetParam().items), alternate(GetParam().items));
}

TEST_P(UnlockTest, AnswersEveryTapOnAPadlockThatNoAdvertisementCanOpenWithAShakeAndASound) {
    const std::pair<const char*, Options> cases[] = {{"no ads", {.noAds = true}},
                                                     {"offline", {.offline = true}}};
    for (const auto& [what, options] : cases) {
        SCOPED_TRACE(what);
        TestGame game(options);
        MovieClip& page = openPage(game, 2);
        // The page draws its items anew after every release on it.
        const auto lock = [&] { return page.child("c2.lock").currentFrame(); };
        // Offline a video may play once the network is back; without ads none ever will.
        const auto promisesVideo = [&] { return page.child("c2.lock.swing.video").visible(); };
        EXPECT_EQ(promisesVideo(), !options.noAds);
        for (int tap = 1; tap <= 2; ++tap) {
            game.tap(page.child("c2"));
            EXPECT_GT(lock(), 1) << tap;
            EXPECT_THAT(game.runtime().sounds().sounding(), testing::Contains("padlock")) << tap;
            game.wait(200);
            EXPECT_GT(lock(), 1) << "it shakes on after the page is drawn again";
            game.wait(800);
            EXPECT_EQ(lock(), 1) << "it comes to rest";
            EXPECT_EQ(promisesVideo(), !options.noAds) << "also on the page drawn again";
            EXPECT_EQ(game.seen("standin"), nullptr) << "no advertisement";
            EXPECT_EQ(flag(2), 0);
            // Offline, the no-network dialog follows.
            if (game.seen("okBtn") != nullptr) {
                game.tap("okBtn");
            }
        }
    }
}

// Offline the first tap brings the no-network dialog, which must leave every padlock in sight
// within reach: each further tap shakes its own padlock with a sound.
TEST_P(UnlockTest, OfflineTheNoNetworkDialogHidesNoPadlock) {
    TestGame game({.offline = true});
    MovieClip& page = openPage(game, 2);
    game.tap(page.child("c2"));
    game.wait(1000);
    ASSERT_NE(game.seen("noNetwork"), nullptr);
    // The rows beside the dialog; those further down lie under the panel's edge.
    const double lowest = game.seen("noNetwork")->stageBounds().bottom();
    int tapped = 0;
    for (int item = 2; item <= GetParam().items; item += 2) {
        const std::string name = "c" + std::to_string(item);
        const Rect bounds = page.child(name).stageBounds();
        if (bounds.bottom() > lowest) {
            continue;
        }
        SCOPED_TRACE(name);
        EXPECT_FALSE(game.seen("noNetwork")->stageBounds().intersects(bounds));
        game.tap(page.child(name));
        EXPECT_GT(page.child(name + ".lock").currentFrame(), 1);
        EXPECT_THAT(game.runtime().sounds().sounding(), testing::Contains("padlock"));
        game.wait(1000);
        ++tapped;
    }
    EXPECT_GE(tapped, 3);
}

// The player may tap a locked item while its page slides away for the next category.
TEST_P(UnlockTest, ARewardFreesTheCategoryOfTheTappedItem) {
    TestGame game({.dataFolder = folder.path()});
    MovieClip& page = openPage(game, 2);
    game.tap(main->child("panel.panel.c3"));
    // The finger follows the item as it slides.
    const MovieClip& locked = page.child("c2");
    game.press(game.reach(locked));
    game.frames(1);
    game.release(game.reach(locked));
    ASSERT_TRUE(watchRewardedAd(game));
    game.wait(1200);
    EXPECT_EQ(flag(2), 1);
    EXPECT_EQ(flag(3), 0);
    ASSERT_EQ(page.currentFrame(), 3);
    EXPECT_EQ(looks(page, GetParam().items), alternate(GetParam().items));
}

// Until a category is chosen, the page shows a picture of each with an arrow to its button: the
// picture, also in its middle where its drawing may be open (the earmuffs), and its arrow open
// that category too.
TEST_P(UnlockTest, ThePicturesOfTheWaitingPageOpenTheirCategories) {
    struct Tap {
        int category;
        bool onArrow;
    };
    for (const Tap tap : {Tap{1, false}, Tap{2, false}, Tap{3, false}, Tap{2, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "category " << tap.category << (tap.onArrow ? ", arrow" : ", picture"));
        TestGame game;
        SalonController& controller = openSalon(game, GetParam().salon, 2);
        while (controller.currentStep() + 1 < controller.salon().dressFrame()) {
            controller._nextGame();
        }
        game.wait(2000);
        MovieClip& page = mainOf(controller).child("panel1.panel1");
        ASSERT_EQ(page.currentFrame(), controller.salon().wardrobe.waitingFrame);
        const auto& invitation = page.child<Sprite>("k" + std::to_string(tap.category));
        const DisplayObject& arrow = *invitation.childrenOf<MovieClip>().back();
        game.tap(tap.onArrow ? arrow.stageBounds().center() : invitation.localToGlobal({0, 0}));
        game.wait(1200);
        EXPECT_EQ(page.currentFrame(), tap.category);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSalons, UnlockTest,
                         testing::Values(Wardrobe{2, 36, "recipe2item"},
                                         Wardrobe{3, 24, "recipe3item"}));

} // namespace
} // namespace pawkeep::test
