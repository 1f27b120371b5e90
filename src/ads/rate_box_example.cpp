/*
 * Decides how the player is asked to rate, and remembers it in a store named after the application
 * and its version, so the counts belong to one version. The constructor sets the rater up, opens
 * that store and then publishes the object for ins(). An open store is the sign of a working
 * prompt: where the rater is unsupported the pointer stays null, and the public methods test it
 * before they touch the store or the rater. Listeners hear of ratings and of the review limit
 * through events.
 */
#include "ads/rate_box_example.h"

#include "ads/ad_log.h"
#include "localization/localization.h"
#include "runtime/runtime.h"
#include "runtime/storage/stores.h"
#include "runtime/time/timer.h"
#include "runtime/while_alive.h"

namespace pawkeep {
namespace {

constexpr PrefixedLog rateLog{"[RateBox] "};

// Both keys name values already saved on devices; under another name the earlier values would no
// longer be found.
constexpr const char* kReviewCountKey = "reviewControllerCounter";
constexpr const char* kDidRateKey = "didRate";
/// The store never says when its sheet has gone, so the loss of focus is expected for this long.
constexpr double kReviewTime = 10000;

// Kept in the service registry so that ins() can find the prompt without being handed one. It is
// filled only when a constructor gets to its end.
struct WorkingPrompt {
    Handle<RateBoxExample> prompt;
};

// The two limits are independent: `mostReviews` picks between in-app review and dialog, while
// `buttonLimit` only concerns the buttons. An unset `buttonLimit` means that no count hides them.
struct StoreRules {
    const char* name;
    AppRater::Implementation implementation;
    int mostReviews;
    /// From this many reviews on the buttons hide.
    std::optional<int> buttonLimit;
};

StoreRules rulesOf(InstallerStore installer) {
    using enum AppRater::Implementation;
    constexpr int kGoogle = RateBoxExample::LIMIT_INAPP_REVIEW_GOOGLE;
    constexpr int kApple = RateBoxExample::LIMIT_INAPP_REVIEW_IOS;
    switch (installer) {
    case InstallerStore::appStore:
        return {"App Store", ios, kApple, kApple};
    case InstallerStore::googlePlay:
        // Up to two in-app reviews are requested, yet the buttons hide from the first one on.
        return {"Google Play", android, kGoogle, 1};
    case InstallerStore::unidentified:
        return {"unidentified", ios, kGoogle, std::nullopt};
    case InstallerStore::amazon:
        break;
    }
    // With a limit of 0 the test `reviewCount() < 0` can't hold, so this store gets the dialog at
    // every showing.
    return {"Amazon", android, 0, std::nullopt};
}

// An empty text from the table counts as missing. The fallback gets the same casing as a
// translated text.
std::string textOr(std::string_view key, const std::string& fallback) {
    const std::string text = LocalizationGAMETITLE::instance().getTxt(key);
    return withCase(text.empty() ? fallback : text, CaseMode::caseUpFirst);
}

AppRater::Texts localized(const AppRater::Texts& defaults) {
    return {.title = textOr(TextKeys::IDS_TR_RATE_US, defaults.title),
            .message = textOr(TextKeys::IDS_TR_RATE_AND_COMMENT, defaults.message),
            .rate = textOr(TextKeys::IDS_TR_RATE_NOW, defaults.rate),
            .later = textOr(TextKeys::IDS_TR_NOT_NOW, defaults.later),
            .never = textOr(TextKeys::IDS_TR_DO_NOT_ASK_AGAIN, defaults.never)};
}

} // namespace

RateBoxExample::RateBoxExample(AdsHost& host, const RateBoxOptions& options)
    : host_(host), rater_(runtime().services().get<AppRater>()), defaultTexts_(options.texts) {
    if (!rater_.isSupported()) {
        rateLog("RateBox is not supported on this platform (not android or ios!)");
        return;
    }
    configure(options);
    listen();
    openStore();
    // Comes last, so that ins() can't hand out a prompt whose store is not open yet.
    runtime().services().obtain<WorkingPrompt>().prompt = this;
}

RateBoxExample* RateBoxExample::ins() {
    return runtime().services().obtain<WorkingPrompt>().prompt.get();
}

void RateBoxExample::configure(const RateBoxOptions& options) {
    rater_.setApplicationId(options.appId, rulesOf(rater_.installerStore()).implementation);
    rater_.setAutoPrompt(false);
    rater_.retrieveApplicationId();
    rater_.setConditions(options.conditions);
    rater_.setTexts(localized(defaultTexts_));
}

void RateBoxExample::listen() {
    runtime().addEventListener(Event::ACTIVATE, this, [this] { rater_.applicationLaunched(); });
    // Of these callbacks only `rate` changes anything; the rest are for the trace.
    rater_.listen({.rate = whileAlive(this, [this] { onRate(); }),
                   .later = [] { rateLog("user declined to rate."); },
                   .decline = [] { rateLog("user will never rate!"); },
                   .dialogDisplayed = [] { rateLog("Prompt is showing"); },
                   .reviewCompleted = [] { rateLog("We displayed the rating dialog"); }});
}

void RateBoxExample::openStore() {
    const DeviceFacts& facts = runtime().system().facts();
    // Application "a.b" at version "1.2" gives "a.b_1.2"; version "1.3" has another name and thus
    // its own count and rated mark.
    const std::string name = facts.applicationId + "_" + facts.versionNumber;
    trace("rateBox storage file name : " + name);
    // Has to precede the next line, where reviewCount reads through this pointer.
    store_ = &runtime().stores().open(name);
    // Writes the count back as it was read: a saved 1 stays 1, and a missing one becomes an
    // explicit 0.
    store_->setInt(kReviewCountKey, reviewCount());
}

// Needs an open store. Public methods therefore check works() before calling it.
int RateBoxExample::reviewCount() const {
    return store_->getInt(kReviewCountKey).value_or(0);
}

void RateBoxExample::showRatingDialog() {
    if (!works()) {
        return;
    }
    const StoreRules rules = rulesOf(rater_.installerStore());
    // In the language of the moment, which the player may have changed since the launch.
    rater_.setTexts(localized(defaultTexts_));
    rateLog("Showing dialog...");
    rateLog("review is Supported : ", rater_.isReviewSupported());
    rateLog("installer store : ", rules.name);
    rateLog("reviewControllerCounter : ", reviewCount());
    // With a limit of 2, counts 0 and 1 lead to an in-app review and a count of 2 to the dialog.
    // Without review support the dialog comes whatever the count.
    if (rater_.isReviewSupported() && reviewCount() < rules.mostReviews) {
        requestReview();
    } else {
        rateLog("Showing Legacy Review...");
        rater_.showRateDialog();
    }
}

void RateBoxExample::requestReview() {
    rateLog("Showing In-App Review...");
    rateLog("Timer started");
    host_.setPreloaderActive(true);
    // Drops the timer of an earlier review, which would lower the flag during this one. With
    // requests at 0 and 6000, the flag must hold until 16000, not fall at 10000.
    reviewing_.disown();
    setTimeout(&reviewing_, kReviewTime, [this] {
        rateLog("Timer stopped");
        host_.setPreloaderActive(false);
    });

    rater_.requestReview();
    // Counts the request, not a rating given. It is raised before the event below, so a listener
    // that asks for the limit gets the new count.
    store_->setInt(kReviewCountKey, reviewCount() + 1);
    if (reviewCount() >= LIMIT_INAPP_REVIEW_IOS) {
        dispatchEvent(REVIEW_LIMIT_REACHED);
    }
    store_->flush();
    rateLog("rating counter : ", reviewCount());
}

// Reached only from the rater's `rate` callback. An in-app review does not set this key, so it
// leaves didRateCurrentVersion as it was.
void RateBoxExample::onRate() {
    rateLog("User did rate!");
    dispatchEvent(DID_RATE);
    store_->setInt(kDidRateKey, 1);
    store_->flush();
}

bool RateBoxExample::areRatingConditionsMet() const {
    return works() && rater_.hasMetConditions();
}

void RateBoxExample::incrementEventCounter() {
    if (works()) {
        rater_.userDidSignificantEvent();
        rateLog("incremented event count.");
    }
}

bool RateBoxExample::didRateCurrentVersion() const {
    // The order of the tests matters, as store_ may be null. A missing key reads as not rated.
    return works() && store_->getInt(kDidRateKey).value_or(0) != 0;
}

bool RateBoxExample::isRatingControllerLimitReached() const {
    if (!works()) {
        return false;
    }
    rateLog("rating counter isRatingControllerLimitReached : ", reviewCount());
    const std::optional<int> limit = rulesOf(rater_.installerStore()).buttonLimit;
    // On Google Play a count of 1 already answers true. Where the store sets no button limit the
    // answer is false at any count.
    return limit && reviewCount() >= *limit;
}

void RateBoxExample::ratingToStore() {
    if (works()) {
        rater_.openStorePage();
    }
}

void RateBoxExample::resetRateBox() {
    if (works()) {
        // Resets the rater alone; the review count and the rated mark in the store stay.
        rater_.reset();
        rateLog("Reset.");
    }
}

void RateBoxExample::setAutoPrompt(bool useAutoPrompt) {
    if (works()) {
        rater_.setAutoPrompt(useAutoPrompt);
    }
}

} // namespace pawkeep
