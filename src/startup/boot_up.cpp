/*
 * Drives start-up as a chain of callbacks: initRoot prepares the privacy facade, hndFormsClosed
 * settles advertising consent, requestIDFA asks for the identifier, and startApp announces the
 * result with CONSENT_ACQUIRE. AdvertConsent and AdId are made on the way and report back through
 * their dispatchers. Consent values live in PrivacyPolicy and are mostly read afresh, while the
 * identifiers and the IBA answer are copies taken in startApp. Later the settings menu can start
 * another consent cycle, which ends in reloadRights.
 */
#include "startup/boot_up.h"

#include "platform/application_services.h"
#include "privacy/consent_log.h"
#include "privacy/privacy_policy.h"
#include "runtime/runtime.h"
#include "startup/ad_id.h"
#include "startup/advert_consent.h"
#include "startup/startup_host.h"

namespace pawkeep {
namespace {

constexpr std::string_view kLog = "[BootUp] ";
constexpr double kPopupSize = 1.19;
constexpr double kButtonSize = 0.75;
constexpr int kButtonBorder = -12;
// The status that loadConsent must find before it shows the form: 2 during start-up, 3 when the
// user comes from the menu.
constexpr int kFormShownAt = 2;
constexpr int kFormFromMenuAt = 3;

// These are logged before and after consent is gathered, so that the two blocks can be compared.
// AdvertConsent takes its flags from the last three.
constexpr const char* kTcfKeys[] = {
    "IABTCF_gdprApplies",           "IABTCF_TCString",
    "IABTCF_VendorConsents",        "IABTCF_VendorLegitimateInterests",
    "IABTCF_PurposeConsents",       "IABTCF_PurposeLegitimateInterests",
    "IABTCF_PublisherConsent",      "IABTCF_PublisherLegitimateInterests",
    "IABTCF_SpecialFeaturesOptIns",
};
constexpr std::string_view kTcfString = "IABTCF_TCString";

constexpr const char* kReportedValues[] = {
    "int_iba",         "str_country",        "int_agree",          "int_coppa",
    "int_coppa_eu",    "int_coppa_wr",       "int_parental_check", "int_callback",
    "int_btn_consent", "str_content_rating", "int_fundingchoice",
};

struct Instance {
    Ref<BootUp> boot;
};

ApplicationServices* applicationServices() {
    return runtime().services().findSupported<ApplicationServices>();
}

PrivacyPolicy& facade() {
    return PrivacyPolicy::INS();
}

// Keeps an unset value apart from an empty text, so that each caller can choose its own default,
// such as "" or "null".
std::optional<std::string> textValue(std::string_view name) {
    const ConsentValue value = facade().getGlobalValue(name);
    if (isUnset(value)) {
        return std::nullopt;
    }
    return textForm(value);
}

} // namespace

Ref<BootUp> BootUp::init() {
    Instance& held = runtime().services().obtain<Instance>();
    if (!held.boot) {
        consentLog(kLog, "BootUp class");
        held.boot = make<BootUp>(Token{});
    }
    consentLog(kLog, "BootUp instance already created");
    return held.boot;
}

bool BootUp::exists() {
    const Instance* held = runtime().services().find<Instance>();
    return held != nullptr && held->boot;
}

BootUp& BootUp::instance() {
    if (!exists()) {
        throw std::logic_error("Call init method first");
    }
    return *runtime().services().get<Instance>().boot;
}

BootUp::BootUp(std::optional<Token> token) {
    if (!token) {
        throw std::logic_error("Instantiate with init() first");
    }
    setName("bootUp");
    // The set-up waits for a frame because it needs the parent, which this object gets only when
    // the root adds it after construction.
    addEventListener(Event::ENTER_FRAME, this, &BootUp::initRoot);
    if (ApplicationServices* services = applicationServices()) {
        services->useSharedDefaults();
        services->listenToDefaults([] {});
    }
}

StartupHost* BootUp::host() const {
    // Null while there is no parent or the parent is not a StartupHost, so callers test the result
    // before they use it.
    return dynamic_cast<StartupHost*>(parent());
}

bool BootUp::isSet(std::string_view name) {
    return truthOf(facade().getGlobalValue(name));
}

// Unset stays distinct from 0: a comparison with 1 is then false, and value_or(0) treats both
// alike.
std::optional<int> BootUp::intValue(std::string_view name) {
    const ConsentValue value = facade().getGlobalValue(name);
    if (isUnset(value)) {
        return std::nullopt;
    }
    return wholePartOf(numberOf(value));
}

bool BootUp::isIBA() const {
    // This is the copy that startApp takes, not a live read like the other consent queries; until
    // then it is true.
    return IBA_;
}

std::string BootUp::getContentRating() const {
    return textValue("str_content_rating").value_or("");
}

std::optional<std::string> BootUp::approximativeRegion() const {
    return textValue("str_country");
}

int BootUp::agree() const {
    return intValue("int_agree").value_or(0);
}

std::string BootUp::os() const {
    return textValue("str_os").value_or("");
}

void BootUp::log_trace(std::string_view msg) {
    consentLog(kLog, msg);
}

void BootUp::addConfigBtn(MovieClip& holder) {
    holder.addChild(makeClip("BtnConfigMc"));
}

void BootUp::initRoot() {
    log_trace("initRoot");
    // ENTER_FRAME comes again with every frame, so the listener goes at once and the set-up runs a
    // single time.
    removeEventListener(Event::ENTER_FRAME, this, &BootUp::initRoot);
    Sprite* root = parent();
    if (StartupHost* root_ = host()) {
        root_->setUpAppGroup();
    }
    PrivacyPolicy& privacy = facade();
    // The callbacks are in place before privacy.init and the allFormsClosed call below, so that
    // neither can find them empty.
    privacy.severStringLoaded = [this] { hndSeverStringLoaded(); };
    privacy.allFormsClosedFun = [this] { hndFormsClosed(); };
    privacy.btnConfigMagnetCorner = true;
    privacy.popupSize = kPopupSize;
    privacy.btnConfigSize = kButtonSize;
    privacy.btnConfigBorder = kButtonBorder;
    privacy.consentFormFromMenu = [this] { showConsentFormFromMenu(); };
    if (root != nullptr) {
        privacy.init(*root, STAGE_WIDTH, STAGE_HEIGHT);
    }
    privacy.show_EUbar = false;
    platform_.emplace();
    // Stored before the shortcut below, because that can lead on to startApp, which compares os()
    // with "IOS".
    privacy.setGlobalValue("str_os", platform_->platformOS());
    // A stored answer settles consent without waiting for the server. It goes through the
    // facade, so that a script that arrives later and shows nothing leaves the answer standing.
    if (!isUnset(privacy.getGlobalValue("int_agree"))) {
        privacy.allFormsClosed();
    }
}

void BootUp::hndSeverStringLoaded() {
    if (StartupHost* root = host()) {
        root->hideLoadingBar();
    }
}

void BootUp::hndFormsClosed() {
    traceTcfKeys("================================= TFC BEFORE ================================= ");
    // Listening begins before init() because the constructor of AdvertConsent already sends
    // COMPLETED where the consent form is not supported.
    AdvertConsent::dispatcher().addEventListener(AdvertConsent::COMPLETED, this,
                                                 &BootUp::requestIDFA);
    AdvertConsent::init();
    // Only the value 1 leads to the ad network's form; unset, 0 or another number goes straight on
    // to the identifier.
    if (intValue("int_fundingchoice") == 1) {
        log_trace("Will request consent from funding choice");
        log_trace("skip_fundingchoice : " + textValue("int_skip_fundingchoice").value_or("null"));
        if (StartupHost* root = host()) {
            root->setPreloaderActive(true);
        }
        if (isSkipFundingChoice()) {
            log_trace("skip_fundingchoice");
            requestIDFA();
        } else {
            AdvertConsent::instance().loadConsent(kFormShownAt);
        }
    } else {
        log_trace("No FundingChoices we use the old method to gather consent");
        requestIDFA();
    }
}

void BootUp::requestIDFA() {
    // Both the COMPLETED event and a direct call from hndFormsClosed can lead here in the same
    // start. The flag lets the first one through, so that the identifier is requested once.
    if (requestedIDFA_) {
        log_trace("ALREADY REQUESTED IFDA, WAIT MORE");
        return;
    }
    requestedIDFA_ = true;
    // Cycles started from the menu send the same event; with this listener gone they reach
    // reloadRights and do not run start-up again.
    AdvertConsent::dispatcher().removeEventListener(AdvertConsent::COMPLETED, this,
                                                    &BootUp::requestIDFA);
    log_trace("requestIDFA from BootUp");
    // The listener is added before loadIDFA so that an answer sent from within that call is not
    // missed.
    AdId::dispatcher().addEventListener(AdId::IDFA_RECEIVED, this, &BootUp::startApp);
    AdId::init();
    AdId::instance().loadIDFA();
}

void BootUp::startApp() {
    log_trace("startApp() called");
    AdId::dispatcher().removeEventListener(AdId::IDFA_RECEIVED, this, &BootUp::startApp);
    PrivacyPolicy& privacy = facade();
    advertiserId_ = AdId::instance().id();
    const ApplicationServices* services = applicationServices();
    trackingId_ = services != nullptr ? std::optional(services->deviceUniqueId()) : std::nullopt;
    AdvertConsent::instance().setTrackingId(trackingId_);
    // True here means that tracking must not be used, so it overrules the popups' answer before
    // IBA_ is taken from it: an int_iba of 1 becomes 0 and IBA_ false. False leaves the answer as
    // it was.
    if (AdId::instance().trackingEnabled()) {
        privacy.setGlobalValue("int_iba", 0);
    }
    IBA_ = intValue("int_iba") == 1;
    forcePublisherFlags();
    // A repeated call refreshes the identifiers, IBA_ and the flags above, but must not repeat the
    // one-time steps below or send CONSENT_ACQUIRE again.
    if (startAppStarted_) {
        traceConsentValues();
        log_trace("startApp() prevent from executing more...");
        return;
    }
    startAppStarted_ = true;
    StartupHost* root = host();
    if (bootUpStarted_) {
        if (root != nullptr) {
            root->showLoadingBar();
        }
        bootUpStarted_ = false;
    }
    privacy.makeCallbackToServer(true);
    // An unset str_os reads as "", which counts as not IOS, so the scan runs then too.
    if (os() != "IOS" && root != nullptr) {
        root->scanInstalledGames(textValue("str_app_ids"), textValue("str_keys"));
    }
    if (root != nullptr) {
        root->makeNetworkWatcher();
    }
    dispatchEvent(CONSENT_ACQUIRE);
    // Set after the event, so a listener that asks isInit() while CONSENT_ACQUIRE is being sent
    // still gets false.
    isInit_ = true;
    log_trace(" +++[CONSENT_ACQUIRE]:!!!!");
    traceConsentValues();
    traceTcfKeys("================================= TFC AFTER ================================= ");
}

// Without the ad network's form, the popups' answer stands for the publisher's TCF flags.
void BootUp::forcePublisherFlags() {
    if (intValue("int_fundingchoice").value_or(0) != 0) {
        return;
    }
    AdvertConsent& consent = AdvertConsent::instance();
    // Only someone of age in the GDPR region needs flags; for everybody else the permission
    // queries are decided without them.
    if (!consent.ageToConsent() || !consent.gdprSupported()) {
        return;
    }
    if (intValue("int_iba").value_or(0) != 0) {
        log_trace("WE FORCE OLD CONFIG IBA");
        // One character is enough here because the queries read only flag 0 of this list. The ten
        // ones below cover flags 0, 2, 3 and 6 of the other.
        consent.setPublisherConsent("1");
        consent.setPublisherLegitimateInterest("1111111111");
    } else {
        log_trace("WE FORCE OLD CONFIG NPA");
        // flagsOf fills up with false, so a single "0" clears all ten flags, and storage and
        // personalised ads are refused.
        consent.setPublisherConsent("0");
        consent.setPublisherLegitimateInterest("0");
    }
}

void BootUp::traceTcfKeys(std::string_view header) const {
    const ApplicationServices* services = applicationServices();
    if (services == nullptr) {
        return;
    }
    log_trace(header);
    for (const char* key : kTcfKeys) {
        std::string value = services->defaultsText(key).value_or("null");
        // Compares the characters, not the pointers, because kTcfString is a string_view. The
        // consent string is the one value masked in this log.
        if (key == kTcfString) {
            value = masked(value);
        }
        log_trace(std::string(key) + " : " + value);
    }
}

void BootUp::traceConsentValues() const {
    for (const char* name : kReportedValues) {
        log_trace(std::string(name) + " : " + textValue(name).value_or("null"));
    }
}

void BootUp::showConsentFormFromMenu() {
    // Added on first use, so that the start-up cycle does not run reloadRights, and then kept, so
    // that repeated visits to the menu do not add it again.
    if (!listensForMenuForm_) {
        listensForMenuForm_ = true;
        AdvertConsent::dispatcher().addEventListener(AdvertConsent::COMPLETED, this,
                                                     &BootUp::reloadRights);
    }
    // If the status is not 3 no form appears, but the cycle still completes and reloadRights runs.
    AdvertConsent::instance().loadConsent(kFormFromMenuAt);
}

void BootUp::reloadRights() {
    StartupHost* root = host();
    // The store reads its rights again first, because the summary below logs them.
    if (root != nullptr) {
        root->reloadInstalledGamesRights();
    }
    const AdvertConsent& consent = AdvertConsent::instance();
    log_trace("================================= RESUME CONSENT BUTTON "
              "=================================");
    consentLog(kLog, "ageToConsent : ", consent.ageToConsent(),
               ", allEnabled : ", consent.allEnabled(), ", storage : ", consent.storageSupported(),
               ", create : ", consent.createPersonalisedAdsSupported(),
               ", select : ", consent.selectPersonalisedAdsSupported(),
               ", measure : ", consent.measureAdPerformanceSupported());
    consentLog(kLog, "content rating : ", getContentRating(),
               ", region : ", approximativeRegion().value_or("null"), ", agree : ", agree(),
               ", iba : ", isIBA(), ", os : ", os());
    // Both identifiers are those taken in startApp; a cycle from the menu does not fetch them
    // again.
    consentLog(kLog, "advertiser id : ", masked(advertiserId_.value_or("")),
               ", device id : ", masked(trackingId_.value_or("")));
    if (root != nullptr) {
        log_trace("installed games : " + root->installedGamesRights());
    }
    consentLog(kLog, "coppa : ", isCoppa(), ", coppa eu : ", isCoppaEU(),
               ", coppa wr : ", isCoppaWR(), ", child-directed tag : ", isCoppa(),
               ", under-age tag : ", isCoppaEU(), ", non-personalised : ", isCoppaWR());
    log_trace("================================= END RESUME =================================");
}

} // namespace pawkeep
