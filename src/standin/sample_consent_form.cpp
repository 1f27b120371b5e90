/*
 * Plays a consent flow on timers: update the information, load the form, show it and take the
 * tapped answer. The answer goes into the application defaults as TCF keys, and then the status is
 * stored, so that consentStatus gives kObtained from then on.
 */
#include "standin/sample_consent_form.h"

#include "runtime/runtime.h"
#include "runtime/storage/stores.h"
#include "runtime/time/timer.h"
#include "runtime/web/web_client.h"

namespace pawkeep::standin {
namespace {

constexpr const char* kStatusStore = "sample-consent-form";

void writeTcf(ApplicationServices& defaults, bool consented) {
    // Gives "1111111111" or "0000000000", one digit by position for each of ten TCF purposes.
    const std::string all(10, consented ? '1' : '0');
    // SampleApplicationServices notifies its listener on each write, so that listener runs seven
    // times per answer and sees old and new keys mixed until the last.
    defaults.setDefaultsText("IABTCF_gdprApplies", "1");
    defaults.setDefaultsText("IABTCF_TCString", consented ? "CPsampleYESxAAA" : "CPsampleNOxAAA");
    defaults.setDefaultsText("IABTCF_PurposeConsents", all);
    defaults.setDefaultsText("IABTCF_PurposeLegitimateInterests", all);
    defaults.setDefaultsText("IABTCF_PublisherConsent", all);
    defaults.setDefaultsText("IABTCF_PublisherLegitimateInterests", all);
    defaults.setDefaultsText("IABTCF_SpecialFeaturesOptIns", consented ? "1" : "0");
}

} // namespace

void SampleConsentForm::requestInfoUpdate(const Parameters& /*parameters*/,
                                          std::function<void()> onSuccess, OnError onFailure) {
    if (device_.silent) {
        return;
    }
    setTimeout(this, kDelay, [this, onSuccess, onFailure] {
        // Checked when the timer fires, so a connection lost during the delay still makes the
        // update fail.
        if (device_.fails || !runtime().web().reachable()) {
            onFailure(1, "the sample consent service could not be reached");
        } else {
            onSuccess();
        }
    });
}

int SampleConsentForm::consentStatus() const {
    return runtime().stores().open(kStatusStore).getInt("status").value_or(kRequired);
}

void SampleConsentForm::loadForm(std::function<void()> onLoaded, OnError /*onFailure*/) {
    setTimeout(this, kDelay, std::move(onLoaded));
}

void SampleConsentForm::showForm(std::function<void()> onDismissed) {
    setTimeout(this, 0, [this, onDismissed] {
        form_.open("SampleConsentFormScreen");
        form_.closeOnTap("accept", [this, onDismissed] {
            answer(true);
            onDismissed();
        });
        form_.closeOnTap("close", [this, onDismissed] {
            answer(false);
            onDismissed();
        });
    });
}

void SampleConsentForm::answer(bool consented) {
    writeTcf(defaults_, consented);
    Store& store = runtime().stores().open(kStatusStore);
    // A refusal counts as well: the status tells that an answer was given, not which one.
    store.setInt("status", kObtained);
    store.flush();
}

} // namespace pawkeep::standin
