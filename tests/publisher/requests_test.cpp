#include "publisher/construct/banner.h"
#include "publisher_fixture.h"

namespace pawkeep::test {
namespace {

using testing::UnorderedElementsAreArray;

const BannerGeometry kWideStrip{.type = "horizontal",
                                .x = 240,
                                .y = 420,
                                .width = 780,
                                .height = 300,
                                .contX = 20,
                                .contY = 20,
                                .contWidth = 742,
                                .contHeight = 264,
                                .thumbSize = 242};

/// The impression list of the sample server's twelve games.
const std::string kTwelveGames =
    "30_101,31_102,32_103,30_104,31_105,32_106,30_107,31_108,32_109,30_110,31_111,32_112";

/// The authentication and the seven reports of one visit to every view.
constexpr std::size_t kRequestsOfAVisit = 8;

/// Opens every view once and taps each, as a child would.
void visitEveryView(Publisher& game) {
    VelMora::showMoreGamesApp(*game.host);
    ASSERT_TRUE(game.waitForReach("row0"));
    game.tap("row0");
    game.tap("btnClose");

    VelMora::showInterstitialAds(*game.host);
    ASSERT_TRUE(game.waitForReach("creative"));
    game.tap("creative");

    VelMora::show(kWideStrip, *game.host);
    ASSERT_TRUE(game.waitForReach("icon_101"));
    game.tap("icon_101");
    // Requests travel for real: under load the last ones can take a while to arrive.
    ASSERT_TRUE(game.waitUntil([&] { return game.requests().size() >= kRequestsOfAVisit; }, 5000));
}

TEST(PublisherRequests, ArriveAsTheServerExpectsThemWithConsent) {
    Publisher game;
    game.start();
    visitEveryView(game);
    const std::string key = Publisher::key();
    const std::string id = kTrackingId;
    EXPECT_THAT(
        game.requests(),
        UnorderedElementsAreArray(std::vector<std::string>{
            "getAuth/index&key=" + key + "&install=true&udid=" + id +
                "&instantiate=true&installed_games=" + key + "&age=G",
            "sendData/moreappsImpression&id_campaigns=" + kTwelveGames +
                "&master_id=4242&device_id=" + id,
            "sendData/moreappsClick&id_campaign=30&game_id=101&master_id=4242&device_id=" + id,
            "sendData/"
            "interstitialImpression&id_campaign=30&master_id=4242&interstitial_creative_id="
            "500&game_id=101&key=" +
                key + "&device_id=" + id + "&age=G&installed_games=" + key,
            "sendData/interstitialClick&id_campaign=30&master_id=4242&interstitial_creative_id=500&"
            "game_id=101&key=" +
                key + "&device_id=" + id,
            "sendData/impression&id_campaign=30&master_id=4242&device_id=" + id + "&game_id=101",
            "campaign/view&key=" + key + "&installed_games=" + key + "&age=G",
            "sendData/click& <- id_game=101&device_id=" + id + "&creative_id=30&master_id=4242",
        }));
}

TEST(PublisherRequests, CarryNoIdentifierOrListWithoutConsent) {
    Publisher game;
    game.consent->allowNothing();
    game.start();
    visitEveryView(game);
    const std::string key = Publisher::key();
    EXPECT_THAT(
        game.requests(),
        UnorderedElementsAreArray(std::vector<std::string>{
            "getAuth/index&key=" + key +
                "&install=false&instantiate=true&installed_games=null&age=G",
            "sendData/moreappsImpression&id_campaigns=" + kTwelveGames + "&master_id=4242",
            "sendData/moreappsClick&id_campaign=30&game_id=101&master_id=4242",
            "sendData/"
            "interstitialImpression&id_campaign=30&master_id=4242&interstitial_creative_id="
            "500&game_id=101&key=" +
                key + "&age=G&installed_games=null",
            "sendData/interstitialClick&id_campaign=30&master_id=4242&interstitial_creative_id=500&"
            "game_id=101&key=" +
                key,
            "sendData/impression&id_campaign=30&master_id=4242&game_id=101",
            "campaign/view&key=" + key + "&installed_games=null&age=G",
            "sendData/click& <- id_game=101&creative_id=30&master_id=4242",
        }));
}

} // namespace
} // namespace pawkeep::test
