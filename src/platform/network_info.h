#pragma once

#include <functional>

namespace pawkeep {

/// The phone's network-information extension. A service of the runtime.
class NetworkInfo {
public:
    virtual ~NetworkInfo() = default;

    virtual bool isSupported() const = 0;
    virtual bool isReachable() const = 0;
    /// In place of an earlier listener. A change of the kind of connection counts as a change.
    virtual void listen(std::function<void()> onChange) = 0;
};

} // namespace pawkeep
