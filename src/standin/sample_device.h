#pragma once

#include "platform/device_capabilities.h"
#include "platform/network_info.h"
#include "runtime/callback.h"
#include "runtime/owner.h"

namespace pawkeep::standin {

/// Passes on what the desktop knows of its network. Like a phone's, it reports the state once when
/// it is first listened to.
class SampleNetworkInfo : public NetworkInfo, public Owner {
public:
    bool isSupported() const override { return supported_; }
    bool isReachable() const override;
    void listen(Callback onChange) override;

    void setSupported(bool supported) { supported_ = supported; }

private:
    bool supported_ = true;
    Callback onChange_;
};

/// Works from the size and density of the desktop's screen.
class SampleDeviceCapabilities : public DeviceCapabilities {
public:
    double screenInches() const override;
    bool isTablet() const override;
};

} // namespace pawkeep::standin
