/*
 * Shows the dressed pet and lets the player save the picture or play again. enterShow rebuilds the
 * outfit from dvar_, picks the pet's frame, applies the frames kept in Tool::towArr and wires the
 * buttons under frameButtons_. save draws the stage with the buttons hidden, encodes it as a JPEG
 * and reports the outcome, and replay clears the kept state before it hands control back to the
 * host.
 */
#include "localization/localization.h"
#include "localization/text_keys.h"
#include "platform/system.h"
#include "runtime/render/renderer.h"
#include "steps1/game_main1.h"
#include "steps1/photo_main.h"
#include "steps1/tool.h"
#include "steps1/wardrobe.h"
#include "webgame/game_host.h"
#include "webgame/jpg_encoder.h"
#include "webgame/music_controller.h"

namespace pawkeep {
namespace {

constexpr int kPictureQuality = 100;
constexpr const char* kPictureName = "traceImg.jpg";
/// What the saved picture leaves out: the frame's own buttons, and the root's sound button.
constexpr std::array<const char*, 3> m_hideNameList{"btnReplay", "btnMore", "btnSave"};

} // namespace

void PhotoMain::enterShow() {
    MovieClip& picture = child("Show");
    for (int layer = 0; layer < kLayers; ++layer) {
        dressLayer(picture, layer, dvar_[layer]);
    }
    gameHost().setBannerVisibility(false);
    gameHost().showHouseInterstitial();
    wireLeaving();
    stop();
    picture.gotoAndStop(GameMain1::playerIndex());
    // Applied after the loop over dvar_ and after the pet's frame is set, so for a clip named here
    // this frame has the last word.
    for (const auto& [layer, frame] : Tool::towArr()) {
        if (MovieClip* clip = picture.find(layer)) {
            clip->gotoAndStop(frame);
        }
    }
    // Pets 3 and 4 get "Xiao2", pets 1 and 2 "Xiao1", the same split as at the end of the feeding
    // scene.
    MusicController::getInstance().play(GameMain1::playerIndex() > 2 ? "Xiao2" : "Xiao1", 1);
    if (DisplayObject* save = find<DisplayObject>("btnSave")) {
        hoverSound(*save, frameButtons_);
        save->addEventListener(MouseEvent::CLICK, &frameButtons_, [this] { this->save(); });
    }
    if (DisplayObject* again = find<DisplayObject>("btnReplay")) {
        hoverSound(*again, frameButtons_);
        again->addEventListener(MouseEvent::CLICK, &frameButtons_, [this] { replay(); });
    }
    if (DisplayObject* more = find<DisplayObject>("btnMore")) {
        // Only the hover sound is added, since wireLeaving has already given this button its
        // press.
        hoverSound(*more, frameButtons_);
    }
}

void PhotoMain::setButtonsVisible(bool visible) {
    for (const char* name : m_hideNameList) {
        // A button that is absent from the frame is skipped, so the list may name more than is
        // there.
        if (DisplayObject* button = find<DisplayObject>(name)) {
            button->setVisible(visible);
        }
    }
    if (DisplayObject* sound = gameHost().btnSound()) {
        sound->setVisible(visible);
    }
}

void PhotoMain::save() {
    setButtonsVisible(false);
    // The stage is drawn between the two calls, so the buttons are missing from the raster and are
    // back before the slower encoding and saving begin.
    const Raster bitmap = drawStage();
    setButtonsVisible(true);
    const std::string bytes = JPGEncoder(kPictureQuality).encode(bitmap);
    System& system = runtime().system();
    const SaveResult result = system.saveFile(kPictureName, bytes);
    // Without a dialog on the desktop the game picks the place itself, so it says where.
    if (result.outcome == SaveResult::Outcome::saved) {
        system.showMessage(gameHost().LOC().getTxt(TextKeys::IDS_TR_SAVED_SUCCESSFULLY) + " " +
                           result.detail);
    } else if (result.outcome == SaveResult::Outcome::failed) {
        system.showMessage(gameHost().LOC().getTxt(TextKeys::IDS_TR_FAILED) + ": " + result.detail);
    }
}

void PhotoMain::replay() {
    frameButtons_.disown();
    // This list is reached through Tool and not held by the clip, so what is left in it would be
    // applied again by the next show.
    Tool::towArr().clear();
    gameHost().removefun();
}

} // namespace pawkeep
