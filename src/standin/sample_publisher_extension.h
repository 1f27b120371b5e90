#pragma once

#include "platform/app_group.h"
#include "platform/publisher_extension.h"
#include "runtime/owner.h"

#include <map>

namespace pawkeep::standin {

/// The native side of the publisher's extension, as a phone's would answer.
class SampleExtensionContexts : public ExtensionContexts {
public:
    std::unique_ptr<ExtensionContext> create(std::string_view contextId) override;

    /// Sends a status message as the native side would, to whoever listens to the publisher
    /// context made last. Answers whether anyone listened.
    bool sendStatus(const std::string& code, const std::string& level) const;

private:
    std::shared_ptr<ExtensionContext::OnStatus> listener_;
};

/// The app group of the maker's games, kept for the run. Like the real one it reports itself
/// ready a frame after it is set up.
class SampleAppGroup : public AppGroupService, public Owner {
public:
    void setUp(const std::string& key, const std::string& groupIdentifier,
               std::function<void()> onInitialised) override;
    std::optional<std::string> getKeyValue(const std::string& key) const override;
    bool setKeyValue(const std::string& key, const std::string& value) override;

private:
    std::map<std::string, std::string> values_;
};

} // namespace pawkeep::standin
