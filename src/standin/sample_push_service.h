#pragma once

#include "platform/push_service.h"
#include "standin/foreground_screen.h"

namespace pawkeep::standin {

/// A push service that registers with nobody. The answer to its prompt lives in the store
/// "sample-push".
class SamplePushService : public PushService, public Owner {
public:
    struct Device {
        bool supported = true;
        bool coreFails = false;
    };

    Device& device() { return device_; }
    /// As in the phone's settings.
    void setAuthorisation(Authorisation status);
    bool isRegistered() const { return registered_; }
    /// Hands the notification over on the next frame, if the device is registered.
    void deliver(Notification notification);

    void initialiseCore() override;
    bool isSupported() const override { return device_.supported; }
    void setUp(const Configuration& configuration) override { configuration_ = configuration; }
    void giveUserConsent() override { consented_ = true; }

    Authorisation authorisation() const override;
    void requestAuthorisation() override;

    void registerDevice() override;
    std::string deviceToken() const override { return "sample-device-token-7c41e9d2"; }
    std::string serviceToken() const override { return "sample-service-token-52ab06f8"; }

    void listenToAuthorisation(Callback onChange) override { onChange_ = std::move(onChange); }
    void listenToRegistration(RegistrationEvents events) override { events_ = std::move(events); }
    void listenToNotifications(std::function<void(const Notification&)> onNotification) override {
        onNotification_ = std::move(onNotification);
    }

private:
    void finishRegistration();

    Device device_;
    Configuration configuration_;
    bool consented_ = false;
    bool registered_ = false;
    Callback onChange_ = [] {};
    RegistrationEvents events_;
    std::function<void(const Notification&)> onNotification_ = [](auto&) {};
    ForegroundScreen prompt_;
};

} // namespace pawkeep::standin
