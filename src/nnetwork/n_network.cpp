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
}

void NNetwork::closeDialog() {
    if (NNetworkDialog* dialog = std::exchange(dialog_, {}).get()) {
        dialog->removeFromParent();
    }
}

} // namespace pawkeep
