/*
 * Checks the root of the game from launch to play: what its store holds, when the start page
 * appears, how the sound button fares around an advertisement, and how tiles are picked and
 * scrolled. Tests about earlier progress write the store files first and launch the game on that
 * folder afterwards, since the files must be there when the stores are read. The later tests go by
 * way of the start page and the menu, then act through taps and drags and read the result from the
 * root's accessors and the labels of its clips.
 */
#include "runtime/sound/sound_mixer.h"
#include "runtime/storage/atomic_file.h"
#include "runtime/storage/stores.h"
#include "shell/main.h"
#include "support/journeys.h"
#include "support/sample_ads.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace pawkeep::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// Writes a store as an earlier run would have left it.
void leaveStore(const TemporaryFolder& folder, const std::string& name, std::string_view bytes) {
    // The result converts to true on an error. ASSERT_FALSE leaves only this helper, not the test
    // that called it, so that test runs on with the failure recorded.
    ASSERT_FALSE(writeFileAtomically(folder.path() / "stores" / (name + ".json"), bytes));
}

Main& rootOf(TestGame& game) {
    return game.stage().child<Main>("root");
}

TEST(RootStore, HoldsEveryUnlockMarkAndOnlyTheHotelProgressThatWasWritten) {
    TestGame game;
    game.launch();
    Store& store = rootOf(game).sharedObj();
    for (const char* prefix : {"recipe1item", "recipe2item", "recipe3item"}) {
        for (int category = 1; category <= 10; ++category) {
            EXPECT_EQ(store.getInt(prefix + std::to_string(category)), 0) << prefix << category;
        }
    }
    // Asks has() and not getInt(), because a 0 would not tell whether the key had been written.
    EXPECT_FALSE(store.has("petlevels"));
    EXPECT_FALSE(store.has("petcoins"));

    rootOf(game).storeFun1(3, 120);
    // A second store opened on the same file shows that the values reached the disk at once, while
    // the game is still running.
    Store reread(game.folder.path() / "stores" / "pawkeep.json", {});
    EXPECT_EQ(reread.getInt("petlevels"), 3);
    EXPECT_EQ(reread.getInt("petcoins"), 120);
}

TEST(RootStore, KeepsEarlierMarksAndTakesAValueOfTheWrongKindForNone) {
    TemporaryFolder data;
    leaveStore(data, "pawkeep",
               R"({"recipe3item2": 1, "recipe1item1": "yes", "petlevels": 4, "petcoins": "many"})");
    TestGame game({.dataFolder = data.path()});
    launchToStartPage(game);
    Store& store = rootOf(game).sharedObj();
    EXPECT_EQ(store.getInt("recipe3item2"), 1);
    // The stored "yes" is a string, so it reads as 0, while the sound entry beside it in the same
    // file keeps its 1.
    EXPECT_EQ(store.getInt("recipe1item1"), 0);
    playToMenu(game);
    // The level 4 was stored as a number and is shown. The coins were stored as "many" and show as
    // 0. The hotel is visible because its level is above 0.
    EXPECT_EQ(game.root().child<TextField>("level_mc2.mc.le_txt").text(), "4");
    EXPECT_EQ(game.root().child<TextField>("level_mc2.mc.coin_txt").text(), "0");
    EXPECT_TRUE(game.root().child("level_mc2.mc").visible());
}

TEST(RootStore, StartsAfreshFromADamagedFileAndSaysSo) {
    TemporaryFolder data;
    // One file is JSON that breaks off after a comma, the other is no JSON at all. Each has to be
    // reported once, hence the count of 2 below.
    leaveStore(data, "pawkeep", "{\"recipe1item1\": 1,");
    leaveStore(data, "localization", "\x01\x02");
    TestGame game({.dataFolder = data.path()});
    launchToStartPage(game);
    EXPECT_EQ(game.log.count("is damaged and starts afresh"), 2);
    EXPECT_EQ(rootOf(game).sharedObj().getInt("recipe1item1"), 0);
}

TEST(StartUp, ShowsTheStartPageNoSoonerThanFiveSecondsAndWithoutTheFlagSet) {
    TestGame game;
    game.launch();
    game.frames(1);
    EXPECT_TRUE(rootOf(game).preloaderActive());
    // Clears the way at every poll, so that nothing lying over the page holds up the wait.
    const auto arrived = [&] {
        clearTheWay(game);
        return game.root().currentLabel() == "startpage";
    };
    ASSERT_TRUE(game.waitUntil(arrived, 30000));
    // The wait above sets only an upper limit. This line checks the lower one, in milliseconds.
    EXPECT_GE(getTimer(), 5000);
    EXPECT_EQ(game.root().find("bar_content"), nullptr);
    EXPECT_FALSE(rootOf(game).preloaderActive());
    EXPECT_EQ(rootOf(game).subinitlevelvar(), 1);
}

TEST(StartUp, WaitsForTheForegroundWhenTheFocusIsLostEarly) {
    TestGame game;
    game.launch();
    game.wait(1000);
    game.runtime().deactivate();
    // With the second before it, 13 seconds have now passed, far more than the five that the start
    // page needs at least. It is the missing focus that holds it back.
    game.wait(12000);
    EXPECT_NE(game.root().currentLabel(), "startpage");
    EXPECT_FALSE(rootOf(game).leaveui().resumeOn()) << "the first ten seconds expect it";
    game.runtime().activate();
    EXPECT_TRUE(game.waitUntil(
        [&] {
            clearTheWay(game);
            return game.root().currentLabel() == "startpage";
        },
        30000));
}

