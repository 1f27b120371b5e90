#pragma once

#include <functional>
#include <string>

namespace pawkeep {

/// The ad network's consent-form service. A service of the runtime. It keeps the IAB TCF keys in
/// the shared application defaults (`ApplicationServices`).
class ConsentFormService {
public:
    struct Parameters {
        bool underAgeOfConsent = false;
    };
    using OnError = std::function<void(int code, const std::string& message)>;

    virtual ~ConsentFormService() = default;

    virtual bool isSupported() const = 0;
    /// Asks what consent is needed. One of the two is called, never from inside this call.
    virtual void requestInfoUpdate(const Parameters& parameters, std::function<void()> onSuccess,
                                   OnError onFailure) = 0;
    /// The service's own status code of the last update.
    virtual int consentStatus() const = 0;
    virtual bool isFormAvailable() const = 0;
    virtual void loadForm(std::function<void()> onLoaded, OnError onFailure) = 0;
    /// The form takes the focus; the answer is written to the defaults before `onDismissed`.
    virtual void showForm(std::function<void()> onDismissed) = 0;
};

} // namespace pawkeep
