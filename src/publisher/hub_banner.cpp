#include "publisher/velmora.h"

#include "publisher/construct/banner.h"
#include "runtime/runtime.h"
#include "runtime/web/web_client.h"

namespace pawkeep {

void VelMoraHub::requestBannerSet() {
    if (!started) {
        return;
    }
    runtime().web().request(
        this, bannerSetRequest(path(), requestValues()), [this](const HttpReply& reply) {
            if (!reply.ok()) {
                log("the banner set failed: " + reply.error);
                return;
            }
            const std::optional<BannerSet> set = readBannerSet(reply.body);
            if (!set) {
                VelMora::debugLog("VelMora.getCampaign: " + reply.body.substr(0, 200));
                return;
            }
            banner->setWaitingSet(*set);
        });
}

} // namespace pawkeep
