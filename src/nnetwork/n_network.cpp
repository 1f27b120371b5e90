#include "nnetwork/n_network.h"

#include "platform/network_info.h"
#include "runtime/display/sprite.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "runtime/trace.h"

#include <cmath>
#include <utility>

namespace pawkeep {
namespace {

constexpr int kMessageLines = 5;
// Before the leave dialog, which the back key would open over this one.
constexpr int kKeyPriority = 200;
// How far a step moves the dialog aside, in stage pixels, while it looks for a clear place.
constexpr double kSideStep = 10;

// Whether anything pressable and in sight lies under the area, so that the dialog would hide it.
bool hidesAPressable(const DisplayObject& object, const Rect& area) {
    if (!object.visible()) {
        return false;
    }
    if (object.buttonMode() && object.stageBounds().intersects(area)) {
        return true;
    }
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    if (sprite == nullptr) {
        return false;
    }
    for (const Ref<DisplayObject>& child : sprite->children()) {
        if (hidesAPressable(*child, area)) {
            return true;
        }
    }
    return false;
}

// The dialog's left edge: the middle of the stage, or the nearest place along its row that hides
// nothing the player may press (a dressing screen's padlocks), else the middle.
double clearLeft(const Stage& stage, double width, double top, double height) {
    const double middle = (Stage::kWidth - width) / 2;
    for (double shift = 0; shift <= middle; shift += kSideStep) {
        for (const double left : {middle + shift, middle - shift}) {
            if (!hidesAPressable(stage, {left, top, width, height})) {
                return left;
            }
        }
    }
    return middle;
}

} // namespace

bool networkIsDown() {
    const NetworkInfo* info = runtime().services().find<NetworkInfo>();
    return info != nullptr && info->isSupported() && !info->isReachable();
}

NNetworkDialog::NNetworkDialog() : MovieClip("NNetworkDialogMc") {
    trace("NNetworkDialog");
    setName("noNetwork");
    for (const char* button : {"closeBtn", "okBtn"}) {
        child(button).addEventListener(MouseEvent::MOUSE_DOWN, this, [] {
            trace("closeGui");
            NNetwork::INS().closeDialog();
        });
    }
    translate("text_label", "IDS_TR_NETWORK_CONNECTION_FAILED", kMessageLines);
    translate("okBtn.ok_label", "IDS_TR_OK", 1);
}

// A tap elsewhere is a tap on what lies there: the dialog makes way before the tap is answered,
// so that a tap that opens the dialog again finds it gone.
void NNetworkDialog::watchThePlayer() {
    Stage& stage = runtime().stage();
    stage.addEventListener(MouseEvent::MOUSE_DOWN, this,
                           [this](MouseEvent& press) {
                               const auto* target = press.target<DisplayObject>();
                               pressedElsewhere_ =
                                   target != this && (target == nullptr || !contains(*target));
                           },
                           {.capture = true});
    stage.addEventListener(MouseEvent::MOUSE_UP, this,
                           [this] {
                               if (pressedElsewhere_) {
                                   NNetwork::INS().closeDialog();
                               }
                           },
                           {.capture = true});
    runtime().addEventListener(KeyboardEvent::KEY_DOWN, this, &NNetworkDialog::onKey,
                               {.priority = kKeyPriority});
}

void NNetworkDialog::onKey(KeyboardEvent& key) {
    if (key.key() == Key::back) {
        key.preventDefault();
        key.stopImmediatePropagation();
        NNetwork::INS().closeDialog();
    }
}

void NNetworkDialog::translate(std::string_view field, std::string_view key, int mostLines) {
    TranslateClass* translator = runtime().services().find<TranslateClass>();
    if (translator != nullptr && !translator->getTxt(key).empty()) {
        translator->fitInCapitals(child<TextField>(field), key, mostLines);
    }
}

void TextTableTranslator::fitInCapitals(TextField& field, std::string_view key, int mostLines) {
    table_.locText(field, key, mostLines, true, CaseMode::caseUp);
}

NNetwork& NNetwork::INS() {
    return runtime().services().obtain<NNetwork>();
}

void NNetwork::showDialog() {
    closeDialog();
    const Ref<NNetworkDialog> dialog = make<NNetworkDialog>();
    const Rect bounds = dialog->localBounds();
    const double top = (Stage::kHeight - bounds.height) / 2;
    const double left = clearLeft(runtime().stage(), bounds.width, top, bounds.height);
    dialog->setPosition(left - bounds.x, top - bounds.y);
    trace(std::to_string(Stage::kWidth) + " " + std::to_string(std::lround(bounds.width)));
    trace(std::to_string(std::lround(dialog->x())));
    dialog_ = runtime().stage().addChild(dialog);
    dialog->watchThePlayer();
}

void NNetwork::closeDialog() {
    if (NNetworkDialog* dialog = std::exchange(dialog_, {}).get()) {
        dialog->removeFromParent();
    }
}

} // namespace pawkeep
