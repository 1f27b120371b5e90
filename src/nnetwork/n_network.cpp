#include "nnetwork/n_network.h"

#include "platform/network_info.h"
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
    dialog->setPosition((Stage::kWidth - bounds.width) / 2 - bounds.x,
                        (Stage::kHeight - bounds.height) / 2 - bounds.y);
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