TEST(RootSound, StaysAsThePlayerSetItAroundAnAdvertisement) {
    TestGame game;
    launchToStartPage(game);
    game.wait(5000);
    game.frames(1);
    clearTheWay(game);
    game.tap("btnSound");
    // The button's second frame is its switched-off state.
    EXPECT_EQ(game.root().child("btnSound").currentFrame(), 2);
    EXPECT_THAT(game.runtime().sounds().sounding(), IsEmpty());
    game.tap("play_mc");
    EXPECT_TRUE(sitThroughInterstitial(game));
    EXPECT_EQ(game.root().currentLabel(), "mainlevelpage");
    EXPECT_THAT(game.runtime().sounds().sounding(), IsEmpty()) << "the ad's end resumes nothing";

    // The second tap brings the music back, so the silence after the advertisement came from the
    // player's setting and not from a lost track.
    game.tap("btnSound");
    game.frames(1);
    EXPECT_THAT(game.runtime().sounds().sounding(), Contains("BgMusic"));
}

TEST(LevelPicker, OpensTheGameAndPetOfEachTileAndAsksForAnAdAtEverySecondPick) {
    struct Case {
        int tile;
        const char* game;
        int pet;
        bool advertisement;
    };
    // The cases stand at the ends of two runs of tiles. In GameMain2 the pet is the tile less 4,
    // so 5 gives 1 and 14 gives 10. In GameMain3 it is the tile less 14, so 15 gives 1 and 25
    // gives 11. All four are picked in one game, so their order decides which of them bring an
    // advertisement.
    const std::vector<Case> cases = {
        {5, "GameMain2", 1, false},
        {14, "GameMain2", 10, true},
        {15, "GameMain3", 1, false},
        {25, "GameMain3", 11, true},
    };
    TestGame game;
    launchToStartPage(game);
    game.wait(5000);
    playToMenu(game);
    for (const Case& each : cases) {
        game.tap("level_mc1");
        game.wait(200);
        const MovieClip& tile = game.root().child("slectmc.stepMC.p" + std::to_string(each.tile));
        while (tile.stageBounds().center().y > 600) {
            // Drags the list up by 150 pixels at a time until the tile's centre is at 600 or
            // higher. The second's wait lets the scrolling end and the tiles take taps again, as a
            // pick right after a drag is ignored.
            game.drag({640, 600}, {640, 450}, 20);
            game.wait(1000);
        }
        game.tap(tile);
        EXPECT_EQ(game.root().currentLabel(), "gamepage") << each.tile;
        EXPECT_EQ(game.root().child("cont_mc.bgClip").symbolName(), each.game) << each.tile;
        EXPECT_EQ(rootOf(game).subinitlevelvar(), each.pet) << each.tile;
        EXPECT_EQ(adCurtainIsUp(game), each.advertisement) << each.tile;
        EXPECT_EQ(sitThroughInterstitial(game), each.advertisement) << each.tile;
        EXPECT_FALSE(rootOf(game).preloaderActive()) << each.tile;

        // Goes back to the menu, where the next case expects to find level_mc1.
        rootOf(game).removefun1();
        EXPECT_EQ(game.root().currentLabel(), "mainlevelpage");
    }
}

TEST(LevelPicker, TakesNoPickFromADragOrFromATapTooSoonAfterIt) {
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    EXPECT_FALSE(game.root().child("level_mc2.mc").visible()) << "the hotel is at level 0";
    game.tap("level_mc1");
    game.wait(200);
    const MovieClip& tile = game.root().child("slectmc.stepMC.p2");
    const Point at = game.reach(tile);
    game.press(at);
    game.frames(1);
    // A single pixel of movement between press and release is enough to make this a drag, so the
    // tile under the finger is not picked.
    game.move({at.x, at.y + 1});
    game.frames(1);
    game.release({at.x, at.y + 1});
    game.frames(1);
    EXPECT_EQ(game.root().currentLabel(), "levelpage");
    game.tap(tile);
    EXPECT_EQ(game.root().currentLabel(), "levelpage") << "the tiles are armed 100 ms later";
}

TEST(LevelPicker, ScrollsARowAtEachTapOfAnArrowAndDimsTheArrowThatLeadsNowhere) {
    TestGame game;
    launchToStartPage(game);
    playToMenu(game);
    game.tap("level_mc1");
    game.wait(200);
    const MovieClip& panel = game.root().child("slectmc.stepMC");
    const MovieClip& up = game.root().child("up_btn");
    const MovieClip& down = game.root().child("down_btn");
    EXPECT_LT(up.alpha(), 1) << "at the top";
    EXPECT_EQ(down.alpha(), 1);
    EXPECT_THROW(game.tap(up), std::exception) << "a dimmed arrow takes no tap";

    std::vector<double> tops;
    // The limit of ten taps ends the loop even if the arrow should fail to dim.
    while (down.alpha() == 1 && tops.size() < 10) {
        game.tap(down);
        EXPECT_THAT(game.runtime().sounds().sounding(), Contains("bub"));
        // The position is read only after the scrolling has come to rest. A tap moves the panel by
        // one row of 216 pixels, so the second one leaves it at -432.
        game.wait(1000);
        tops.push_back(panel.y());
    }
    ASSERT_GE(tops.size(), 3U) << "the 25 tiles take more than two rows' scrolling";
    EXPECT_DOUBLE_EQ(tops[0], -216);
    EXPECT_DOUBLE_EQ(tops[1], -432);
    EXPECT_EQ(up.alpha(), 1);

    // The last row, brought up by the arrows alone, is picked by a tap.
    game.tap(game.root().child("slectmc.stepMC.p25"));
    EXPECT_EQ(game.root().currentLabel(), "gamepage");
}

} // namespace
} // namespace pawkeep::test
