/*
 * Compares each network change with the one before and acts only on the step from down to up. The
 * reload then runs at once, or waits for ACTIVATE_ON while the advertisements are deactivated.
 */
#include "ads/network_info_state.h"

#include "ads/ad_log.h"
#include "ads/ad_mob_as_v3.h"
#include "nnetwork/n_network.h"
#include "platform/network_info.h"
#include "runtime/runtime.h"
#include "runtime/while_alive.h"

namespace pawkeep {
namespace {

constexpr PrefixedLog networkLog{"[NetworkInfoState] "};

} // namespace

NetworkInfoState::NetworkInfoState(AdMobAsV3& adMob, Callback reconnectPublisher)
    : adMob_(adMob), reconnectPublisher_(std::move(reconnectPublisher)) {
    NetworkInfo& info = runtime().services().get<NetworkInfo>();
    if (info.isSupported()) {
        info.listen(whileAlive(this, [this] { onChange(); }));
    }
}

bool NetworkInfoState::isConnected() {
    return !networkIsDown();
}

void NetworkInfoState::onChange() {
    networkLog("inApp_networkInfo_changeHandler calle");
    const bool reachable = isConnected();
    // Stores the new state and yields the old one in one step, so each path below leaves the state
    // up to date. Down then up reloads, up then up does not, and a first change is only recorded,
    // having nothing to compare with.
    const std::optional<bool> previous = std::exchange(wasReachable_, reachable);
    networkLog("inApp_networkInfo_changeHandler calle state : ", reachable,
               " - previous state : ", previous.value_or(false));
    if (!previous) {
        networkLog("network null");
    } else if (reachable && !*previous) {
        networkLog("connection is back on");
        if (adMob_.deactivateMode()) {
            adMob_.addEventListener(AdEvents::ACTIVATE_ON, this,
                                    &NetworkInfoState::reloadOnActivation);
        } else {
            networkLog("reload admob now");
            reload();
        }
    }
}

void NetworkInfoState::reloadOnActivation() {
    networkLog("reload admobActivateBackOn");
    // Makes the wait a single one; otherwise each later activation would reload again.
    adMob_.removeEventListeners(this);
    reload();
}

void NetworkInfoState::reload() {
    adMob_.loadInterstitialAd(false, 0, true);
    adMob_.rewardVideoLoadNewOne();
    reconnectPublisher_();
}

} // namespace pawkeep
