#pragma once

#include <functional>
#include <string>

namespace pawkeep {

/// The phone's advertising-identifier service. A service of the runtime.
class AdvertisingIdService {
public:
    enum class Authorisation { notDetermined, restricted, denied, authorised };

    struct Answer {
        /// Empty when there is none.
        std::string identifier;
        bool limitAdTracking = true;
    };

    virtual ~AdvertisingIdService() = default;

    virtual bool isSupported() const = 0;
    virtual Authorisation authorisationStatus() const = 0;
    /// The system's prompt, which takes the focus.
    virtual void requestAuthorisation(std::function<void(Authorisation)> onAnswer) = 0;
    /// Never from inside this call; may never come.
    virtual void requestIdentifier(std::function<void(const Answer&)> onAnswer) = 0;
};

} // namespace pawkeep
