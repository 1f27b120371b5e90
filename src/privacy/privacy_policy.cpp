/*
 * Gets a consent script to the interpreter and keeps start-up from hanging when the server's does
 * not come. init() replays the stored settings when int_agree is 1; otherwise it calls
 * requestScript(), after which the reply and the frame counter in waitForScript() race. They share
 * popupDataFromServer_: once it holds a script, a later reply is dropped and the wait ends.
 * settled_ marks that the forms have closed, and from then on the default script is no longer
 * brought in.
 */
#include "privacy/privacy_policy.h"

#include "platform/build_settings.h"
#include "runtime/display/stage.h"
#include "runtime/runtime.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"
#include "runtime/web/web_client.h"

namespace pawkeep {
namespace {

struct Instance {
    Ref<PrivacyPolicy> policy;
};

void policyLog(std::string_view line) {
    trace("[PrivacyPolicy] " + std::string(line));
}

} // namespace

PrivacyPolicy& PrivacyPolicy::INS() {
    Services& services = runtime().services();
    if (Instance* instance = services.find<Instance>()) {
        return *instance->policy;
    }
    // The constructor runs before the instance is registered, so nothing in it may call INS(): the
    // lookup would find nothing and make another. The first access also starts the policy fetch.
    Ref<PrivacyPolicy> made = makeClip<PrivacyPolicy>("McPolicy");
    return *services.put<Instance>(std::make_shared<Instance>(Instance{made})).policy;
}

PrivacyPolicy::~PrivacyPolicy() = default;

std::string PrivacyPolicy::address(std::string_view page) const {
    return runtime().services().get<BuildSettings>().consentServer + "/" + std::string(page);
}

std::string PrivacyPolicy::TEXT_URL() const {
    return address("privacy.mobile.html");
}

std::string PrivacyPolicy::consentEndpoint() const {
    return address("consent.php");
}

void PrivacyPolicy::init(Sprite& root, int stgW, int stgH) {
    root_ = &root;
    // A repeated init() keeps the interpreter and its values and places it anew.
    if (!ctrlEU_) {
        ctrlEU_ = make<CtrlEU>(*this);
    }
    root.addChild(ctrlEU_);
    const double scale = static_cast<double>(stgH) / Stage::kHeight;
    ctrlEU_->setScale(scale);
    ctrlEU_->setPosition(stgW / 2.0, stgH / 2.0);
    ctrlEU_->aspectStageWH = static_cast<double>(stgW) / stgH;
    if (ctrlEU_->getVal("int_agree") == ConsentValue(1)) {
        replay();
        return;
    }
    requestScript();
}

void PrivacyPolicy::replay() {
    trace("[ccccccccccccccccccccc LOADPOPUPSETTINGS]:");
    popupDataFromServer_ = ctrlEU_->defaultSettingsData;
    ctrlEU_->parse(*popupDataFromServer_);
    // The scale works as a switch: 0 leaves the button without width, 1 gives it its full width.
    ctrlEU_->btnMainConsent().setScaleX(wholePartOf(numberOf(ctrlEU_->getVal("int_btn_consent"))));
}

void PrivacyPolicy::requestScript() {
    // The query starts with an empty parameter, as the consent server has always had it.
    const std::string url = consentEndpoint() +
                            "?&application_id=" + percentEncode(platform_.applicationID()) +
                            "&os=" + percentEncode(platform_.platformOS());
    trace("url request : " + url);
    waiting_ = true;
    popupRequestDelay_ = 0;
    addEventListener(Event::ENTER_FRAME, this, &PrivacyPolicy::waitForScript);
    runtime().web().get(&scriptRequest_, url, [this](const HttpReply& reply) {
        if (reply.ok()) {
            // A script is already in place, and a second one must not be run on top of it.
            if (popupDataFromServer_) {
                return;
            }
            if (severStringLoaded) {
                severStringLoaded();
            }
            useScript(reply.body);
            scriptRequest_.disown();
            // A reply that neither shows a popup nor closes them would leave a dead screen.
            if (popupDataFromServer_ && !settled_ && !ctrlEU_->showingPopup()) {
                policyLog("the consent script showed nothing; the default takes over");
                ctrlEU_->parse(CtrlEU::kDefaultScript);
            }
            return;
        }
        trace("[PrivacyPolicy] consent script request failed: " + reply.error);
        scriptRequest_.disown();
        fallBackToDefault();
        if (isUnset(ctrlEU_->getVal("int_agree"))) {
            ctrlEU_->makeCallbackToServer(false);
        }
    });
}

void PrivacyPolicy::useScript(const std::string& script) {
    // An empty reply is no script: the wait goes on.
    if (!script.empty()) {
        // Its presence is what waitForScript() and the reply handler take as the sign that a
        // script has arrived.
        popupDataFromServer_ = script;
        endWait();
    }
    ctrlEU_->parse(script);
}

void PrivacyPolicy::waitForScript() {
    ++popupRequestDelay_;
    // The limit is in frames: with 150, the default comes in on the 151st.
    if (popupRequestDelay_ > POPUP_REQUST_DELAY && !popupDataFromServer_) {
        scriptRequest_.disown();
        fallBackToDefault();
    }
    if (popupDataFromServer_) {
        endWait();
    }
}

void PrivacyPolicy::endWait() {
    // The wait can be ended twice for one script, as when waitForScript() falls back and then
    // finds the default in place; the flag makes the second call do nothing.
    if (waiting_) {
        waiting_ = false;
        removeEventListener(Event::ENTER_FRAME, this, &PrivacyPolicy::waitForScript);
    }
}

void PrivacyPolicy::fallBackToDefault() {
    // A stored answer has already settled start-up: without a script it stands as it is.
    if (settled_) {
        endWait();
        return;
    }
    loadDefaultGlobVar();
}

void PrivacyPolicy::loadDefaultGlobVar() {
    policyLog("loadDefaultGlobVar()");
    // The default counts as the script from here on, so a server reply that still arrives is
    // ignored.
    popupDataFromServer_ = CtrlEU::kDefaultScript;
    endWait();
    ctrlEU_->parse(*popupDataFromServer_);
    ctrlEU_->btnMainConsent().setScaleX(wholePartOf(numberOf(ctrlEU_->getVal("int_agree"))));
}

ConsentValue PrivacyPolicy::getGlobalValue(std::string_view name) const {
    // Before init() there is no interpreter, and an empty value is returned.
    return ctrlEU_ ? ctrlEU_->getVal(name) : ConsentValue();
}

void PrivacyPolicy::setGlobalValue(std::string_view name, const ConsentValue& value) {
    if (ctrlEU_) {
        ctrlEU_->setVal(name, value);
    }
}

void PrivacyPolicy::makeCallbackToServer(bool checkCallBackVar) {
    if (ctrlEU_) {
        ctrlEU_->makeCallbackToServer(checkCallBackVar);
    }
}

MovieClip* PrivacyPolicy::btnMainPrivacy() const {
    // Null until init() has made the interpreter, so callers must test it.
    return ctrlEU_ ? &ctrlEU_->btnMainPrivacy() : nullptr;
}

MovieClip* PrivacyPolicy::btnMainConsent() const {
    return ctrlEU_ ? &ctrlEU_->btnMainConsent() : nullptr;
}

void PrivacyPolicy::allFormsClosed() {
    // Set before the callback, so that code run from it already sees settled() as true, and a dead
    // end from here on closes the popups instead of starting the default script.
    settled_ = true;
    if (allFormsClosedFun) {
        allFormsClosedFun();
    }
}

void PrivacyPolicy::openPrivacyPage() {
    runtime().system().openLink(TEXT_URL());
}

void PrivacyPolicy::showConsentFormFromMenu() {
    if (consentFormFromMenu) {
        consentFormFromMenu();
    }
}

void PrivacyPolicy::onDeadEnd() {
    if (!settled_) {
        policyLog("the consent popups came to a dead end; the default takes over");
        ctrlEU_->parse(CtrlEU::kDefaultScript);
    } else {
        ctrlEU_->closePopups();
    }
}

} // namespace pawkeep
