/*
 * Checks how the watcher reloads advertisements and reports reconnections as the network comes and
 * goes, and how the dialog for a missing network opens, closes and finds its texts. `WatchedAds`
 * builds the wrapper with a watcher on it and counts the reconnections. The dialog tests use a
 * plain game or wrapper instead.
 */
#include "ads/ads_fixture.h"
#include "ads/network_info_state.h"
#include "nnetwork/n_network.h"
#include "runtime/text/text_field.h"
#include "standin/sample_device.h"

namespace pawkeep::test {
namespace {

struct WatchedAds : Ads {
    explicit WatchedAds(bool offline) : Ads({.offline = offline}) {
        build();
        // Needs the wrapper from `build`, and comes before the wait so that the watcher is there
        // while the first loads run.
        watcher.emplace(*adMob, [this] { ++reconnections; });
        waitOutGuard();
    }

    void loseAndRegainNetwork() {
        setNetwork(false);
        setNetwork(true);
    }

    std::optional<NetworkInfoState> watcher;
    int reconnections = 0;
};

TEST(NetworkWatcher, ReloadsWhenTheNetworkComesBack) {
    // Starts offline, so both formats are still missing when the network comes back.
    WatchedAds ads(true);
    EXPECT_FALSE(NetworkInfoState::isConnected());
    EXPECT_FALSE(ads.adMob->isInterstitialReady());

    ads.setNetwork(true);
    ads.waitOutGuard();
    EXPECT_TRUE(ads.adMob->isInterstitialReady());
    EXPECT_TRUE(ads.adMob->isRewardAdLoaded());
    EXPECT_EQ(ads.reconnections, 1);
}

TEST(NetworkWatcher, OnlyReconnectsThePublisherWhileAllIsLoaded) {
    WatchedAds ads(false);
    // Reports a change while the connection stays up, which must not count as a reconnection.
    ads.runtime().networkChanged();
    EXPECT_EQ(ads.reconnections, 0) << "neither the first report nor a new kind of connection";

    ads.loseAndRegainNetwork();
    EXPECT_EQ(ads.reconnections, 1);
    // The two loads are the first ones, of the interstitial and of the rewarded unit: coming back
    // online added none.
    EXPECT_EQ(sampleAdNetwork().loads().size(), 2U);
}

TEST(NetworkWatcher, PutsOffOneReloadInTheBackground) {
    WatchedAds ads(true);
    ads.runtime().deactivate();
    ads.loseAndRegainNetwork();
    // The second loss and return must not queue a second reload.
    ads.loseAndRegainNetwork();
    ads.waitOutGuard();
    EXPECT_EQ(Ads::loadsOf("prize"), 1);

    ads.runtime().activate();
    // Another activation shows that the postponed reload is used up: each unit stays at two loads,
    // its first and this one.
    ads.leaveAndReturn();
    EXPECT_EQ(Ads::loadsOf("prize"), 2);
    EXPECT_EQ(Ads::loadsOf("between"), 2);
    EXPECT_EQ(ads.reconnections, 1);
}

TEST(NetworkWatcher, TakesTheNetworkForGrantedWithoutItsService) {
    Ads ads({.offline = true});
    // Without support the device cannot report that it is offline, so it counts as connected and
    // the refused reward brings no dialog.
    dynamic_cast<standin::SampleNetworkInfo&>(runtime().services().get<NetworkInfo>())
        .setSupported(false);
    ads.start();
    EXPECT_TRUE(NetworkInfoState::isConnected());
    ads.adMob->showRewardAd();
    EXPECT_EQ(ads.seen("noNetwork"), nullptr);
}

TEST(NoNetworkDialog, FollowsARefusedRewardAndClosesAtAPress) {
    Ads ads({.offline = true});
    ads.start();
    for (const char* button : {"okBtn", "closeBtn"}) {
        // The callback runs before the dialog opens, so it must not see one yet. Right after the
        // call the dialog has to be there.
        ads.adBreak->showRewarded(&ads.caller,
                                  [&](bool) { EXPECT_EQ(ads.seen("noNetwork"), nullptr); });
        ASSERT_NE(ads.seen("noNetwork"), nullptr);
        NNetwork::INS().showDialog();
        EXPECT_EQ(ads.stage().numChildren(), 1) << "a second one replaces the first";
        ads.keepPicture("ads-no-network");

        const Point spot = ads.reach(*ads.seen(button));
        ads.press(spot);
        // The press alone closes the dialog. The release below only lifts the pointer before the
        // next round.
        EXPECT_EQ(ads.stage().numChildren(), 0);
        ads.release(spot);
    }
}

TEST(NoNetworkDialog, TakesTheTextsThatATranslatorHas) {
    // Knows a single key. The label for that key must show its text, and the other label must not
    // be left blank.
    struct OnlyOk : TranslateClass {
        std::string getTxt(std::string_view key) const override {
            return key == "IDS_TR_OK" ? "VALE" : "";
        }
        void fitInCapitals(TextField& field, std::string_view key, int /*mostLines*/) override {
            field.setText(getTxt(key));
        }
    };
    TestGame game;
    // Put in place before the dialog opens, as the dialog takes its texts from this service.
    runtime().services().put<TranslateClass>(std::make_shared<OnlyOk>());
    NNetwork::INS().showDialog();
    EXPECT_EQ(game.stage().child<TextField>("noNetwork.okBtn.ok_label").text(), "VALE");
    EXPECT_NE(game.stage().child<TextField>("noNetwork.text_label").text(), "");
}

} // namespace
} // namespace pawkeep::test
