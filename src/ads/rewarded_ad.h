#pragma once

#include "ads/ad_session.h"

namespace pawkeep {

/// One rewarded unit of the wrapper, which it keeps loaded. See `AdMobAsV3`.
class RewardedAd {
public:
    enum class Kind {
        video,
        /// The rewarded unit run as a rewarded interstitial, with the video's events.
        interstitialAsVideo,
        /// A rewarded interstitial with a unit and events of its own. It is never shown from here.
        ownInterstitial,
    };

    RewardedAd(AdSession& session, Kind kind, std::string unit);

    /// Once the network is initialised.
    void setUp();

    void loadNewOne();
    void show();
    bool isLoaded() const;
    bool didLoad() const { return loaded_; }
    bool didReceiveReward() const { return rewarded_; }
    /// From the call that shows it until its own close or failure to show.
    bool isShowing() const { return showing_; }
    Kind kind() const { return kind_; }
    FullScreenAd* ad() const { return ad_.get(); }

private:
    struct Wording;
    static const Wording& wordingOf(Kind kind);

    AdFormat format() const;
    bool request();
    void refuse();

    void onLoaded();
    void onShown();
    void onRewardEarned(int amount, const std::string& type);
    void onDismissed();
    void onFailedToShow(int code);
    void onError(int code);

    AdSession& session_;
    Kind kind_;
    const Wording& wording_;
    std::string unit_;
    bool loaded_ = false;
    /// Always tells of the last request alone.
    bool rewarded_ = false;
    bool showing_ = false;
    std::unique_ptr<FullScreenAd> ad_;
};

} // namespace pawkeep
