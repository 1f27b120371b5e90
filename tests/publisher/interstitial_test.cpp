#include "publisher/construct/interstitial_view.h"
#include "publisher/interstitial_ads.h"
#include "publisher/utils/pic_loader.h"
#include "publisher_fixture.h"
#include "runtime/storage/json_reader.h"
#include "support/nested_json.h"
#include "support/temporary_folder.h"

#include <filesystem>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(HouseInterstitial, TakesTheCreativeNearestToTheScreenShape) {
    EXPECT_EQ(screenRatioOf(1920, 1080), 133);
    EXPECT_EQ(screenRatioOf(2000, 1000), 150);
    EXPECT_EQ(screenRatioOf(1920, 1200), 120);
    EXPECT_EQ(screenRatioOf(1024, 768), 100);
    const auto nearest = [](const std::vector<int>& ratios, int target) {
        return nearestIndex(ratios, target, [](int ratio) { return ratio; });
    };
    EXPECT_EQ(nearest({100, 133, 177}, 133), 1U);
    EXPECT_EQ(nearest({120, 146}, 133), 1U);
    EXPECT_EQ(nearest({150}, 177), 0U);
}

TEST(HouseInterstitial, NamesItsPictureFilesWithoutFoldersOrDots) {
    EXPECT_EQ(PicLoader::fileNameOf("https://a.b/c/../d.png"), "https@##a$b#c#$$#d$png");
}

struct Interstitial : Publisher {
    using Publisher::Publisher;

    InterstitialView& view() { return VelMora::hub().interstitial->view(); }
    const Folder& pictures() { return runtime().folders().documents; }
    std::vector<std::string> pictureFiles() {
        std::vector<std::string> files = pictures().list(PicLoader::FOLDER);
        return files;
    }
};

TEST(HouseInterstitial, ComesOverAStillGameAndLeavesItAsItWas) {
    Interstitial game;
    game.start();
    const Ref<Sprite> hidden = make<Sprite>();
    hidden->setVisible(false);
    game.stage().addChild(hidden);
    // Its own close picture never comes: the built-in one closes it all the same.
    game.server().setFault("/publisher/pictures/close", standin::Fault::absent());
    game.takeEvents();
    VelMora::showInterstitialAds(*game.host);
    EXPECT_THAT(game.takeEvents(), ElementsAre(VelMora::INTERSTITIAL_DISPLAYED));
    ASSERT_TRUE(game.waitForReach("creative"));
    game.wait(1000);
    game.keepPicture("house-interstitial");
    EXPECT_FALSE(game.host->visible());
    VelMora::showInterstitialAds(*game.host);
    game.takeEvents();

    game.tap("close");
    game.wait(1500);
    EXPECT_THAT(game.takeEvents(), ElementsAre(VelMora::INTERSTITIAL_DISMISSED));
    EXPECT_FALSE(game.view().isUp());
    EXPECT_TRUE(game.host->visible());
    EXPECT_FALSE(hidden->visible());
    EXPECT_EQ(game.seen("stillGame"), nullptr);
}

TEST(HouseInterstitial, KeepsTransparentPicturesAsPngAndComesBackOffline) {
    TemporaryFolder data;
    std::vector<std::string> kept;
    {
        Interstitial online({.dataFolder = data.path()});
        online.start();
        ASSERT_TRUE(online.waitUntil([&] { return online.pictureFiles().size() == 3; }, 8000));
        for (const std::string& file : online.pictureFiles()) {
            const std::string bytes =
                *online.pictures().readBytes(std::string(PicLoader::FOLDER) + "/" + file);
            kept.push_back(file.substr(file.rfind('#') + 1) +
                           (bytes.starts_with("\x89PNG") ? " png" : " jpeg"));
        }
    }
    std::ranges::sort(kept);
    EXPECT_THAT(kept, ElementsAre("close_125$png png", "frame_125$png png", "whale_125$png jpeg"));

    Interstitial offline({.dataFolder = data.path(), .offline = true});
    offline.start();
    VelMora::showInterstitialAds(*offline.host);
    EXPECT_THAT(offline.takeEvents(), ElementsAre(VelMora::INTERSTITIAL_DISPLAYED));
    EXPECT_TRUE(offline.waitForReach("creative", 1000));
    offline.keepPicture("house-interstitial-offline");
}

