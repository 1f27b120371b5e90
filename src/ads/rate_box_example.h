#pragma once

#include "ads/ads_host.h"
#include "platform/app_rater.h"
#include "runtime/events/event_dispatcher.h"

namespace pawkeep {

class Store;

struct RateBoxOptions {
    std::optional<std::string> appId;
    /// Each is used where the text table has none.
    AppRater::Texts texts{.title = "RATE US",
                          .message = "Rate and/or Comment this game if you like it!",
                          .rate = "Rate Now",
                          .later = "Not Now",
                          .never = "Don't ask again"};
    AppRater::Conditions conditions{
        .launches = 2, .significantEvents = 1, .days = -1, .daysBeforeReminding = 1};
};

/// Asks the player to rate the game: by the store's in-app review while this version's limit
/// allows, and after that by the app rater's dialog. Without the app rater it does nothing and
/// answers false.
class RateBoxExample : public EventDispatcher {
public:
    /// The player chose to rate in the dialog.
    static constexpr const char* DID_RATE = "didRate";
    static constexpr const char* REVIEW_LIMIT_REACHED = "reviewLimitReached";

    /// In-app reviews for each version.
    static constexpr int LIMIT_INAPP_REVIEW_GOOGLE = 2;
    static constexpr int LIMIT_INAPP_REVIEW_IOS = 4;

    /// The dialog's texts are read here, once.
    explicit RateBoxExample(AdsHost& host, const RateBoxOptions& options = {});

    /// The working prompt of this run, or null.
    static RateBoxExample* ins();

    void showRatingDialog();
    bool areRatingConditionsMet() const;
    void incrementEventCounter();
    bool didRateCurrentVersion() const;
    /// Whether the rate-us buttons should no longer offer themselves.
    bool isRatingControllerLimitReached() const;
    void ratingToStore();
    void resetRateBox();
    void setAutoPrompt(bool useAutoPrompt = true);
    /// No store has such a view any more.
    void enableInlineStoreView() {}

private:
    bool works() const { return store_ != nullptr; }
    void configure(const RateBoxOptions& options);
    void listen();
    void openStore();
    int reviewCount() const;
    void requestReview();
    void onRate();

    AdsHost& host_;
    AppRater& rater_;
    /// Where the text table has none.
    AppRater::Texts defaultTexts_;
    Store* store_ = nullptr;
    Owner reviewing_;
};

} // namespace pawkeep
