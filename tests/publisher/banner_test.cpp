#include "publisher/construct/banner.h"
#include "publisher/construct/banner_placeholder.h"
#include "publisher_fixture.h"
#include "runtime/text/text_field.h"
#include "shell/main.h"
#include "support/journeys.h"

namespace pawkeep::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The path starts at leaveui, so this works only while the leave dialog is open with its carousel.
std::string shownTitle(TestGame& game) {
    return game.stage().child<TextField>("leaveui.velmoraBanner.velmoraCarousel.txt").text();
}

// Lists the game_id of each impression report in the order received. A report without a game_id
// gives an empty text rather than being skipped, so it still shows up in a comparison.
std::vector<std::string> impressions(TestGame& game) {
    std::vector<std::string> games;
    for (const standin::ServerRequest& request : game.server().received("/index.php")) {
        if (request.query.get("r") == "sendData/impression") {
            games.push_back(request.query.get("game_id").value_or(""));
        }
    }
    return games;
}

TEST(PublisherBanner, TurnsInTheLeaveDialogAndOpensTheTappedGame) {
    TestGame game;
    launchToStartPage(game);
    game.wait(5000);
    game.runtime().keyPress(Key::back);
    // The carousel has to be there before the next waits start, since they are counted against its
    // steps.
    ASSERT_TRUE(game.waitUntil([&] { return game.seen("velmoraCarousel") != nullptr; }, 2000));
    game.wait(1000);
    game.keepPicture("banner-in-leave-dialog");
    EXPECT_EQ(shownTitle(game), "SPLASHY WHALE (SAMPLE)");

    game.wait(5000);
    EXPECT_EQ(shownTitle(game), "CUPCAKE CARNIVAL (SAMPLE)");
    // One second into its step: the pause and the rest of the step go by before the next.
    game.tap("btnLeft");
    EXPECT_EQ(shownTitle(game), "SPLASHY WHALE (SAMPLE)");
    game.wait(8500);
    // The title still stands 8.5 seconds of waiting after the tap and has changed at 9.5, which
    // brackets the moment of the next step.
    EXPECT_EQ(shownTitle(game), "SPLASHY WHALE (SAMPLE)");
    game.wait(1000);
    EXPECT_EQ(shownTitle(game), "CUPCAKE CARNIVAL (SAMPLE)");
    // The whale was shown twice, before the cupcake and after btnLeft, yet it is reported once.
    EXPECT_THAT(impressions(game), ElementsAre("101", "102"));

    game.tap("icon_102");
    EXPECT_THAT(game.system().openedLinks(),
                Contains(game.server().baseUrl() + "/publisher/store/cupcake"));
    EXPECT_TRUE(game.stage().child<Main>("root").velmoraInterstitial());
    game.tap("leaveui_no");

    // With the log emptied, the reports below belong to the second opening alone. That opening
    // shows a further game, 104, instead of starting again at 101.
    game.server().clearReceived();
    game.runtime().keyPress(Key::back);
    ASSERT_TRUE(game.waitUntil([&] { return !impressions(game).empty(); }, 2000));
    EXPECT_EQ(shownTitle(game), "ROCKET PALS (SAMPLE)");
    EXPECT_THAT(impressions(game), ElementsAre("104"));
}

TEST(HouseInterstitialInTheRoot, ExcusesTheLossOfFocusWhileItIsUpAndGivesTheStartPageBack) {
    TestGame game;
    launchToStartPage(game);
    game.wait(5000);
    Main& root = game.stage().child<Main>("root");
    root.showHouseInterstitial();
    // The flag is up as soon as the call returns, before the picture has appeared.
    EXPECT_TRUE(root.velmoraInterstitial());
    ASSERT_TRUE(game.waitUntil([&] { return game.seen("creative") != nullptr; }, 3000));
    game.wait(1500);
    game.keepPicture("house-interstitial-over-start-page");
    EXPECT_FALSE(game.seen("play_mc"));

    game.tap("close");
    // The closing takes time, so the flag and the stage are looked at only after it.
    game.wait(2000);
    EXPECT_FALSE(root.velmoraInterstitial());
    EXPECT_EQ(game.seen("houseInterstitial"), nullptr);
    EXPECT_NE(game.seen("play_mc"), nullptr);
}

TEST(PublisherBanner, LaysThreeIconsOutInAPlaceholder) {
    Publisher game;
    game.start();
    VelMora::hub().banner->setVersion(1);
    // The set is handed over before the placeholder joins the stage.
    VelMora::hub().banner->setWaitingSet(*readBannerSet(
        R"({"total":3,"games":[{"game_id":101,"campaign_id":30,"icon":"whale.png"},
                              {"game_id":102,"campaign_id":31,"icon":"cupcake.png"},
                              {"game_id":103,"campaign_id":32,"icon":"dino.png"}]})"));
    const Ref<MovieClip> placeholder = makeClip("Velmora");
    placeholder->setName("placeholder");
    placeholder->setWidth(390);
    placeholder->setHeight(150);
    placeholder->setPosition(445, 300);
    game.host->addChild(placeholder);
    // The icons come in whatever order their downloads end.
    for (const char* icon : {"icon_101", "icon_102", "icon_103"}) {
        ASSERT_TRUE(game.waitForReach(icon)) << icon;
    }
    game.keepPicture("banner-version-1");
    const Sprite& banner = placeholder->child<Sprite>("velmoraBanner");
    const DisplayObject& thumbs = banner.getChildAt(banner.numChildren() - 1);
    EXPECT_EQ(thumbs.position(), (Point{10, 10}));
    // Measured in the coordinates of the strip, so the placeholder's own place on the stage does
    // not enter. An icon of 121 in a height of 132 leaves 11, half of it above: y is 5.5.
    const Rect icon = game.seen("icon_101")->getBounds(thumbs);
    EXPECT_NEAR(icon.width, 121, 0.5);
    EXPECT_NEAR(icon.y, (132 - 121) / 2.0, 0.5);
    EXPECT_EQ(Velmora::getInstance(*game.host), placeholder.get());
    // One report covers all three icons, each as campaign_game, joined by commas.
    EXPECT_THAT(game.requests(), Contains(testing::StartsWith(
                                     "sendData/impression&id_campaigns=30_101,31_102,32_103&")));
}

} // namespace
} // namespace pawkeep::test