TEST(HouseInterstitial, ShowsNothingAndSaysNothingWithoutData) {
    Interstitial game({.offline = true});
    game.start();
    VelMora::showInterstitialAds(*game.host);
    game.wait(500);
    EXPECT_THAT(game.takeEvents(), IsEmpty());
    EXPECT_FALSE(game.view().isUp());
}

TEST(HouseInterstitial, TakesAKeptListNestedPastTheLimitForNone) {
    for (const int levels : {kDeepestJson - 1, kDeepestJson}) {
        SCOPED_TRACE(levels);
        Interstitial game({.offline = true});
        const std::string list =
            R"({"games":[{"game_id":7}],"frame_template":{"fill_width":50,"fill_height":50},)"
            R"("more":)" +
            nestedArrays(levels) + "}";
        game.pictures().writeString("corvanta/interstitialAds/data.jst", list);
        game.start();
        EXPECT_EQ(VelMora::hub().interstitial->data() != nullptr, levels < kDeepestJson);
    }
}

TEST(HouseInterstitial, KeepsItsListWhenANewOneHasNoGames) {
    Interstitial game;
    game.start();
    InterstitialAds& model = *VelMora::hub().interstitial;
    const std::string file = "corvanta/interstitialAds/data.jst";
    const std::optional<std::string> before = game.pictures().readString(file);
    ASSERT_TRUE(before);
    model.newGamesListFromServer(interstitialsOf(nlohmann::json::parse(
        R"({"games":[],"frame_template":{"fill_width":50,"fill_height":50}})")));
    EXPECT_EQ(model.data()->games.size(), 12U);
    EXPECT_EQ(game.pictures().readString(file), before);
}

TEST(HouseInterstitial, TakesTheListOfAnImpressionOnlyOnceItHasLeftTheScreen) {
    Interstitial game;
    game.start();
    const auto shownGames = [&] {
        std::vector<std::string> games;
        for (const standin::ServerRequest& request : game.server().received("/index.php")) {
            if (request.query.get("r") == "sendData/interstitialImpression") {
                games.push_back(request.query.get("game_id").value_or(""));
            }
        }
        return games;
    };
    VelMora::showInterstitialAds(*game.host);
    ASSERT_TRUE(game.waitForReach("creative"));
    EXPECT_TRUE(game.waitUntil(
        [] { return VelMora::hub().interstitial->data()->games.front().gameId == "102"; }, 10000));
    game.tap("creative");
    EXPECT_THAT(game.system().openedLinks().back(), testing::EndsWith("/whale"));

    VelMora::showInterstitialAds(*game.host);
    ASSERT_TRUE(game.waitForReach("creative"));
    game.tap("creative");
    EXPECT_THAT(game.system().openedLinks().back(), testing::EndsWith("/cupcake"));
    EXPECT_THAT(shownGames(), ElementsAre("101", "102"));
}

TEST(HouseInterstitial, UsesAListTooLongForItsFileAndKeepsNoOlderOne) {
    Interstitial game;
    game.start();
    const std::string file = "corvanta/interstitialAds/data.jst";
    ASSERT_TRUE(game.pictures().readString(file));
    nlohmann::json list = VelMora::hub().interstitial->data()->raw;
    list["games"][0]["market_url"] = std::string(70000, 'x');
    VelMora::hub().interstitial->newGamesListFromServer(interstitialsOf(list));
    EXPECT_EQ(VelMora::hub().interstitial->data()->games.front().marketUrl.size(), 70000U);
    EXPECT_FALSE(game.pictures().exists(file));
}

} // namespace
} // namespace pawkeep::test
