#pragma once

#include "runtime/callback.h"
#include "runtime/owner.h"

#include <optional>

namespace pawkeep {

class AdMobAsV3;

/// Watches the network. When it comes back, the advertisements are loaded again and the publisher
/// client reconnects: at once, or from the background at the next activation.
class NetworkInfoState : public Owner {
public:
    NetworkInfoState(AdMobAsV3& adMob, Callback reconnectPublisher);

    /// True where the device can't tell.
    static bool isConnected();

private:
    void onChange();
    void reloadOnActivation();
    void reload();

    AdMobAsV3& adMob_;
    Callback reconnectPublisher_;
    /// Unset until the first change.
    std::optional<bool> wasReachable_;
};

} // namespace pawkeep
