#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pawkeep {

/// The native side of a phone extension, reached by its context id.
class ExtensionContext {
public:
    /// A status message from the native side: a code and a level text.
    using OnStatus = std::function<void(const std::string& code, const std::string& level)>;

    virtual ~ExtensionContext() = default;

    /// Calls a native function by name. Throws std::runtime_error when the call fails.
    virtual std::string call(std::string_view function,
                             const std::vector<std::string>& arguments) = 0;
    virtual void listen(OnStatus onStatus) = 0;
};

/// Makes the contexts of the extensions that have a native side on this device.
class ExtensionContexts {
public:
    virtual ~ExtensionContexts() = default;

    /// Null when the extension has no native side here.
    virtual std::unique_ptr<ExtensionContext> create(std::string_view contextId) = 0;
};

} // namespace pawkeep
