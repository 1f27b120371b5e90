#pragma once

namespace pawkeep {

/// The phone's device-capabilities kit. A service of the runtime.
class DeviceCapabilities {
public:
    virtual ~DeviceCapabilities() = default;

    /// The screen's diagonal.
    virtual double screenInches() const = 0;
    virtual bool isTablet() const = 0;
};

} // namespace pawkeep
