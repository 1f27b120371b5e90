#include "publisher/velmora.h"

#include "publisher/interstitial_ads.h"
#include "runtime/runtime.h"
#include "runtime/web/web_client.h"

namespace pawkeep {

void VelMoraHub::showInterstitial(DisplayObject& dsp, double delay) {
    interstitial->show(dsp, delay);
    const Interstitials* data = interstitial->data();
    if (data == nullptr) {
        return;
    }
    dispatch(VelMora::INTERSTITIAL_DISPLAYED);
    if (data->games.empty()) {
        return;
    }
    runtime().web().request(
        this, interstitialImpressionRequest(path(), requestValues(), data->games.front()),
        [this](const HttpReply& reply) {
            if (!reply.ok()) {
                log("the interstitial impression failed: " + reply.error);
                return;
            }
            const std::optional<ImpressionReply> impression = readImpressionReply(reply.body);
            if (impression && impression->ok && impression->hasInterstitials) {
                interstitial->newGamesListFromServer(impression->interstitials, false);
            }
        });
}

void VelMoraHub::onInterstitialClick(const InterstitialGame* game) {
    dispatch(VelMora::INTERSTITIAL_CLICKED);
    if (game == nullptr) {
        return;
    }
    runtime().system().openLink(game->marketUrl);
    send(interstitialClickRequest(path(), requestValues(), *game), "the interstitial click");
}

} // namespace pawkeep
