/*
 * Checks the dialog that asks before leaving, the panel that pauses the game at a loss of focus,
 * how the two replace each other and what they do to the music. Most tests start from Started,
 * feed keys, focus changes or publisher events to the game, and then read the dialog's flags, the
 * clips that can be seen and the sounds being played. The last test builds the dialog on QuietHost
 * instead of the real root, so that the dialog's requests can be inspected one by one.
 */
#include "publisher/velmora.h"
#include "runtime/sound/sound_mixer.h"
#include "shell/main.h"
#include "support/journeys.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

/// On the start page, past the ten seconds in which start-up expects any loss of focus.
struct Started : TestGame {
    Started() {
        launchToStartPage(*this);
        // The start page comes no sooner than five seconds after the launch, so five more are
        // enough to pass the ten.
        wait(5000);
    }

    const LeaveUi& leaveui() { return stage().child<Main>("root").leaveui(); }
    bool dialogUp() { return seen("leaveui") != nullptr; }
    // Asks the mixer what is sounding now, not the sound button how it is set, so a paused or
    // muted track counts as silent.
    bool musicPlays() {
        const auto sounding = runtime().sounds().sounding();
        return std::ranges::find(sounding, "BgMusic") != sounding.end();
    }
    // Lets one frame pass after the key, so that a panel it brings up can be looked for straight
    // away.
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

    // The menu key brings up the same question as the back key. Only the yes may end the runtime,
    // which is why hasExited() is checked after the no as well.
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
    // Here the two flags part: backgroundMode() follows the focus, while resumeOn() follows the
    // panel and outlasts the return.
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
    // The leave panel alone keeps the music on, as the first test shows. Here the silence is left
    // over from the resume panel it replaced, so its no button has to end a pause that it did not
    // begin.
    EXPECT_FALSE(game.musicPlays());

    game.tap("leaveui_no");
    EXPECT_FALSE(game.dialogUp());
    EXPECT_TRUE(game.musicPlays()) << "the sound button is on, so the game must not stay silent";
}

