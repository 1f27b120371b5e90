#include "graphics/codecs.h"
#include "photo_walkthrough.h"
#include "runtime/render/renderer.h"
#include "steps1/tool.h"
#include "support/journeys.h"
#include "support/sample_ads.h"
#include "support/temporary_folder.h"
#include "webgame/game_host.h"
#include "webgame/music_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace pawkeep::test {
namespace {

namespace fs = std::filesystem;

std::string contentsOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct JpegFrame {
    bool baseline = false;
    int width = 0;
    int height = 0;
};

/// Reads the frame header of a JPEG file by its markers.
JpegFrame frameOf(const std::string& bytes) {
    JpegFrame frame;
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return frame;
    }
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        const int marker = byte(at + 1);
        const std::size_t length = byte(at + 2) << 8 | byte(at + 3);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
            marker != 0xCC) {
            frame.baseline = marker == 0xC0;
            frame.height = byte(at + 5) << 8 | byte(at + 6);
            frame.width = byte(at + 7) << 8 | byte(at + 8);
            return frame;
        }
        at += 2 + length;
    }
    return frame;
}

std::vector<fs::path> savedPictures(TestGame& game) {
    const fs::path folder = game.folder.path() / "Pictures";
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

TEST(FinalShow, SavesTheDressedPetWithoutTheHiddenButtons) {
    TestGame game;
    launchToStartPage(game);
    skipToDressing(game, 2);
    MovieClip& main = photoMain(game);
    openCategory(game, 1);
    game.tap(main.child("panel1.panel1.c5"));
    reachShow(game);
    ASSERT_EQ(main.child("Show.LV0").currentFrame(), 5);

    game.tap("btnSave");
    const std::vector<fs::path> saved = savedPictures(game);
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].filename(), "traceImg.jpg");
    // The player is told where the picture went.
    ASSERT_EQ(game.system().messages().size(), 1U);
    EXPECT_NE(game.system().messages()[0].find(saved[0].string()), std::string::npos);
    const std::string bytes = contentsOf(saved[0]);
    const JpegFrame frame = frameOf(bytes);
    EXPECT_TRUE(frame.baseline);
    EXPECT_EQ(frame.width, Stage::kWidth);
    EXPECT_EQ(frame.height, Stage::kHeight);

    // Against the stage as it is, and as it is without the four buttons.
    const std::optional<Raster> picture = decodePicture(bytes);
    ASSERT_TRUE(picture.has_value());
    const Raster withButtons = drawStage();
    std::vector<DisplayObject*> hidden{
        &main.child<DisplayObject>("btnSave"), &main.child<DisplayObject>("btnReplay"),
        &main.child<DisplayObject>("btnMore"), gameHost().btnSound()};
    for (DisplayObject* button : hidden) {
        button->setVisible(false);
    }
    const Raster withoutButtons = drawStage();
    for (DisplayObject* button : hidden) {
        button->setVisible(true);
    }
    for (const DisplayObject* button : hidden) {
        const Rect area = button->stageBounds().intersection({0, 0, Stage::kWidth, Stage::kHeight});
        EXPECT_LT(difference(*picture, withoutButtons, area), 6) << button->name();
        EXPECT_GT(difference(*picture, withButtons, area), 20) << button->name();
    }
    const Rect hat = main.child<DisplayObject>("Show.LV0").stageBounds();
    EXPECT_LT(difference(*picture, withoutButtons, hat), 6);
    EXPECT_TRUE(main.child<DisplayObject>("btnSave").visible());
}

TEST(FinalShow, ACancelledSaveWritesNothingAndAFailedOneIsReported) {
    TestGame game;
    launchToStartPage(game);
    skipToDressing(game, 1);
    reachShow(game);
    game.system().cancelNextSave();
    game.tap("btnSave");
    EXPECT_TRUE(savedPictures(game).empty());
    EXPECT_TRUE(game.system().messages().empty());

    // A file stands where the pictures' folder should be.
    std::ofstream(game.folder.path() / "Pictures") << "in the way";
    game.tap("btnSave");
    ASSERT_EQ(game.system().messages().size(), 1U);
    EXPECT_EQ(contentsOf(game.folder.path() / "Pictures"), "in the way");
    EXPECT_TRUE(photoMain(game).child<DisplayObject>("btnSave").visible());
}

