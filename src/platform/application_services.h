#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pawkeep {

/// The phone's application-services extension: the shared application defaults, where the ad
/// network's consent form keeps the IAB TCF keys, and the device's unique id. A service of the
/// runtime.
class ApplicationServices {
public:
    virtual ~ApplicationServices() = default;

    virtual bool isSupported() const = 0;
    /// Switches the defaults to the store that is shared with the ad network's form.
    virtual void useSharedDefaults() = 0;
    /// Nothing for an absent key.
    virtual std::optional<std::string> defaultsText(const std::string& key) const = 0;
    virtual void setDefaultsText(const std::string& key, const std::string& value) = 0;
    /// In place of an earlier listener.
    virtual void listenToDefaults(std::function<void()> onChange) = 0;
    virtual std::string deviceUniqueId() const = 0;
};

} // namespace pawkeep
