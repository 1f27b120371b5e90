/*
 * Builds the application's root: it registers itself as the game host, ties handlers to its screen
 * frames, and keeps the pets' progress and the sound switch. Progress lives both in members, which
 * the screens read, and in the store, which storeFun1() updates and flushes together with them.
 */
#include "shell/main.h"

#include "nnetwork/n_network.h"
#include "runtime/storage/stores.h"
#include "shell/level_picker.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

constexpr int kStoredCategories = 10;

} // namespace

Main::Main(const ClipArt& art) : MovieClip(art), sharedObj_(runtime().stores().open("pawkeep")) {
    // The stage owns the root, so the service only points at it.
    runtime().services().put<GameHost>({std::shared_ptr<void>(), this});
    addFrameScript(1, [this] { startUp(); });
    addFrameScript("startpage", [this] { showStartPage(); });
    addFrameScript("mainlevelpage", [this] { showMainMenu(); });
    addFrameScript("levelpage", [this] { showLevelPicker(); });
    addFrameScript("gamepage", [this] { initFun(); });
    addFrameScript(totalFrames(), [this] { stop(); });
    prepareStore();
}

// A game's destructor may still call the root, so the games go while it is whole.
Main::~Main() {
    discardChildren();
    runtime().services().remove<TranslateClass>();
}

void Main::prepareStore() {
    petlevels_ = sharedObj_.getInt("petlevels").value_or(0);
    petcoins_ = sharedObj_.getInt("petcoins").value_or(0);
    for (int category = 1; category <= kStoredCategories; ++category) {
        for (const char* prefix : {"recipe1item", "recipe2item", "recipe3item"}) {
            // Only absent keys are set to 0, so amounts kept from earlier runs survive. The loops
            // cover recipe1item1 to recipe3item10, 30 keys in all.
            if (const std::string key = prefix + std::to_string(category);
                !sharedObj_.getInt(key)) {
                sharedObj_.setInt(key, 0);
            }
        }
    }
    sharedObj_.flush();
}

void Main::storeFun1(int petlevels, int petcoins) {
    petlevels_ = petlevels;
    petcoins_ = petcoins;
    sharedObj_.setInt("petlevels", petlevels_);
    sharedObj_.setInt("petcoins", petcoins_);
    sharedObj_.flush();
}

void Main::activateSound(bool action) {
    MusicController& music = MusicController::getInstance();
    const MovieClip* button = find("btnSound");
    // Both directions pass the same test: nothing happens on a screen without the button, when the
    // button is off its first frame, or when the music is not running.
    if (button == nullptr || button->currentFrame() != 1 || !music.isRunning()) {
        return;
    }
    if (!action) {
        music.muteSound(0);
        runtime().sounds().stopAll();
    } else if (music.previousSoundState()) {
        // Sound comes back only if the controller reports that it was on before, so ending a pause
        // does not override that state.
        music.muteSound(1);
        music.setRunning(true);
    }
}

void Main::playSound(const std::string& name) {
    MusicController::getInstance().play(name, 1);
}

} // namespace pawkeep