TEST(LeaveDialog, ReplacesItsLeavePanelAtALossOfFocusAndOnlyPausesAtAnotherKey) {
    Started game;
    // This key silences the music without bringing up a panel, so silence alone does not mean that
    // the dialog is up.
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

TEST(LeaveDialog, ExcusesTheLossOfFocusForAStorePageAndTheSoundComesBackOnTheReturn) {
    Started game;
    const Main& root = game.stage().child<Main>("root");
    EventDispatcher& publisher = VelMora::DISPACHER();
    // The events come in the order of a real visit: the advertisement is shown, then tapped. The
    // tap silences the music and excuses the loss of focus that follows when the store opens.
    publisher.dispatchEvent(VelMora::INTERSTITIAL_DISPLAYED);
    publisher.dispatchEvent(VelMora::INTERSTITIAL_CLICKED);
    game.frames(1);
    EXPECT_FALSE(game.musicPlays());
    game.runtime().deactivate();
    game.frames(1);
    EXPECT_FALSE(game.dialogUp());
    game.runtime().activate();
    game.frames(1);
    EXPECT_TRUE(game.musicPlays());
    publisher.dispatchEvent(VelMora::INTERSTITIAL_DISMISSED);
    EXPECT_FALSE(root.velmoraInterstitial());

    // A store page left for from the more-games list, and that list closed without leaving.
    publisher.dispatchEvent(VelMora::MOREAPPS_CLICKED);
    // No focus is lost between this click and the dismissal, so the dismissal by itself has to
    // bring the music back.
    game.frames(1);
    EXPECT_FALSE(game.musicPlays());
    publisher.dispatchEvent(VelMora::MOREAPPS_DISMISSED);
    game.frames(1);
    EXPECT_TRUE(game.musicPlays());

    // The store page excused one loss of focus; the next brings the resume panel.
    game.runtime().deactivate();
    game.runtime().activate();
    EXPECT_FALSE(game.dialogUp());
    // The click in the more-games list left an excuse that nothing had used until the deactivation
    // above spent it. This second loss finds none left, so the panel comes up and the music stops.
    game.runtime().deactivate();
    game.frames(1);
    EXPECT_TRUE(game.leaveui().resumeOn());
    EXPECT_FALSE(game.musicPlays());
}

TEST(LeaveDialog, ShowsNothingWhileTheRootExpectsTheLossOfFocus) {
    Started game;
    Main& root = game.stage().child<Main>("root");
    // With this flag up, a loss of focus neither shows a panel nor stops the music. The dialog
    // still keeps track of it, as backgroundMode() shows, and drops the mark at the return.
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
    // The redraw runs before the dialog has ever been opened in this game, and the labels must
    // still be German when it comes up.
    game.stage().child<Main>("root").LOC().redrawTextFieldsText();
    game.runtime().keyPress(Key::back);
    game.frames(1);
    EXPECT_EQ(game.stage().find<TextField>("leaveui.leave_ui.leaveui_yes.yes")->text(), "JA");
    EXPECT_EQ(game.stage().find<TextField>("leaveui.leave_ui.leaveui_no.no")->text(), "NEIN");
    game.keepPicture("shell-leave-panel-de");
}

/// A root that only remembers what the dialog asked of it.
struct QuietHost : LeaveHost {
    // With this and the next answer both false, the dialog is never told to expect a loss of
    // focus.
    bool preloaderActive() const override { return false; }
    bool velmoraInterstitial() const override { return false; }
    void clearVelmoraInterstitial() override {}
    void activateSound(bool /*action*/) override {}
    void setBannerVisibility(bool visible) override { banner.push_back(visible); }
    // Keeps the dialog's address but a copy of the strip, so the measurements can be read after
    // the call has ended.
    void showPublisherStrip(Sprite& dialog, const PublisherStrip& given) override {
        strips.emplace_back(&dialog, given);
    }

    std::vector<bool> banner;
    std::vector<std::pair<Sprite*, PublisherStrip>> strips;
};

TEST(LeaveDialog, StandsAtNinetyFivePercentOfTheStageWithThePublisherStripScaledIn) {
    // Declared before the game, whose stage keeps the dialog. Locals are destroyed in reverse
    // order, so the host is still there for any call that the dialog makes while it is taken down.
    QuietHost host;
    TestGame game;
    const Ref<LeaveUi> dialog = make<LeaveUi>(host);
    // The margins are those of a centred dialog of 1216 by 729: 2 * 32 + 1216 = 1280 and 2 * 19.5
    // + 729 = 768. As 95 percent of 768 is 729.6, the height is cut to a whole number.
    EXPECT_DOUBLE_EQ(dialog->x(), 32);
    EXPECT_DOUBLE_EQ(dialog->y(), 19.5);
    game.stage().addChild(dialog);
    // Adding a dialog that is already up must not count as a new appearance. Three calls to
    // addChild() therefore give two strips, one before the removal and one after it.
    game.stage().addChild(dialog);
    dialog->removeFromParent();
    game.stage().addChild(dialog);

    ASSERT_EQ(host.strips.size(), 2U) << "once each time it comes up";
    EXPECT_EQ(host.strips[0].first, dialog.get());
    const PublisherStrip& strip = host.strips[0].second;
    // Positions are given on a layout of 800 by 480 and stretched to the dialog, by 1.52 across
    // and 1.51875 down. The two factors differ slightly, so they must not be swapped.
    const double wr = 1216.0 / 800;
    const double hr = 729.0 / 480;
    // k and m shrink a strip of 780 by 300 into its box of 386 by 148. The left edge of the
    // contents, for example, lies at 20 * 0.4949 * 1.52, about 15.04. The thumbnail has a single
    // size, scaled by the horizontal factors.
    const double k = 386.0 / 780;
    const double m = 148.0 / 300;
    EXPECT_NEAR(strip.box.x, 206 * wr, 1e-9);
    EXPECT_NEAR(strip.box.y, 300 * hr, 1e-9);
    EXPECT_NEAR(strip.box.width, 386 * wr, 1e-9);
    EXPECT_NEAR(strip.box.height, 148 * hr, 1e-9);
    EXPECT_NEAR(strip.contents.x, 20 * k * wr, 1e-9);
    EXPECT_NEAR(strip.contents.y, 20 * m * hr, 1e-9);
    EXPECT_NEAR(strip.contents.width, 742 * k * wr, 1e-9);
    EXPECT_NEAR(strip.contents.height, 264 * m * hr, 1e-9);
    EXPECT_NEAR(strip.thumbSize, 242 * k * wr, 1e-9);
    // The banner goes when the dialog comes up, returns when it is removed and goes again at the
    // second appearance. The repeated addChild() adds no entry.
    EXPECT_THAT(host.banner, testing::ElementsAre(false, true, false));
}

} // namespace
} // namespace pawkeep::test
