#pragma once

#include "platform/application_services.h"
#include "platform/consent_form.h"
#include "standin/foreground_screen.h"

namespace pawkeep::standin {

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

} // namespace pawkeep::standin