// The wardrobe and the menu dress the same picture; the show wears what it last showed, and the
// back of a bed always goes with its front.
TEST(Dressing, TheShowWearsTheWardrobesLastLook) {
    TestGame game;
    launchToStartPage(game);
    skipToDressing(game, 4);
    MovieClip& main = photoMain(game);
    MovieClip& picture = main.child("stepMC1.Show");
    EXPECT_EQ(picture.currentFrame(), 4);

    openCategory(game, 3);
    game.tap(main.child("panel1.panel1.c3"));
    game.keepPicture("photo_dressing");
    EXPECT_EQ(picture.child("LV2").currentFrame(), 3);
    EXPECT_EQ(picture.child("LV20").currentFrame(), 3);
    game.tap("btnReset");
    EXPECT_EQ(picture.child("LV2").currentFrame(), 7);
    EXPECT_EQ(picture.child("LV20").currentFrame(), 7);

    game.tap(main.child("stepMC1.List.btn1"));
    game.tap(main.child("stepMC1.List.List.mc.a3"));
    EXPECT_EQ(picture.child("LV1").currentFrame(), 3);
    EXPECT_EQ(picture.child("LV25").currentFrame(), 3);
    game.tap(main.child("stepMC1.List.btn2"));
    game.tap(main.child("stepMC1.List.List.mc.a9"));
    EXPECT_EQ(picture.child("LV20").currentFrame(), 9);
    game.tap(main.child("stepMC1.List.List.mc.a9"));
    EXPECT_EQ(picture.child("LV2").currentFrame(), 7) << "a second tap takes it off";
    EXPECT_EQ(picture.child("LV20").currentFrame(), 7);

    game.tap("showBtn");
    EXPECT_TRUE(MusicController::getInstance().isActive("Xiao2"));
    reachShow(game);
    MovieClip& show = main.child("Show");
    EXPECT_EQ(show.currentFrame(), 4);
    EXPECT_EQ(show.child("LV1").currentFrame(), 3);
    EXPECT_EQ(show.child("LV25").currentFrame(), 3);
    EXPECT_EQ(show.child("LV2").currentFrame(), 7);

    game.tap("btnReplay");
    EXPECT_TRUE(Tool::towArr().empty());
}

// The category bar pages its strip; the item panel closes and opens again; a drag scrolls the
// page and dresses nothing.
TEST(Dressing, TheMenuPagesClosesAndScrolls) {
    TestGame game;
    launchToStartPage(game);
    skipToDressing(game, 1);
    MovieClip& main = photoMain(game);
    MovieClip& bar = main.child("panel");
    const DisplayObject& strip = bar.child<DisplayObject>("panel");
    for (const double stop : {-567.0, -1113.0}) {
        game.tap(bar.child("bt2"));
        game.wait(1100);
        EXPECT_EQ(strip.y(), stop);
    }
    EXPECT_EQ(bar.child("bt2").alpha(), 0.5);
    game.tap(bar.child("bt1"));
    game.wait(1100);
    EXPECT_EQ(strip.y(), -567);
    EXPECT_EQ(bar.child("bt2").alpha(), 1);

    // The chosen page, not the one before it, rides in on the panel.
    MovieClip& page = main.child("panel1.panel1");
    const DisplayObject& panel = main.child<DisplayObject>("panel1");
    game.tap(bar.child<DisplayObject>("panel.c3"));
    game.wait(650);
    EXPECT_GT(panel.x(), 425) << "the panel is already in";
    EXPECT_EQ(page.currentFrame(), 3);
    game.wait(500);
    EXPECT_EQ(panel.x(), 425);
    const Point bed = page.child("c5").stageBounds().center();
    game.drag(bed, bed - Point{0, 120}, 12);
    EXPECT_EQ(main.child("stepMC1.Show.LV2").currentFrame(), 7) << "a drag dressed the pet";
    EXPECT_LT(page.y(), 0);
    game.wait(200);
    game.tap(page.child("c5"));
    EXPECT_EQ(main.child("stepMC1.Show.LV2").currentFrame(), 5);

    game.tap(main.child("panel1.close_bt"));
    game.wait(600);
    EXPECT_EQ(page.currentFrame(), page.totalFrames());
    openCategory(game, 3);
    EXPECT_EQ(page.currentFrame(), 3);
}

int moreGamesScreens(TestGame& game) {
    int screens = 0;
    for (const Ref<DisplayObject>& shown : game.stage().children()) {
        screens += shown->name() == "moreGames" ? 1 : 0;
    }
    return screens;
}

// More opens one more-games screen over the dressing screen and over the show, and the back key
// takes it away again.
TEST(Dressing, MoreOpensOneScreenOverTheGame) {
    TestGame game;
    launchToStartPage(game);
    skipToDressing(game, 1);
    MovieClip& main = photoMain(game);
    for (const int frame : {5, 6}) {
        if (frame == 6) {
            reachShow(game);
        }
        game.tap("btnMore");
        ASSERT_TRUE(game.waitUntil([&] { return moreGamesScreens(game) > 0; }, 3000)) << frame;
        EXPECT_EQ(moreGamesScreens(game), 1) << frame;
        game.runtime().keyPress(Key::back);
        EXPECT_TRUE(game.waitUntil([&] { return moreGamesScreens(game) == 0; }, 3000)) << frame;
        EXPECT_EQ(main.currentFrame(), frame);
    }
}

