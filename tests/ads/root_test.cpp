/*
 * Runs the whole game from its launch and checks how ads and the rating prompt fit into the pages,
 * the music and the resume screen. Launched brings the game to the start page and lets some
 * seconds pass; the tests then tap through it as a player would. Ads are also requested through
 * the global host.
 */
#include "runtime/sound/sound_mixer.h"
#include "shell/main.h"
#include "support/journeys.h"
#include "support/sample_ads.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

struct Launched : TestGame {
    explicit Launched(const Options& options = {}) : TestGame(options) {
        launchToStartPage(*this);
        // Past the ten seconds in which the root expects any loss of focus.
        wait(5000);
    }

    Main& main() { return stage().child<Main>("root"); }
};

TEST(AdsInTheRoot, ComeBetweenPlayAndTheMenuWithoutSoundOrResumeScreen) {
    Launched game;
    // Music must be playing first, or the silence checked during the ad would prove nothing.
    ASSERT_THAT(game.runtime().sounds().sounding(), testing::Contains("BgMusic"));
    game.tap("play_mc");
    game.wait(4000);
    // Four seconds after the tap the page hasn't changed: the ad comes first, and the level page
    // only once it is closed.
    EXPECT_EQ(game.root().currentLabel(), "startpage");
    EXPECT_THAT(game.runtime().sounds().sounding(), testing::IsEmpty());

    EXPECT_TRUE(sitThroughInterstitial(game));
    EXPECT_EQ(game.root().currentLabel(), "mainlevelpage");
    EXPECT_THAT(game.runtime().sounds().sounding(), testing::Contains("BgMusic"));
    EXPECT_FALSE(game.main().leaveui().resumeOn());
    EXPECT_FALSE(game.main().preloaderActive());
}

TEST(AdsInTheRoot, GiveWayToTheNoNetworkDialogUntilTheNetworkIsBack) {
    Launched game({.offline = true});
    std::vector<bool> answers;
    // Each request adds one answer, so the final list also shows that no callback was lost or ran
    // twice.
    const auto ask = [&] {
        gameHost().showRewardAd(&game.root(), [&](bool earned) { answers.push_back(earned); });
    };
    gameHost().btnLinkHandler();
    game.keepPicture("ads-no-network-on-start-page");
    game.tap("okBtn");
    ask();
    game.tap("closeBtn");

    game.setNetwork(true);
    game.wait(1000);
    ask();
    EXPECT_TRUE(watchRewardedAd(game));
    EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST(RatingInTheRoot, OffersItsButtonFromTheSecondVisitAndAsksAfterTwoReturns) {
    Launched game;
    EXPECT_EQ(game.seen("rateus_btn"), nullptr);
    playToMenu(game);
    game.tap("home_btn");
    // The first return from the menu shows the button but opens nothing; the second opens the
    // review without a tap on it.
    EXPECT_NE(game.seen("rateus_btn"), nullptr);
    EXPECT_EQ(game.seen("standin"), nullptr);

    playToMenu(game);
    game.tap("home_btn");
    EXPECT_EQ(game.stage().child("standin").symbolName(), "SampleReviewSheet");
    game.keepPicture("ads-review-on-start-page");
    game.tap("close");
    EXPECT_FALSE(game.main().leaveui().resumeOn());
}

TEST(RatingInTheRoot, ShowsNoStarWhereThereIsNoPromptForItToOpen) {
    Launched game({.noAds = true});
    // Checks the start page before each round of play, so visit 2 is the one on which the button
    // would otherwise appear.
    for (int visit = 1; visit <= 2; ++visit) {
        EXPECT_EQ(game.seen("rateus_btn"), nullptr) << visit;
        playToMenu(game);
        game.tap("home_btn");
    }
}

} // namespace
} // namespace pawkeep::test
