/*
 * Turns the consent form's outcome and the stored IABTCF texts into yes-or-no permissions for
 * advertising. The constructor fixes age and region once from BootUp's values, so BootUp must
 * exist first, while the flag lists can be read again later. A consent cycle runs from the info
 * update through the form load to the dismissal, and goes early to complete() when a step fails or
 * no form is due. Listeners sit on a dispatcher that is kept apart from the object.
 */
#include "startup/advert_consent.h"

#include "platform/application_services.h"
#include "platform/consent_form.h"
#include "privacy/consent_log.h"
#include "privacy/privacy_policy.h"
#include "runtime/runtime.h"
#include "runtime/while_alive.h"
#include "startup/boot_up.h"

namespace pawkeep {
namespace {

constexpr std::string_view kLog =
    "============================================================================== "
    "[AdvertConsent] ";

struct Instance {
    std::unique_ptr<AdvertConsent> consent;
};

// A type of its own lets the services find this dispatcher without the consent object, so BootUp
// can listen before it calls init().
struct Dispatcher : EventDispatcher {};

ConsentFormService* formService() {
    return runtime().services().findSupported<ConsentFormService>();
}

// A child whose region is not known (unset, or an empty text) is taken to be in the GDPR region,
// so that the default is the strictest; an explicit region outside the EU keeps its own rule.
bool gdprAppliesTo(const std::optional<std::string>& region, bool child) {
    // With child true, an unset region and "EU" give true and "US" gives false; with child false
    // only "EU" gives true.
    return region == "EU" || ((!region || region->empty()) && child);
}

} // namespace

void AdvertConsent::init() {
    Instance& held = runtime().services().obtain<Instance>();
    if (!held.consent) {
        held.consent = std::make_unique<AdvertConsent>(Token{});
    }
}

bool AdvertConsent::exists() {
    const Instance* held = runtime().services().find<Instance>();
    return held != nullptr && held->consent;
}

AdvertConsent& AdvertConsent::instance() {
    if (!exists()) {
        throw std::logic_error("Call init method first");
    }
    return *runtime().services().get<Instance>().consent;
}

bool AdvertConsent::isSupported() {
    return formService() != nullptr;
}

EventDispatcher& AdvertConsent::dispatcher() {
    return runtime().services().obtain<Dispatcher>();
}

AdvertConsent::AdvertConsent(std::optional<Token> token) {
    if (!token) {
        throw std::logic_error("Instantiate with init() first");
    }
    const BootUp& boot = BootUp::instance();
    ageToConsent_ = !(boot.isCoppaWR() || boot.isCoppa() || boot.isCoppaEU());
    gdprSupported_ = gdprAppliesTo(boot.approximativeRegion(), !ageToConsent_);
    // Only someone of age outside the GDPR region is allowed everything without flags. An unset
    // region counts as outside for them, since gdprAppliesTo() is strict only for a child.
    allEnabled_ = !gdprSupported_ && ageToConsent_;
    loadTFCSettings();
    if (!isSupported()) {
        complete();
    }
    consentLog(kLog, "country code : ", boot.approximativeRegion().value_or("null"));
}

AdvertConsent::Flags AdvertConsent::flagsOf(std::string_view text) {
    Flags flags{};
    // A short text leaves the remaining flags false and a long one is cut at ten: "101" sets flags
    // 0 and 2.
    for (std::size_t n = 0; n < flags.size() && n < text.size(); ++n) {
        flags[n] = text[n] == '1';
    }
    return flags;
}

void AdvertConsent::loadTFCSettings() {
    // Without the services the flags keep their values; with them, a missing key reads as "" and
    // clears its list.
    if (const ApplicationServices* services =
            runtime().services().findSupported<ApplicationServices>()) {
        setPublisherConsent(services->defaultsText("IABTCF_PublisherConsent").value_or(""));
        setPublisherLegitimateInterest(
            services->defaultsText("IABTCF_PublisherLegitimateInterests").value_or(""));
        setAdvertSpecialFeatures(
            services->defaultsText("IABTCF_SpecialFeaturesOptIns").value_or(""));
    }
}

void AdvertConsent::complete() {
    // The event says only that the cycle is over, after an error too, so listeners must query the
    // object for the result.
    dispatcher().dispatchEvent(COMPLETED);
}

int AdvertConsent::consentStatus() const {
    const ConsentFormService* service = formService();
    return service == nullptr ? -1 : service->consentStatus();
}

void AdvertConsent::loadConsent(int showContentStatus) {
    showStatus_ = showContentStatus;
    ConsentFormService* service = formService();
    if (service == nullptr) {
        loadTFCSettings();
        complete();
        return;
    }
    ConsentFormService::Parameters parameters;
    // The child argument is true because the first test has already established it. A child in
    // "EU" or in an unset region is tagged, one in "US" is not.
    if (!ageToConsent_ && gdprAppliesTo(BootUp::instance().approximativeRegion(), true)) {
        parameters.underAgeOfConsent = true;
        consentLog("[AdvertConsent] ", "setTagForUnderAgeOfConsent() : ", true);
    }
    service->requestInfoUpdate(parameters, whileAlive(this, [this] { onUpdated(); }),
                               whileAlive(this, [this](int code, const std::string& message) {
                                   consentLog(kLog, "ERROR: [", code, "] ", message);
                                   complete();
                               }));
}

void AdvertConsent::onUpdated() {
    consentLog(kLog, "SUCCESS: _consentInformation Success");
    ConsentFormService* service = formService();
    if (!service->isFormAvailable()) {
        consentLog(kLog, "FAILED: consent NOT Available");
        loadTFCSettings();
        complete();
        return;
    }
    consentLog(kLog, "SUCCESS: consent Available");
    service->loadForm(whileAlive(this, [this] { onFormLoaded(); }),
                      whileAlive(this, [this](int code, const std::string& message) {
                          consentLog(kLog, "form load failed: [", code, "] ", message);
                          complete();
                      }));
}

void AdvertConsent::onFormLoaded() {
    const int status = consentStatus();
    consentLog(kLog, "consentLoadFormSuccessHandler() consent status returned : ", status);
    // The status must match exactly: BootUp passes 2 during start-up and 3 from the menu, so a
    // status of 2 shows the form in the first case only.
    if (status == showStatus_) {
        showConsentForm();
    } else {
        loadTFCSettings();
        complete();
    }
}

void AdvertConsent::showConsentForm() {
    if (ConsentFormService* service = formService()) {
        service->showForm(whileAlive(this, [this] { onDismissed(); }));
    }
}

void AdvertConsent::onDismissed() {
    PrivacyPolicy::INS().setGlobalValue("int_agree", 1);
    // The flags are read before complete(), because listeners query the permissions while the
    // event is being sent.
    loadTFCSettings();
    complete();
}

bool AdvertConsent::storageSupported() const {
    const bool gdpr = gdprSupported_;
    const bool age = ageToConsent_;
    // A child outside the GDPR region passes by the last test, and a child inside it passes none.
    // Someone of age inside it needs flag 0 of either list.
    return allEnabled_ ||
           (gdpr && age && (publisherConsent_[0] || publisherLegitimateInterest_[0])) ||
           (!gdpr && !age);
}

bool AdvertConsent::createPersonalisedAdsSupported() const {
    const bool gdpr = gdprSupported_;
    const bool age = ageToConsent_;
    // Flags count from 0, so this is the third character of the legitimate-interest text.
    return allEnabled_ || (gdpr && age && storageSupported() && publisherLegitimateInterest_[2]) ||
           (!gdpr && !age);
}

bool AdvertConsent::selectPersonalisedAdsSupported() const {
    const bool gdpr = gdprSupported_;
    const bool age = ageToConsent_;
    return allEnabled_ ||
           (gdpr && age && storageSupported() && basicAdsSupported() &&
            publisherLegitimateInterest_[3]) ||
           (!gdpr && !age);
}

bool AdvertConsent::measureAdPerformanceSupported() const {
    // Unlike the queries above, this has no branch for children outside the GDPR region: they
    // depend on the analytics value, which is read at each call.
    return allEnabled_ ||
           (gdprSupported_ && ageToConsent_ && storageSupported() &&
            publisherLegitimateInterest_[6]) ||
           BootUp::instance().isUniqueIdAnalyticsAllowed();
}

} // namespace pawkeep
