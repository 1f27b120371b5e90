#pragma once

#include "platform/advertising_id.h"
#include "standin/foreground_screen.h"

namespace pawkeep::standin {

/// The advertising identifier of a sample device. It answers as an Android phone does: that needs
/// no prompt, so tracking is authorised and the identifier comes with limit-ad-tracking off.
class SampleAdvertisingId : public AdvertisingIdService, public Owner {
public:
    static constexpr double kDelay = 200;

    struct Device {
        bool supported = true;
        Authorisation status = Authorisation::authorised;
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
