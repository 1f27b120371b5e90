/*
 * Takes a rewarded advertisement round a cycle of loading, showing, rewarding and loading the
 * next. Three kinds share this code and differ in format, events and trace wording, which a table
 * picked at construction supplies. setUp creates the network's object and hooks up the callbacks,
 * and from then on these move the flags for loaded, showing and rewarded. A dismissal or a failed
 * showing starts the next load, while a load error does not.
 */
#include "ads/rewarded_ad.h"

#include "ads/ad_log.h"
#include "nnetwork/n_network.h"

namespace pawkeep {
namespace {

// Lets the callbacks send the right event without asking for the kind.
struct RewardedEvents {
    const char* received;
    const char* opened;
    const char* rewarded;
    const char* closed;
    const char* failed;
};

// Used by the video and by the interstitial that stands in for it, so listeners to these events
// need not tell the two apart.
constexpr RewardedEvents kVideoEvents{AdEvents::REWARDED_RECEIVED, AdEvents::REWARDED_OPENED,
                                      AdEvents::REWARDED_REWARDED, AdEvents::REWARDED_CLOSED,
                                      AdEvents::FAILED_LOAD};
constexpr RewardedEvents kOwnEvents{AdEvents::REWARDED_INT_RECEIVED, AdEvents::REWARDED_INT_OPENED,
                                    AdEvents::REWARDED_INT_REWARDED, AdEvents::REWARDED_INT_CLOSED,
                                    AdEvents::REWARDED_INT_FAILED_LOAD};

} // namespace

/// The events and the trace lines in which the kinds differ.
struct RewardedAd::Wording {
    RewardedEvents events;
    /// How the lines call its format, when it is asked for, and once it is on screen.
    const char* format;
    const char* requested;
    const char* shown;
    // Followed by the unit id for interstitialAsVideo alone, which is why that wording ends in
    // "with id ".
    const char* created;
    const char* closed;
    const char* preloading;
    const char* loadError;
    const char* notLoaded;
};

// The tables are static, so the returned reference stays valid for the whole run. Their order
// counts: kAsVideo borrows from kVideo, and kOwn from kAsVideo, so each must follow the one it
// reads.
const RewardedAd::Wording& RewardedAd::wordingOf(Kind kind) {
    static constexpr Wording kVideo{.events = kVideoEvents,
                                    .format = "Video",
                                    .requested = "Reward",
                                    .shown = "Reward",
                                    .created = "Reward Video Ad",
                                    .closed = "Rewarded video closed.",
                                    .preloading = "Preloading next reward",
                                    .loadError = "Reward Video  Ad ERROR",
                                    .notLoaded = "The rewarded video is not yet preloaded!"};
    static constexpr Wording kAsVideo{
        .events = kVideoEvents,
        .format = "Interstitial",
        .requested = "Reward Interstitial",
        .shown = "Reward",
        .created = "Reward Interstitial Ad with same callback than Reward Video Ads with id ",
        .closed = kVideo.closed,
        .preloading = kVideo.preloading,
        .loadError = "Reward Interstitial Ad ERROR",
        .notLoaded = "The rewarded interstitial is not yet preloaded!"};
    static constexpr Wording kOwn{.events = kOwnEvents,
                                  .format = kAsVideo.format,
                                  .requested = kAsVideo.requested,
                                  .shown = "Reward Interstitial",
                                  .created = "Reward Interstitial Ad Normally",
                                  .closed = "Rewarded interstitial closed.",
                                  .preloading = "Preloading next reward interstitial",
                                  .loadError = kAsVideo.loadError,
                                  .notLoaded = kAsVideo.notLoaded};

    if (kind == Kind::video) {
        return kVideo;
    }
    return kind == Kind::interstitialAsVideo ? kAsVideo : kOwn;
}

RewardedAd::RewardedAd(AdSession& session, Kind kind, std::string unit)
    : session_(session), kind_(kind), wording_(wordingOf(kind)), unit_(std::move(unit)) {}

AdFormat RewardedAd::format() const {
    return kind_ == Kind::video ? AdFormat::rewardedVideo : AdFormat::rewardedInterstitial;
}

void RewardedAd::setUp() {
    // Leaving here keeps ad_ unset. request() and isLoaded() then answer false, and show()
    // refuses, so a missing unit needs no further handling.
    if (unit_.empty() || !session_.network().supports(format())) {
        return;
    }
    ad_ = session_.network().createAd(format());
    ad_->setUnitId(unit_);
    // Hooked up before the first load below, so that its result finds a listener. The callbacks
    // hold a bare `this`: the object must stay where it is for as long as ad_ can call back.
    ad_->listen({.loaded = [this] { onLoaded(); },
                 .shown = [this] { onShown(); },
                 .failedToShow = [this](int code) { onFailedToShow(code); },
                 .dismissed = [this] { onDismissed(); },
                 .rewardEarned = [this](int amount, auto& type) { onRewardEarned(amount, type); },
                 .error = [this](int code) { onError(code); }});
    adLog("constructor() init ", wording_.created, kind_ == Kind::interstitialAsVideo ? unit_ : "");
    loadNewOne();
}

void RewardedAd::loadNewOne() {
    // An advertisement in hand is not replaced. Whoever wants the next one has to clear loaded_
    // first, as onDismissed and onFailedToShow do, or the call does nothing.
    if (loaded_) {
        return;
    }
    // This kind loads without the trace lines and ignores a load that could not start.
    if (kind_ == Kind::ownInterstitial) {
        request();
        return;
    }
    constexpr PrefixedLog loadLog{"[AdMob] rewardVideoLoadNewOne() "};
    loadLog("Reward ", wording_.format, " Ad interstitial reward id : ", unit_);
    if (!unit_.empty()) {
        loadLog("Reward ", wording_.format, " Ad");
        if (!request()) {
            loadLog(wording_.loadError);
        }
    }
}

/// False when the load could not be started.
bool RewardedAd::request() {
    if (!ad_) {
        return false;
    }
    // Covers the building of the request as well as the load. True means only that the load has
    // started; the advertisement itself is announced through onLoaded.
    try {
        ad_->load(session_.buildAdRequest());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool RewardedAd::isLoaded() const {
    if (kind_ != Kind::ownInterstitial) {
        adLog("isRewardAdLoaded() ", wording_.format, " Ad");
    }
    // Asks the network's object, not loaded_, which only guards against loading twice.
    return ad_ && ad_->isLoaded();
}

void RewardedAd::show() {
    if (!session_.showAds()) {
        return;
    }
    adLog("ShowRewardAd() ", wording_.format, " Ad will be shown");
    // Forgets the reward of an earlier showing, so that it can't count for this one.
    rewarded_ = false;
    // Three outcomes: an unsupported format reports failure, a loaded advertisement that the
    // session permits is shown, and the rest is refused. ad_ is tested before it is used, since
    // setUp may have left it unset.
    if (!session_.network().supports(format())) {
        adLog(wording_.requested, " Ad not supported");
        session_.send(AdEvents::FAILED_LOAD);
    } else if (ad_ && ad_->isLoaded() && session_.mayShow()) {
        adLog("Show ", wording_.requested, " Ad");
        // Set before the call, because a callback that comes during show() may clear it; set
        // afterwards, it would stay true with nothing on screen.
        showing_ = true;
        ad_->show();
    } else {
        refuse();
    }
}

void RewardedAd::refuse() {
    session_.send(AdEvents::FAILED_LOAD);
    adLog(wording_.notLoaded);
    // The dialog is kept for a lost connection; with the network up, the event and the trace line
    // are the whole answer.
    if (networkIsDown()) {
        NNetwork::INS().showDialog();
    }
}

void RewardedAd::onLoaded() {
    loaded_ = true;
    adLog(wording_.requested, " Received");
    session_.send(wording_.events.received);
}

void RewardedAd::onShown() {
    adLog(wording_.shown, " Opened");
    session_.send(wording_.events.opened);
    rewarded_ = false;
    // An advertisement on screen is used up, so from here on loadNewOne may fetch another.
    loaded_ = false;
}

void RewardedAd::onRewardEarned(int amount, const std::string& type) {
    adLog("Reward amount ", amount, " won for type ", type);
    // onDismissed leaves this flag alone, so whether the reward was earned can still be told after
    // closing.
    rewarded_ = true;
    session_.send(wording_.events.rewarded);
}

void RewardedAd::onDismissed() {
    adLog(wording_.closed);
    // Cleared before the event, so a listener to the closing finds the showing already over.
    showing_ = false;
    session_.send(wording_.events.closed);
    // Has to precede loadNewOne, whose guard would otherwise skip the load, for instance if a
    // listener to the event above had left another one loaded.
    loaded_ = false;
    session_.allowAds();
    adLog(wording_.preloading);
    loadNewOne();
}

void RewardedAd::onFailedToShow(int code) {
    adLog("ERROR receiving ", wording_.shown, " Ad, error code: '", code, "'");
    rewarded_ = false;
    showing_ = false;
    session_.send(wording_.events.failed);
    // The failed one is spent. Without another, nothing could be unlocked for the rest of the run.
    loaded_ = false;
    loadNewOne();
}

// Starts no new load, so a unit that keeps failing can't drive an endless loop of requests. For
// the plain video kind the error passes without trace or event.
void RewardedAd::onError(int code) {
    if (kind_ == Kind::video) {
        return;
    }
    const bool own = kind_ == Kind::ownInterstitial;
    adLog("ERROR ", own ? "dispatch" : "receiving", " Reward Interstitial Ad, error code: '", code,
          "'");
    if (own) {
        rewarded_ = false;
    }
    session_.send(AdEvents::REWARDED_INT_FAILED_LOAD);
}

} // namespace pawkeep
