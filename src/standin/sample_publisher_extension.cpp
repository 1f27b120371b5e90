/*
 * Answers the publisher extension's calls by function name with fixed strings, and keeps an app
 * group's values in memory. The context set and the context it made last share one listener slot:
 * listen fills it and sendStatus calls it. Making another context brings a new slot, so sendStatus
 * no longer reaches the earlier one.
 */
#include "standin/sample_publisher_extension.h"

#include "runtime/time/timer.h"

#include <stdexcept>

namespace pawkeep::standin {
namespace {

constexpr const char* kPublisherContext = "com.velmora.Plugin";

class SamplePublisherContext : public ExtensionContext {
public:
    explicit SamplePublisherContext(std::shared_ptr<OnStatus> onStatus)
        : onStatus_(std::move(onStatus)) {}

    std::string call(std::string_view function,
                     const std::vector<std::string>& arguments) override {
        if (function == "isSupported") {
            return "true";
        }
        if (function == "version") {
            return "1.1.129";
        }
        if (function == "implementation") {
            return "sample";
        }
        if (function == "deviceUniqueId") {
            // Without arguments the answer is "sample-vendor-0f3a9c"; a first argument "app" gives
            // "sample-app-0f3a9c".
            return "sample-" + (arguments.empty() ? std::string("vendor") : arguments.front()) +
                   "-0f3a9c";
        }
        if (function == "addEventListener") {
            return "";
        }
        throw std::runtime_error("the sample extension has no function " + std::string(function));
    }

    // Assigns into the shared function and keeps the pointer, since sendStatus looks in that same
    // object.
    void listen(OnStatus onStatus) override { *onStatus_ = std::move(onStatus); }

private:
    /// Shared with the context set, which sends the native side's messages through it.
    std::shared_ptr<OnStatus> onStatus_;
};

} // namespace

std::unique_ptr<ExtensionContext> SampleExtensionContexts::create(std::string_view contextId) {
    // Any other id gets null and leaves the current listener slot as it was.
    if (contextId != kPublisherContext) {
        return nullptr;
    }
    listener_ = std::make_shared<ExtensionContext::OnStatus>();
    return std::make_unique<SamplePublisherContext>(listener_);
}

bool SampleExtensionContexts::sendStatus(const std::string& code, const std::string& level) const {
    // False in two cases: no publisher context was made yet, or the last one has no callback.
    if (!listener_ || !*listener_) {
        return false;
    }
    (*listener_)(code, level);
    return true;
}

// Both names are ignored, so every set-up of this object sees the same values.
void SampleAppGroup::setUp(const std::string& /*key*/, const std::string& /*groupIdentifier*/,
                           std::function<void()> onInitialised) {
    setTimeout(this, 0, std::move(onInitialised));
}

std::optional<std::string> SampleAppGroup::getKeyValue(const std::string& key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

bool SampleAppGroup::setKeyValue(const std::string& key, const std::string& value) {
    values_[key] = value;
    return true;
}

} // namespace pawkeep::standin
