#pragma once

#include "hotel/hotel_screen.h"
#include "support/test_game.h"
#include "webgame/game_host.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace pawkeep::test {

/// A root that only records what the hotel asks of it. Interstitials come and go at once.
class RecordingHost : public GameHost {
public:
    int subinitlevelvar() const override { return 1; }
    Store& sharedObj() override;
    void storeFun1(int petlevels, int petcoins) override { mirrored = {petlevels, petcoins}; }
    LocalizationGAMETITLE& LOC() override;
    void removefun() override { ++leftForStartPage; }
    void removefun1() override {}
    void btnLinkHandler(Event* /*event*/) override { ++moreGames; }
    void activateSound(bool /*action*/) override {}
    void playSound(const std::string& /*name*/) override {}
    DisplayObject* btnSound() const override { return nullptr; }
    bool adsSupported() const override { return ads; }
    void showInterstitialAd(Owner* owner, Callback done) override;
    void showRewardAd(Owner* /*owner*/, std::function<void(bool)> /*done*/) override {}
    void setBannerVisibility(bool visible) override { bannerShown = visible; }
    void showHouseInterstitial() override { ++houseInterstitials; }

    bool ads = true;
    int interstitials = 0;
    int houseInterstitials = 0;
    int leftForStartPage = 0;
    int moreGames = 0;
    bool bannerShown = true;
    std::pair<int, int> mirrored;
};

/// The hotel screen alone on the stage, over a recording root and, if given, a stored record.
class HotelOnStage : public TestGame {
public:
    explicit HotelOnStage(std::optional<nlohmann::json> record = std::nullopt);
    ~HotelOnStage();

    hotel::HotelScreen& screen() { return *screen_; }
    RecordingHost& host() { return *host_; }
    std::optional<nlohmann::json> stored();

    /// Builds the screen anew, as the root does each time it shows the hotel.
    void reopen();

private:
    std::shared_ptr<RecordingHost> host_;
    Handle<hotel::HotelScreen> screen_;
};

} // namespace pawkeep::test
