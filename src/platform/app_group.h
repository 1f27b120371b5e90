#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pawkeep {

/// Defaults shared by the maker's games on one device, through the platform's app group.
class AppGroupService {
public:
    virtual ~AppGroupService() = default;

    /// Calls back once the service is ready; the key is the set-up key of the build.
    virtual void setUp(const std::string& key, const std::string& groupIdentifier,
                       std::function<void()> onInitialised) = 0;
    virtual std::optional<std::string> getKeyValue(const std::string& key) const = 0;
    /// Whether the value was stored.
    virtual bool setKeyValue(const std::string& key, const std::string& value) = 0;
};

} // namespace pawkeep
