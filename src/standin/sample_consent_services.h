#pragma once

#include "platform/advertising_id.h"
#include "platform/application_services.h"
#include "platform/consent_form.h"
#include "standin/foreground_screen.h"

namespace pawkeep::standin {

/// The shared application defaults, kept in the store "sample-defaults", and a sample device id.
class SampleApplicationServices : public ApplicationServices {
public:
    explicit SampleApplicationServices(bool supported = true) : supported_(supported) {}

    bool isSupported() const override { return supported_; }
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
    std::function<void()> onChange_ = [] {};
};

/// The ad network's consent form as a sample screen: "accept" gives every TCF consent, "close"
/// gives none. Either writes the TCF keys into the shared defaults.
class SampleConsentForm : public ConsentFormService, public Owner {
public:
    static constexpr int kRequired = 2;
    static constexpr int kObtained = 3;
    static constexpr double kDelay = 300;

    struct Device {
        bool supported = true;
        /// Its update fails.
        bool fails = false;
        /// No form is to be had.
        bool noForm = false;
        /// It never answers.
        bool silent = false;
    };

    explicit SampleConsentForm(ApplicationServices& defaults) : defaults_(defaults) {}

    Device& device() { return device_; }

    bool isSupported() const override { return device_.supported; }
    void requestInfoUpdate(const Parameters& parameters, std::function<void()> onSuccess,
                           OnError onFailure) override;
    int consentStatus() const override;
    bool isFormAvailable() const override { return !device_.noForm; }
    void loadForm(std::function<void()> onLoaded, OnError onFailure) override;
    void showForm(std::function<void()> onDismissed) override;

private:
    void answer(bool consented);

    ApplicationServices& defaults_;
    Device device_;
    ForegroundScreen form_;
};

/// The advertising identifier of a sample device.
class SampleAdvertisingId : public AdvertisingIdService, public Owner {
public:
    static constexpr double kDelay = 200;

    struct Device {
        bool supported = true;
        Authorisation status = Authorisation::notDetermined;
        /// Its answer carries no identifier.
        bool fails = false;
        /// It never answers.
        bool silent = false;
        bool limitAdTracking = false;
    };

    Device& device() { return device_; }
    int prompts() const { return prompts_; }

    bool isSupported() const override { return device_.supported; }
    Authorisation authorisationStatus() const override { return device_.status; }
    void requestAuthorisation(std::function<void(Authorisation)> onAnswer) override;
    void requestIdentifier(std::function<void(const Answer&)> onAnswer) override;

private:
    Device device_;
    int prompts_ = 0;
    ForegroundScreen prompt_;
};

} // namespace pawkeep::standin