// Offline, a padlock's tap brings the no-network dialog, which leaves the padlock in sight: the
// next tap on it is answered again, with a shake and a rattle, while the dialog is still up.
TEST(Dressing, OfflineEveryTapOnAPadlockIsAnsweredWhileTheDialogIsUp) {
    TestGame game({.offline = true});
    launchToStartPage(game);
    skipToDressing(game, 1);
    openCategory(game, 1);
    // The page draws its items anew after every release on it.
    const auto padlock = [&]() -> MovieClip& { return photoMain(game).child("panel1.panel1.c2"); };
    for (int tap = 1; tap <= 2; ++tap) {
        game.tap(padlock());
        ASSERT_TRUE(game.waitUntil([&] { return game.seen("noNetwork") != nullptr; }, 1000)) << tap;
        EXPECT_GT(padlock().child("lock").currentFrame(), 1) << tap;
        EXPECT_THAT(game.runtime().sounds().sounding(), testing::Contains("padlock")) << tap;
        game.wait(1000);
    }
}

// The dialog stays clear of the item page, and over nothing that the player has gone on to: the
// back key takes it away and opens no leave dialog over it, and a tap elsewhere takes it away and
// is still answered, so that Show shows the pet alone, and Exit leaves behind the one that More
// games opened.
TEST(Dressing, OfflineTheDialogGivesWayToWhatThePlayerDoesNext) {
    TestGame game({.offline = true});
    launchToStartPage(game);
    skipToDressing(game, 1);
    openCategory(game, 1);
    const auto openDialog = [&] {
        game.tap(photoMain(game).child("panel1.panel1.c2"));
        ASSERT_TRUE(game.waitUntil([&] { return game.seen("noNetwork") != nullptr; }, 1000));
        game.wait(500);
    };
    openDialog();
    // It hides none of the page's items and stacks no close button on the panel's.
    const auto& dialog = dynamic_cast<const Sprite&>(*game.seen("noNetwork"));
    const Sprite& panel = photoMain(game).child("panel1");
    for (int item = 1; item <= 6; ++item) {
        const Rect bounds =
            panel.child<DisplayObject>("panel1.c" + std::to_string(item)).stageBounds();
        EXPECT_FALSE(dialog.stageBounds().intersects(bounds)) << "item " << item;
    }
    EXPECT_FALSE(dialog.child<DisplayObject>("closeBtn")
                     .stageBounds()
                     .intersects(panel.child<DisplayObject>("close_bt").stageBounds()));

    game.runtime().keyPress(Key::back);
    game.frames(2);
    EXPECT_EQ(game.seen("noNetwork"), nullptr);
    EXPECT_EQ(game.seen("leaveui"), nullptr) << "the back key went on to the leave dialog";

    openDialog();
    game.tap("showBtn");
    EXPECT_EQ(game.seen("noNetwork"), nullptr);
    EXPECT_EQ(photoMain(game).currentFrame(), 6);
    game.keepPicture("photo_show_offline");

    game.tap("btnMore");
    ASSERT_TRUE(game.waitUntil([&] { return game.seen("noNetwork") != nullptr; }, 1000));
    game.tap("btnExit");
    EXPECT_TRUE(game.waitUntil([&] { return game.seen("bgClip") == nullptr; }, 1000));
    EXPECT_EQ(game.seen("noNetwork"), nullptr);
}

TEST(Dressing, ARewardedUnlockFreesOneCategoryForGood) {
    const TemporaryFolder folder;
    {
        TestGame first({.dataFolder = folder.path()});
        launchToStartPage(first);
        skipToDressing(first, 1);
        MovieClip& main = photoMain(first);
        openCategory(first, 1);
        MovieClip& locked = main.child("panel1.panel1.c2");
        EXPECT_EQ(locked.currentFrame(), 2);
        first.tap(locked);
        EXPECT_EQ(main.child("stepMC1.Show.LV0").currentFrame(), 7)
            << "a locked item dressed the pet";
        ASSERT_TRUE(watchRewardedAd(first));
        first.wait(500);
        EXPECT_EQ(main.child("panel1.panel1.c2").currentFrame(), 1);
        first.tap(main.child("panel1.panel1.c2"));
        EXPECT_EQ(main.child("stepMC1.Show.LV0").currentFrame(), 2);
    }
    TestGame second({.dataFolder = folder.path()});
    launchToStartPage(second);
    skipToDressing(second, 1);
    openCategory(second, 1);
    for (int item = 1; item <= 6; ++item) {
        EXPECT_EQ(photoMain(second).child("panel1.panel1.c" + std::to_string(item)).currentFrame(),
                  1);
    }
    openCategory(second, 2);
    EXPECT_EQ(photoMain(second).child("panel1.panel1.c2").currentFrame(), 2) << "another category";
}

} // namespace
} // namespace pawkeep::test
