#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pawkeep {

/// The phone's push-notification extension. A service of the runtime.
class PushService {
public:
    enum class Authorisation { notDetermined, shouldExplain, authorised, denied, restricted };

    struct Configuration {
        bool showWhileActive = true;
        /// Nothing is registered until `giveUserConsent`.
        bool requiresUserConsent = false;
    };

    struct RegistrationEvents {
        std::function<void()> registering = [] {};
        std::function<void(const std::string& id)> registered = [](auto&) {};
        std::function<void(const std::string& id)> changed = [](auto&) {};
        std::function<void()> failed = [] {};
        std::function<void(const std::string& text)> error = [](auto&) {};
    };

    struct Notification {
        enum class Type { received, selected, action, groupSelected };

        Type type = Type::received;
        /// A selected group has several.
        std::vector<std::string> payloads;
        /// An action's identifier, or a group's key.
        std::string identifier;
        std::string applicationState;
        /// It has started the application.
        bool startup = false;
    };

    virtual ~PushService() = default;

    /// The core that the phone's extensions share. May throw.
    virtual void initialiseCore() = 0;
    virtual bool isSupported() const = 0;
    virtual void setUp(const Configuration& configuration) = 0;
    virtual void giveUserConsent() = 0;

    virtual Authorisation authorisation() const = 0;
    /// The system's prompt, which takes the focus. The answer comes as a change.
    virtual void requestAuthorisation() = 0;

    virtual void registerDevice() = 0;
    virtual std::string deviceToken() const = 0;
    virtual std::string serviceToken() const = 0;

    /// Each in place of an earlier listener.
    virtual void listenToAuthorisation(std::function<void()> onChange) = 0;
    virtual void listenToRegistration(RegistrationEvents events) = 0;
    virtual void listenToNotifications(std::function<void(const Notification&)> onNotification) = 0;
};

} // namespace pawkeep
