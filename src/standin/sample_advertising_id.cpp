/*
 * Plays the device's side of tracking permission and identifier requests, with the outcome set
 * through device(). The prompt's answer is stored in the device's status, so later status queries
 * agree with it.
 */
#include "standin/sample_advertising_id.h"

#include "runtime/time/timer.h"

namespace pawkeep::standin {

void SampleAdvertisingId::requestAuthorisation(std::function<void(Authorisation)> onAnswer) {
    ++prompts_;
    setTimeout(this, 0, [this, onAnswer] {
        prompt_.open("SampleTrackingPrompt");
        prompt_.closeOnTap("allow", [this, onAnswer] {
            device_.status = Authorisation::authorised;
            onAnswer(device_.status);
        });
        prompt_.closeOnTap("close", [this, onAnswer] {
            device_.status = Authorisation::denied;
            onAnswer(device_.status);
        });
    });
}

void SampleAdvertisingId::requestIdentifier(std::function<void(const Answer&)> onAnswer) {
    // Silence is decided at the time of the call, whereas fails and limitAdTracking are read when
    // the delay ends.
    if (device_.silent) {
        return;
    }
    setTimeout(this, kDelay, [this, onAnswer] {
        onAnswer({.identifier = device_.fails ? "" : "5a1e3c7b-0d9f-4e62-8b1a-2f6c9d0e4a7b",
                  .limitAdTracking = device_.limitAdTracking});
    });
}

} // namespace pawkeep::standin
