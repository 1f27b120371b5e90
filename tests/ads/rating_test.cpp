/*
 * Tests the prompt for a rating: which screen a request brings up, when the button hides, and when
 * a prompt is due. A test sets up the simulated device first and then makes the prompt, which is
 * left out where its absence is the subject. Requests go through ask(), which leaves a screen open
 * that the test closes with a tap before it asks again. The clock and the data folder are under
 * the test's control, so a day's rest and a second run of the game can both be checked.
 */
#include "ads/ads_fixture.h"
#include "ads/rate_box_example.h"
#include "runtime/storage/stores.h"
#include "runtime/text/text_field.h"
#include "standin/sample_app_rater.h"

namespace pawkeep::test {
namespace {

struct Rating : TestGame {
    using TestGame::TestGame;

    // Callers read visible() straight after this, with no frame between, so a button must settle
    // its visibility as it is added.
    MovieClip& addButton() {
        MovieClip& button = stage().addChild(makeClip("RateUsBtn"));
        button.setPosition(100, 700);
        return button;
    }

    /// The symbol of the screen that it brings up.
    std::string ask() {
        prompt->showRatingDialog();
        // The screen is looked up by name only after one frame has run.
        frames(1);
        return stage().child("standin").symbolName();
    }

    FakeHost host;
    standin::SampleAppRater::Device& device =
        dynamic_cast<standin::SampleAppRater&>(runtime().services().get<AppRater>()).device();
    std::optional<RateBoxExample> prompt;
};

TEST(Rating, FollowsTheLimitsOfEachInstallerStore) {
    // Above the five requests made below, so "request < kNever" holds throughout and the button
    // stays visible.
    constexpr int kNever = 99;
    struct Limits {
        InstallerStore store;
        int reviews;
        /// After how many requests a new button, and one that was there all along, is hidden.
        int hidesNew;
        int hidesOld;
    };
    for (const Limits& limits : {Limits{InstallerStore::googlePlay, 2, 1, kNever},
                                 Limits{InstallerStore::appStore, 4, 4, 4},
                                 Limits{InstallerStore::unidentified, 2, kNever, kNever},
                                 Limits{InstallerStore::amazon, 0, kNever, kNever}}) {
        Rating game;
        game.device.installer = limits.store;
        game.prompt.emplace(game.host);
        const MovieClip& oldButton = game.addButton();
        // For Google Play, requests 1 and 2 bring the review sheet and 3 to 5 the dialog. A button
        // added after request 1 is hidden already (1 < 1 is false), while the old one stays. For
        // the App Store both are visible after request 3 and hidden after request 4.
        for (int request = 1; request <= 5; ++request) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(limits.store) << ", " << request);
            EXPECT_EQ(game.ask(),
                      request <= limits.reviews ? "SampleReviewSheet" : "SampleRateDialog");
            game.tap("close");
            EXPECT_EQ(game.addButton().visible(), request < limits.hidesNew);
            EXPECT_EQ(oldButton.visible(), request < limits.hidesOld);
        }
    }
}

TEST(Rating, ExpectsTheLossOfFocusForTenSecondsOfAReview) {
    Rating game;
    game.prompt.emplace(game.host);
    game.ask();
    game.keepPicture("ads-review");
    game.tap("star4");
    // 9800 ms and then 200 ms make the ten seconds, so the two checks sit on either side of the
    // limit.
    game.wait(9800);
    EXPECT_TRUE(game.runtime().active());
    EXPECT_TRUE(game.host.focusLossExpected);
    game.wait(200);
    EXPECT_FALSE(game.host.focusLossExpected);
    // Stars given in the review sheet don't count as a rating; the dialog's "rate" in the next
    // test does.
    EXPECT_FALSE(game.prompt->didRateCurrentVersion());
}

TEST(Rating, IsRememberedForThisVersion) {
    // Declared outside the inner block, so the folder outlasts the first game and the second one
    // reads what the first stored.
    const TemporaryFolder folder;
    {
        Rating game({.dataFolder = folder.path(), .language = "de"});
        // Without review support the request falls back to the dialog.
        game.device.reviewSupported = false;
        game.prompt.emplace(game.host);
        const MovieClip& button = game.addButton();
        game.tap(button);
        EXPECT_TRUE(game.runtime().active()) << "the dialog must bring no resume screen";
        EXPECT_THAT(game.stage().child<TextField>("standin.rate.face.label").text(),
                    testing::HasSubstr("bewerten"));
        game.keepPicture("ads-rate-dialog");
        game.tap("rate");
        EXPECT_FALSE(button.visible());
        EXPECT_THAT(game.system().openedLinks(),
                    testing::ElementsAre("market://details?id=com.corvanta.pawkeep"));
    }
    Rating game({.dataFolder = folder.path()});
    game.prompt.emplace(game.host);
    EXPECT_FALSE(game.addButton().visible());
    const std::string version = game.system().facts().versionNumber;
    // The store's name ends in the version, so a rating recorded for one version isn't found under
    // the name of another.
    EXPECT_EQ(runtime().stores().open("com.corvanta.pawkeep_" + version).getInt("didRate"), 1);
}

TEST(Rating, IsDueAfterTwoLaunchesAndAnEventAndThenRestsForADay) {
    Rating game;
    game.device.reviewSupported = false;
    game.prompt.emplace(game.host);
    game.prompt->incrementEventCounter();
    // Leaving and returning counts as a launch. The event is counted already, so the two launches
    // are all that is missing, and the check at the start of each round shows that neither none
    // nor one is enough.
    for (int launch = 0; launch < 2; ++launch) {
        EXPECT_FALSE(game.prompt->areRatingConditionsMet());
        game.runtime().deactivate();
        game.runtime().activate();
    }
    game.frames(1);
    EXPECT_TRUE(game.prompt->areRatingConditionsMet());
    EXPECT_EQ(game.seen("standin"), nullptr) << "it does not prompt by itself";

    for (const bool forGood : {false, true}) {
        game.ask();
        game.tap(forGood ? "never" : "close");
        EXPECT_FALSE(game.prompt->areRatingConditionsMet());
        // 25 hours is just past the day's rest: after "close" the prompt is due again, after
        // "never" it isn't.
        game.system().setNow(game.system().now() + std::chrono::hours(25));
        EXPECT_EQ(game.prompt->areRatingConditionsMet(), !forGood);
    }
}

TEST(Rating, ShowsNoButtonAndDoesNothingWithoutAPromptOrItsService) {
    Rating game;
    EXPECT_FALSE(game.addButton().visible()) << "no prompt";

    // Must come before the prompt is made, which then finds no service. Its methods must still be
    // callable and answer false.
    game.device.supported = false;
    game.prompt.emplace(game.host);
    EXPECT_FALSE(game.addButton().visible()) << "a prompt without its service";
    game.prompt->showRatingDialog();
    game.frames(1);
    EXPECT_EQ(game.seen("standin"), nullptr);
    EXPECT_FALSE(game.prompt->areRatingConditionsMet());
    EXPECT_FALSE(game.prompt->didRateCurrentVersion());
    EXPECT_FALSE(game.prompt->isRatingControllerLimitReached());
}

} // namespace
} // namespace pawkeep::test
