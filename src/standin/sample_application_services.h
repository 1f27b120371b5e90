/*
 * Keeps text defaults by store name, chosen afresh on each call, so that one object can move from
 * its own store to the shared one.
 */
#pragma once

#include "platform/application_services.h"

#include <functional>
#include <optional>
#include <string>

namespace pawkeep::standin {

/// The shared application defaults, kept in the store "sample-defaults", and a sample device id.
class SampleApplicationServices : public ApplicationServices {
public:
    explicit SampleApplicationServices(bool supported = true) : supported_(supported) {}

    bool isSupported() const override { return supported_; }
    // Nothing is copied across: texts written before this call stay in "sample-own-defaults" and
    // are no longer read.
    void useSharedDefaults() override { shared_ = true; }
    std::optional<std::string> defaultsText(const std::string& key) const override;
    void setDefaultsText(const std::string& key, const std::string& value) override;
    void listenToDefaults(std::function<void()> onChange) override {
        onChange_ = std::move(onChange);
    }
    std::string deviceUniqueId() const override { return "sample-device-5f0c2a91e7d4"; }

private:
    std::string storeName() const { return shared_ ? "sample-defaults" : "sample-own-defaults"; }

    bool supported_;
    bool shared_ = false;
    // Starts as an empty function, so that setDefaultsText can call it before anyone listens.
    std::function<void()> onChange_ = [] {};
};

} // namespace pawkeep::standin
