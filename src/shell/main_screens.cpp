/*
 * Wires the buttons of the start page, main menu and level picker when their frames are reached,
 * so that a press moves the root to another label. A picked tile becomes a game number and a place
 * within that game, which are stored before the game frame is entered.
 */
#include "shell/level_picker.h"
#include "shell/main.h"
#include "webgame/music_controller.h"
#include "webgame/music_name_defined.h"

namespace pawkeep {
namespace {

constexpr int kPhotoPets = 4;
constexpr int kSalon2Pets = 10;

} // namespace

void Main::showStartPage() {
    stop();
    // Writing the state starts the background loop, the first time.
    MusicController& music = MusicController::getInstance();
    music.setRunning(music.isRunning());
    ++countPlay_;
    offerRating();
    child("play_mc").setButtonMode(true);
    child("play_mc").addEventListener(MouseEvent::MOUSE_DOWN, this, [this] {
        playSound(MusicNameDefined::btn_click);
        // The move to the menu waits in the ad's callback, so it follows the ad break and not the
        // press.
        showInterstitialAd(this, [this] { gotoAndStop("mainlevelpage"); });
    });
}

void Main::showMainMenu() {
    pressGoesTo("level_mc1", "levelpage");
    pressGoesTo("level_mc2", "page4");
    pressGoesTo("home_btn", "startpage");
    MovieClip& detail = child("level_mc2.mc");
    detail.child<TextField>("le_txt").setText(std::to_string(petlevels_));
    detail.child<TextField>("coin_txt").setText(std::to_string(petcoins_));
    detail.setVisible(petlevels_ >= 1);
}

void Main::showLevelPicker() {
    pressGoesTo("back_btn", "mainlevelpage");
    // Assigning a new picker destroys the one from an earlier visit.
    picker_ =
        std::make_unique<LevelPicker>(child("slectmc.stepMC"), child("up_btn"), child("down_btn"),
                                      [this](int tile) { pickTile(tile); });
}

void Main::pressGoesTo(const char* button, const char* label) {
    child(button).addEventListener(MouseEvent::MOUSE_DOWN, this, [this, label] {
        playSound(MusicNameDefined::btn_click);
        gotoAndStop(label);
    });
}

void Main::pickTile(int tile) {
    // Tiles 1 to 4 belong to game 1, 5 to 14 to game 2 and the rest to game 3. The next line makes
    // the place count from 1 in each: tile 5 gives game 2, place 1, and tile 15 gives game 3,
    // place 1.
    lev_ = tile <= kPhotoPets ? 1 : tile <= kPhotoPets + kSalon2Pets ? 2 : 3;
    subinitlevelvar_ = tile - (lev_ > 1 ? kPhotoPets : 0) - (lev_ > 2 ? kSalon2Pets : 0);
    showInterMid();
    // Must follow the assignments above, because that frame's script builds its clip's name from
    // lev_.
    gotoAndStop("gamepage");
    playSound(MusicNameDefined::btn_click);
}

} // namespace pawkeep
