/*
 * Compares the entries that MusicController keeps by name with the sounds that the mixer is really
 * playing, and checks the swelling that ElasticBtnHelps gives a button. The two views of a sound
 * differ when a play has ended, is muted or overlaps another of the same name, and most of the
 * tests are about those cases. Calls to frames() and wait() let sounds and movements advance
 * between a request and its check.
 */
#include "runtime/display/sprite.h"
#include "runtime/sound/sound_mixer.h"
#include "support/test_game.h"
#include "webgame/elastic_btn_helps.h"
#include "webgame/music_controller.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace pawkeep::test {
namespace {

using testing::Contains;
using testing::Not;

struct Sounds : TestGame {
    // The TestGame base is constructed before this member is initialised, so the game already
    // exists when the controller is asked for.
    MusicController& music = MusicController::getInstance();
    std::vector<std::string> sounding() { return runtime().sounds().sounding(); }
};

TEST(SoundService, DropsTheEntryOfAFiniteSoundOnlyWhenItCompletes) {
    Sounds game;
    game.music.play("pop", 1);
    game.music.play("camera", 0);
    EXPECT_TRUE(game.music.isActive("pop"));
    game.wait(3000);
    EXPECT_FALSE(game.music.isActive("pop"));
    // isActive() reports the entry, not the sound: "camera" has finished by now, as the next line
    // shows, and is still listed.
    EXPECT_TRUE(game.music.isActive("camera")) << "played with 0 repeats, it keeps its entry";
    EXPECT_THAT(game.sounding(), Not(Contains("camera")));

    // An unknown name is logged once and leaves no entry behind.
    game.music.play("nosuchsound", 1);
    EXPECT_EQ(game.log.count("soundError:nosuchsound"), 1);
    EXPECT_FALSE(game.music.isActive("nosuchsound"));
}

TEST(SoundService, StopsByNameOnlyTheLatestPlayOfAName) {
    Sounds game;
    game.music.play("loveSound");
    game.music.play("loveSound");
    game.frames(1);
    EXPECT_EQ(std::ranges::count(game.sounding(), "loveSound"), 2);
    // The second play took over the entry for this name, so stopping by name reaches that one
    // alone. The entry goes with it, which is why the stop further down finds nothing and the
    // first play sounds on.
    game.music.stop("loveSound");
    game.frames(1);
    EXPECT_EQ(std::ranges::count(game.sounding(), "loveSound"), 1);
    EXPECT_FALSE(game.music.isActive("loveSound"));
    game.music.stop("loveSound");
    EXPECT_EQ(std::ranges::count(game.sounding(), "loveSound"), 1);
}

TEST(SoundService, PlaysAfreshOnceInPlaceOfAPlayThatGoesOn) {
    Sounds game;
    game.music.play("pop");
    game.frames(1);
    game.music.playAfresh("pop");
    game.frames(1);
    EXPECT_EQ(std::ranges::count(game.sounding(), "pop"), 1) << "the endless play has stopped";
    // Three seconds later nothing is left, so the new play was a finite one, unlike the plain
    // play() that it replaced.
    game.wait(3000);
    EXPECT_FALSE(game.music.isActive("pop"));
    EXPECT_THAT(game.sounding(), Not(Contains("pop")));
}

TEST(SoundService, PlaysSilentlyWhileMutedAndRestartsOneLoopAtTheResume) {
    Sounds game;
    game.music.setRunning(false);
    game.music.play("loveSound");
    game.frames(1);
    EXPECT_THAT(game.sounding(), testing::IsEmpty()) << "the loop has started, unheard";
    EXPECT_DOUBLE_EQ(game.music.getSoundVolume("loveSound"), 0);
    game.music.setRunning(true);
    game.frames(1);
    EXPECT_THAT(game.sounding(), Contains("BgMusic"));
    EXPECT_DOUBLE_EQ(game.music.getSoundVolume("loveSound"), 1);

    // The root's pause and resume.
    game.music.muteSound(0);
    // Stops the sounds in the mixer, beneath the controller, so the controller's entries remain
    // although nothing is heard.
    game.runtime().sounds().stopAll();
    game.frames(1);
    EXPECT_TRUE(game.music.isActive("loveSound")) << "the pause keeps the entries";
    EXPECT_THAT(game.sounding(), testing::IsEmpty());
    ASSERT_TRUE(game.music.previousSoundState());
    game.music.muteSound(1);
    game.music.setRunning(true);
    game.frames(1);
    // The resume starts the music alone. "loveSound" keeps its entry but is not played again.
    EXPECT_THAT(game.sounding(), testing::ElementsAre("BgMusic"));

    game.music.muteSound(1);
    game.music.setRunning(true);
    game.frames(1);
    EXPECT_EQ(std::ranges::count(game.sounding(), "BgMusic"), 1)
        << "a resume while it plays restarts it";
}

TEST(ElasticButton, SwellsFromItsOwnScaleAndBackAndStopsAfterDispose) {
    TestGame game;
    Sprite& button = game.stage().addChild(make<Sprite>());
    // The two scales differ so that each axis is seen to grow by a tenth of its own: 0.8 becomes
    // 0.88 and 0.6 becomes 0.66.
    button.setScaleX(0.8);
    button.setScaleY(0.6);
    ElasticBtnHelps helps;
    helps.setData(button);
    button.dispatchEvent(MouseEvent::MOUSE_OVER);
    game.wait(1100);
    EXPECT_NEAR(button.scaleX(), 0.88, 1e-9);
    EXPECT_NEAR(button.scaleY(), 0.66, 1e-9);
    button.dispatchEvent(MouseEvent::MOUSE_OUT);
    game.wait(1100);
    EXPECT_NEAR(button.scaleX(), 0.8, 1e-9);

    button.dispatchEvent(MouseEvent::MOUSE_OVER);
    // Leaves while the button is still growing. The way back has to end at the scale it had at
    // first, not at one measured halfway.
    game.wait(50);
    button.dispatchEvent(MouseEvent::MOUSE_OUT);
    game.wait(1100);
    EXPECT_NEAR(button.scaleY(), 0.6, 1e-9) << "a quick over and out ends where it began";

    helps.dispose();
    button.dispatchEvent(MouseEvent::MOUSE_OVER);
    game.wait(1100);
    EXPECT_NEAR(button.scaleX(), 0.8, 1e-9);
}

} // namespace
} // namespace pawkeep::test
