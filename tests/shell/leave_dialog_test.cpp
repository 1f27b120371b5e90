#include "runtime/sound/sound_mixer.h"
#include "shell/main.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// On the start page, past the ten seconds in which start-up expects any loss of focus.
struct Started : TestGame {
    Started() {
        launchToStartPage(*this);
        wait(5000);
    }

    const LeaveUi& leaveui() { return stage().child<Main>("root").leaveui(); }
    bool dialogUp() { return seen("leaveui") != nullptr; }
    bool musicPlays() {
        const auto sounding = runtime().sounds().sounding();
        return std::ranges::find(sounding, "BgMusic") != sounding.end();
    }
    void key(Key which) {
        runtime().keyPress(which);
        frames(1);
    }
};

TEST(LeaveDialog, AsksAtTheBackKeyWithTheSoundOnAndNoClosesIt) {
    Started game;
    game.key(Key::back);
    EXPECT_NE(game.seen("leave_ui"), nullptr);
    EXPECT_EQ(game.seen("resume_ui"), nullptr);
    EXPECT_TRUE(game.musicPlays());
    game.keepPicture("shell-leave-panel");
    game.tap("leaveui_no");
    EXPECT_FALSE(game.dialogUp());
    EXPECT_TRUE(game.musicPlays());
    EXPECT_FALSE(game.runtime().hasExited());

    game.key(Key::menu);
    game.tap("leaveui_yes");
    EXPECT_TRUE(game.runtime().hasExited());
}

TEST(LeaveDialog, PausesAtALossOfFocusAndResumesAtATapAfterTheReturn) {
    Started game;
    game.runtime().deactivate();
    game.frames(1);
    EXPECT_TRUE(game.leaveui().resumeOn());
    EXPECT_TRUE(game.leaveui().backgroundMode());
    EXPECT_FALSE(game.musicPlays());
    game.runtime().activate();
    game.wait(1000);
    EXPECT_FALSE(game.leaveui().backgroundMode());
    EXPECT_TRUE(game.leaveui().resumeOn()) << "only a tap takes it away";
    game.keepPicture("shell-resume-panel");

    game.tap("resume_ui");
    EXPECT_FALSE(game.dialogUp());
    EXPECT_FALSE(game.leaveui().resumeOn());
    EXPECT_TRUE(game.musicPlays());
}

TEST(LeaveDialog, ResumesTheSoundThatItsResumePanelPausedWhenBackAndNoReplaceIt) {
    Started game;
    game.runtime().deactivate();
    game.runtime().activate();
    game.frames(1);
    game.key(Key::back);
    EXPECT_FALSE(game.leaveui().resumeOn());
    EXPECT_NE(game.seen("leave_ui"), nullptr);
    EXPECT_FALSE(game.musicPlays());

    game.tap("leaveui_no");
    EXPECT_FALSE(game.dialogUp());
    EXPECT_TRUE(game.musicPlays()) << "the sound button is on, so the game must not stay silent";
}

TEST(LeaveDialog, ReplacesItsLeavePanelAtALossOfFocusAndOnlyPausesAtAnotherKey) {
    Started game;
    game.key(Key::other);
    EXPECT_FALSE(game.dialogUp());
    EXPECT_FALSE(game.musicPlays());
    game.key(Key::search);
    EXPECT_FALSE(game.dialogUp());

    game.key(Key::back);
    game.runtime().deactivate();
    game.runtime().activate();
    game.frames(1);
    EXPECT_TRUE(game.leaveui().resumeOn());
    EXPECT_NE(game.seen("resume_ui"), nullptr);
    EXPECT_EQ(game.seen("leave_ui"), nullptr);
}

TEST(LeaveDialog, ShowsNothingWhileTheRootExpectsTheLossOfFocus) {
    Started game;
    Main& root = game.stage().child<Main>("root");
    root.setPreloaderActive(true);
    game.runtime().deactivate();
    game.frames(1);
    EXPECT_FALSE(game.dialogUp());
    EXPECT_TRUE(game.leaveui().backgroundMode());
    EXPECT_TRUE(game.musicPlays());
    game.runtime().activate();
    EXPECT_FALSE(game.leaveui().backgroundMode());
}

TEST(LeaveDialog, WritesItsLabelsInTheLanguageOfTheLaunch) {
    TestGame game({.language = "de"});
    launchToStartPage(game);
    game.wait(5000);
    game.stage().child<Main>("root").LOC().redrawTextFieldsText();
    game.runtime().keyPress(Key::back);
    game.frames(1);
    EXPECT_EQ(game.stage().find<TextField>("leaveui.leave_ui.leaveui_yes.yes")->text(), "JA");
    EXPECT_EQ(game.stage().find<TextField>("leaveui.leave_ui.leaveui_no.no")->text(), "NEIN");
    game.keepPicture("shell-leave-panel-de");
}

} // namespace
} // namespace pawkeep::test
