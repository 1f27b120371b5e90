/*
 * Plays the push service's prompt, registration and delivery, each going on from a timer after the
 * call. The authorisation is kept in a store, while the registration lives only in memory and has
 * to be made again in each run before deliver passes anything on. Registering does not look at the
 * authorisation.
 */
#include "standin/sample_push_service.h"

#include "runtime/runtime.h"
#include "runtime/storage/stores.h"
#include "runtime/time/timer.h"
#include "runtime/web/web_client.h"

namespace pawkeep::standin {
namespace {

constexpr const char* kAuthorisation = "authorisation";
constexpr double kRegistrationDelay = 400;

Store& record() {
    return runtime().stores().open("sample-push");
}

} // namespace

void SamplePushService::initialiseCore() {
    if (device_.coreFails) {
        throw std::runtime_error("the extensions' core could not be initialised");
    }
}

PushService::Authorisation SamplePushService::authorisation() const {
    // The store holds the enumerator's number, so reordering Authorisation would change the
    // meaning of saved answers. With nothing stored the number is 0.
    return static_cast<Authorisation>(record().getInt(kAuthorisation).value_or(0));
}

void SamplePushService::setAuthorisation(Authorisation status) {
    record().setInt(kAuthorisation, static_cast<int>(status));
    record().flush();
    // Runs after the flush, and also when the status is the same as before.
    onChange_();
}

void SamplePushService::requestAuthorisation() {
    setTimeout(this, 0, [this] {
        prompt_.open("SamplePushPrompt");
        prompt_.closeOnTap("allow", [this] { setAuthorisation(Authorisation::authorised); });
        prompt_.closeOnTap("close", [this] { setAuthorisation(Authorisation::denied); });
    });
}

void SamplePushService::registerDevice() {
    setTimeout(this, 0, [this] { events_.registering(); });
    setTimeout(this, kRegistrationDelay, [this] { finishRegistration(); });
}

void SamplePushService::finishRegistration() {
    // Checked when the delay ends, so consent given within 400 ms of registerDevice still counts.
    // Missing consent is reported ahead of a missing connection.
    if (configuration_.requiresUserConsent && !consented_) {
        events_.error("the user has not consented");
    } else if (!runtime().web().reachable()) {
        events_.failed();
    } else {
        registered_ = true;
        events_.registered(serviceToken());
    }
}

void SamplePushService::deliver(Notification notification) {
    if (registered_) {
        // The state is taken at the time of the call, not when the listener gets the notification.
        notification.applicationState = runtime().active() ? "active" : "background";
        setTimeout(this, 0, [this, notification] { onNotification_(notification); });
    }
}

} // namespace pawkeep::standin
