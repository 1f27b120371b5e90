/*
 * Brings push notifications up in stages, each started by the one before. Construction readies the
 * service with consent still required; askAuthorisation gives that consent once the network and
 * the player's advertising choice allow it; evaluateAuthorisation acts on the system's status, and
 * an authorised one leads to registerDevice. The host's preloader flag is raised before the system
 * may prompt, and settle lowers it when an outcome is known. Arriving notifications go to free
 * functions that use nothing of the object.
 */
#include "ads/n_push_notification.h"

#include "ads/ad_log.h"
#include "ads/network_info_state.h"
#include "runtime/runtime.h"
#include "runtime/storage/json_reader.h"
#include "runtime/web/url.h"
#include "runtime/while_alive.h"

#include <nlohmann/json.hpp>

namespace pawkeep {
namespace {

using Authorisation = PushService::Authorisation;
using Notification = PushService::Notification;

constexpr PrefixedLog pushLog{"[NPushNotification] "};
constexpr std::size_t kHeadRuleLength = 50;
constexpr std::size_t kClosingRuleLength = 234;

const char* nameOf(Authorisation status) {
    switch (status) {
    case Authorisation::notDetermined:
        return "not_determined";
    case Authorisation::shouldExplain:
        return "should_explain";
    case Authorisation::authorised:
        return "authorised";
    case Authorisation::denied:
        return "denied";
    // Leaves the switch for the return below it, which also serves a value outside the
    // enumerators. With no default case, a compiler can warn when a new status is added.
    case Authorisation::restricted:
        break;
    }
    return "restricted";
}

void logHead(const Notification& notification, const char* title, const char* type,
             const std::string& extraField = "") {
    // Round brackets matter: with braces the two arguments would be taken as a list of two
    // characters, not as a count and a character.
    const std::string rule(kHeadRuleLength, '=');
    pushLog(rule, " ", title, " ", rule, " : [", type, "]", extraField,
            " state=", notification.applicationState, " startup=", notification.startup);
}

// The payload comes from outside, so each step may fail, and a failure is logged and ends the
// matter. `{"market_url": 5}` counts as having none, and so does valid JSON that is no object,
// since find then gives end().
void openMarketUrl(const std::string& payload) {
    const std::optional<nlohmann::json> fields = readJson(payload);
    if (!fields) {
        pushLog("the payload is not JSON");
        return;
    }
    const auto field = fields->find("market_url");
    if (field == fields->end() || !field->is_string()) {
        pushLog("market_url : none");
        return;
    }
    // get_ref throws on another type, so it relies on the is_string test above. The reference
    // points into `fields`, which has to outlive it.
    const auto& url = field->get_ref<const std::string&>();
    pushLog("market_url : ", url);
    if (isOpenableLink(url)) {
        runtime().system().openLink(url);
    } else {
        pushLog("not opened: it is no web or market address");
    }
}

// Only a received notification may open a link; the other types are merely traced.
void onNotification(const Notification& notification) {
    // back() on an empty list is undefined, hence the test. Of several payloads the last one
    // counts: from {a, b} it takes b.
    const std::string payload = notification.payloads.empty() ? "" : notification.payloads.back();
    switch (notification.type) {
    case Notification::Type::received:
        logHead(notification, "Notification Received", "received");
        openMarketUrl(payload);
        break;
    case Notification::Type::selected:
        logHead(notification, "Notification View", "selected");
        break;
    case Notification::Type::action:
        logHead(notification, "Notification Action", "action",
                " identifier=" + notification.identifier);
        break;
    case Notification::Type::groupSelected:
        logHead(notification, "Notification Group View", "groupSelected",
                " groupKey=" + notification.identifier);
        break;
    }
    pushLog(notification.type == Notification::Type::groupSelected ? "PAYLOAD: " : "", payload);
    pushLog(std::string(kClosingRuleLength, '='));
}

} // namespace

NPushNotification::NPushNotification(AdsHost& rootMc)
    : rootMc_(rootMc), service_(runtime().services().get<PushService>()) {
    // A failing core is logged and construction goes on, so the owner still gets an object whose
    // support is tested separately below.
    try {
        service_.initialiseCore();
    } catch (const std::exception& error) {
        pushLog(error.what());
    }
    if (service_.isSupported()) {
        pushLog("service push notification set");
        // The consent demanded here is given by giveUserConsent in askAuthorisation, after the
        // checks there have passed.
        service_.setUp({.showWhileActive = false, .requiresUserConsent = true});
    }
}

void NPushNotification::askAuthorisation() {
    const bool connected = NetworkInfoState::isConnected();
    pushLog("askAuthorisation : is connected  : ", connected);
    if (!service_.isSupported() || !connected) {
        pushLog("Firebase not supported");
        return;
    }
    // These fields are only traced. What decides is `personalised`.
    const AdConsent consent = rootMc_.consent();
    const bool personalised = rootMc_.selectPersonalisedAdsSupported();
    pushLog("startFirebase is init : ", consent.isInit);
    pushLog("is IBA : ", consent.isIBA);
    pushLog("selectPersonalisedAdsSupported : ", personalised);
    if (!personalised) {
        return;
    }
    // Listening starts before evaluateAuthorisation can prompt, so the player's answer finds its
    // listener.
    service_.listenToAuthorisation(whileAlive(this, [this] { evaluateAuthorisation(); }));
    service_.giveUserConsent();
    pushLog("root Mc 1 : ", rootMc_.preloaderActive());
    // Has to come before the evaluation: an already authorised or denied status reaches settle
    // within that call, and raising the flag afterwards would undo the lowering.
    rootMc_.setPreloaderActive(true);
    // The status may have been decided in an earlier run, with no change to wait for, so it is
    // read once directly.
    evaluateAuthorisation();
}

// Runs once from askAuthorisation and again at each change reported. An undecided status makes a
// request, and the answer comes back here through the listener.
void NPushNotification::evaluateAuthorisation() {
    const Authorisation status = service_.authorisation();
    pushLog("Authorization Changed");
    pushLog("push : ", nameOf(status));
    if (status == Authorisation::authorised) {
        settle("authorized");
        registerDevice();
    } else if (status == Authorisation::denied) {
        settle("denied");
    } else if (status == Authorisation::notDetermined || status == Authorisation::shouldExplain) {
        pushLog("not determined");
        pushLog("root Mc 2: ", rootMc_.preloaderActive());
        rootMc_.setPreloaderActive(true);
        service_.requestAuthorisation();
    }
}

void NPushNotification::registerDevice() {
    const auto registering = [this] {
        pushLog("Registration started");
        const std::string line = "Device Token : " + masked(service_.deviceToken());
        pushLog(line);
        pushLog(line);
    };
    // Makes one callback for each wording. Only the pointer `line` is captured, so callers must
    // pass literals or other text that lives as long as the callback.
    const auto settleWithId = [this](const char* line) {
        return whileAlive(this, [this, line](const std::string& id) { settle(line + masked(id)); });
    };
    // Both sets of listeners are in place before registerDevice is called, so that an immediate
    // reply is not missed.
    service_.listenToNotifications(onNotification);
    service_.listenToRegistration(
        {.registering = whileAlive(this, registering),
         .registered = settleWithId("Registration succeeded with ID: "),
         .changed = settleWithId("Registration ID has changed: "),
         .failed = whileAlive(this, [this] { settle("Registration failed"); }),
         .error = whileAlive(this, [this](auto& text) { settle("Registration error: " + text); })});
    service_.registerDevice();
}

/// The system's prompt can no longer take the focus.
void NPushNotification::settle(const std::string& line) {
    // May run more than once in a run: at authorisation, and again when the registration succeeds,
    // changes or fails.
    rootMc_.setPreloaderActive(false);
    pushLog(line);
}

} // namespace pawkeep
