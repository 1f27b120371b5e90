/*
 * Finds the advertising identifier and announces the outcome with IDFA_RECEIVED, whether or not
 * there is one. loadIDFA goes by the authorisation status: it requests the identifier, asks the
 * user first, or gives up. init has to run before instance, but dispatcher works without it, so
 * listeners can be added earlier.
 */
#include "startup/ad_id.h"

#include "platform/advertising_id.h"
#include "privacy/consent_log.h"
#include "privacy/privacy_policy.h"
#include "runtime/runtime.h"
#include "runtime/while_alive.h"
#include "startup/boot_up.h"

namespace pawkeep {
namespace {

struct Instance {
    std::unique_ptr<AdId> adId;
};

// A type of its own, so that the services keep this dispatcher apart from others.
struct Dispatcher : EventDispatcher {};

AdvertisingIdService* service() {
    return runtime().services().findSupported<AdvertisingIdService>();
}

const char* nameOf(AdvertisingIdService::Authorisation status) {
    using enum AdvertisingIdService::Authorisation;
    switch (status) {
    case notDetermined:
        return "notDetermined";
    case restricted:
        return "restricted";
    case denied:
        return "denied";
    case authorised:
        return "authorised";
    }
    return "unknown";
}

} // namespace

void AdId::init() {
    Instance& held = runtime().services().obtain<Instance>();
    // A repeated init keeps the existing object, along with its identifier and running timer.
    if (!held.adId) {
        held.adId = std::make_unique<AdId>(Token{});
    }
}

AdId& AdId::instance() {
    const Instance* held = runtime().services().find<Instance>();
    if (held == nullptr || !held->adId) {
        throw std::logic_error("Call init method first");
    }
    return *held->adId;
}

bool AdId::isSupported() {
    return service() != nullptr;
}

EventDispatcher& AdId::dispatcher() {
    return runtime().services().obtain<Dispatcher>();
}

AdId::AdId(std::optional<Token> token) {
    if (!token) {
        throw std::logic_error("Instantiate with init() first");
    }
}

void AdId::log_trace(std::string_view msg) {
    consentLog("[AdId] ", msg);
}

// Sends the same event as a successful request, so that whoever waits for it can go on without an
// identifier.
void AdId::giveUp() {
    id_.reset();
    trackingEnabled_ = true;
    dispatcher().dispatchEvent(IDFA_RECEIVED);
}

bool AdId::mayAsk() const {
    const BootUp& boot = BootUp::instance();
    // Any one of the three flags makes the player count as a child, and then int_ask_idfa is
    // needed as well. On "IOS" with int_skip_fundingchoice set and isCoppa() true, the prompt is
    // allowed only if int_ask_idfa is set too.
    const bool child = boot.isCoppaEU() || boot.isCoppa() || boot.isCoppaWR();
    return boot.os() == "IOS" &&
           (BootUp::isSet("int_skip_fundingchoice") ||
            BootUp::isSet("int_skip_fundingchoice_idfa_form")) &&
           (!child || BootUp::isSet("int_ask_idfa"));
}

void AdId::loadIDFA() {
    AdvertisingIdService* identifiers = service();
    if (identifiers == nullptr) {
        log_trace("IDFA not supported");
        giveUp();
        return;
    }
    using enum AdvertisingIdService::Authorisation;
    const AdvertisingIdService::Authorisation status = identifiers->authorisationStatus();
    log_trace(std::string("IDFA Authorisation Status : ") + nameOf(status));
    switch (status) {
    case notDetermined:
        if (!mayAsk()) {
            giveUp();
            return;
        }
        log_trace("Ask For Authorization we skip funding choice");
        identifiers->requestAuthorisation(
            whileAlive(this, [this](AdvertisingIdService::Authorisation answer) {
                // A restricted answer still leads to a request, just as a restricted status does
                // below; any other answer than these two gives up.
                if (answer == authorised || answer == restricted) {
                    requestIdentifier();
                } else {
                    giveUp();
                }
            }));
        return;
    case authorised:
        log_trace("authorised status here");
        requestIdentifier();
        log_trace("wait for idfa complete");
        return;
    case denied:
        giveUp();
        return;
    case restricted:
        requestIdentifier();
        return;
    }
}

// Every request has the same fallback, so that start-up never waits for good.
void AdId::requestIdentifier() {
    service()->requestIdentifier(
        whileAlive(this, [this](const AdvertisingIdService::Answer& answer) {
            // An empty identifier counts as none, so id_ never holds an empty text.
            id_ = answer.identifier.empty() ? std::nullopt : std::optional(answer.identifier);
            trackingEnabled_ = answer.limitAdTracking || !id_;
            dispatcher().dispatchEvent(IDFA_RECEIVED);
        }));
    // An answer does not stop this timer; it runs to its end and then looks at id_. A new request
    // replaces the timer of the one before.
    fallback_ = std::make_unique<Timer>(kFallbackPeriod, kFallbackTicks);
    fallback_->addEventListener(Timer::TIMER_COMPLETE, this, [this] {
        log_trace("Timer stopped");
        // Also true when an answer came without an identifier, so listeners must be ready for a
        // second event from one request. An answer that arrives after the timer still sets id_ and
        // sends the event again.
        if (!id_) {
            log_trace("Timer triggered, IDFA is still NULL FORCE DISPATCH event");
            giveUp();
        }
    });
    fallback_->start();
}

} // namespace pawkeep
