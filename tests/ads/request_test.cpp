/*
 * Checks what goes out with an ad request: the consent marks, the content rating and the unit for
 * the device. The tests read this from the simulated ad network, which records its loads with
 * their configuration. Consent is set on the host before start(), except where its later arrival
 * is the subject.
 */
#include "ads/ads_fixture.h"
#include "platform/build_settings.h"

namespace pawkeep::test {
namespace {

TEST(AdRequests, CarryTheTagOrFlagThatConsentCallsFor) {
    enum Mark { none, underAge, childDirected, nonPersonalised };
    // The rows fix the precedence. Under age comes first, with isCoppaEU, even beside the other
    // flags. isCoppa without it gives child-directed. isCoppaWR without isCoppa gives
    // non-personalised, even with isIBA and isFundingChoice set. Otherwise either of those two
    // lifts the mark, but isSkipFundingChoice cancels isFundingChoice and leaves isIBA to decide.
    const std::pair<AdConsent, Mark> cases[] = {
        {{.isIBA = true, .isCoppaEU = true}, underAge},
        {{.isCoppa = true, .isCoppaEU = true, .isCoppaWR = true}, underAge},
        {{.isIBA = true, .isCoppa = true, .isFundingChoice = true}, childDirected},
        {{.isCoppa = true, .isCoppaWR = true}, childDirected},
        {{.isIBA = true, .isCoppaWR = true, .isFundingChoice = true}, nonPersonalised},
        {{}, nonPersonalised},
        {{.isFundingChoice = true, .isSkipFundingChoice = true}, nonPersonalised},
        {{.isFundingChoice = true}, none},
        {{.isIBA = true}, none},
        {{.isIBA = true, .isFundingChoice = true, .isSkipFundingChoice = true}, none},
    };
    for (int row = 0; const auto& [consent, mark] : cases) {
        SCOPED_TRACE(row++);
        Ads ads;
        ads.host.values = consent;
        // Set after the copy, which would otherwise overwrite it with the row's own value.
        ads.host.values.isInit = true;
        ads.start({.testEnabled = true});
        ads.adMob->showAdTop();

        // Asserted first, because the loop below would pass without checking anything if there
        // were no loads.
        ASSERT_EQ(sampleAdNetwork().loads().size(), 4U) << "one for each format";
        for (const auto& load : sampleAdNetwork().loads()) {
            EXPECT_EQ(load.configuration.underAgeOfConsent, mark == underAge);
            EXPECT_EQ(load.configuration.childDirected, mark == childDirected);
            EXPECT_EQ(load.request.nonPersonalised, mark == nonPersonalised);
            EXPECT_EQ(load.configuration.testDevices,
                      runtime().services().get<BuildSettings>().adTestDevices);
        }
    }
}

TEST(AdRequests, KeepAContentRatingUntilAnotherArrives) {
    using enum AdContentRating;
    const TestGame game;
    // One builder serves all the steps, since the rating it keeps between requests is what is
    // tested.
    AdRequestBuilder builder;
    // T applies until a rating arrives. An unknown one such as "X" replaces PG with unspecified,
    // and that is kept too: the next empty value doesn't bring back PG or T.
    const std::pair<const char*, AdContentRating> steps[] = {
        {"", T}, {"PG", PG}, {"", PG}, {"X", unspecified}, {"", unspecified}, {"G", G}, {"MA", MA}};
    for (const auto& [received, applied] : steps) {
        builder.build({.contentRating = received}, sampleAdNetwork());
        EXPECT_EQ(sampleAdNetwork().requestConfiguration().maxContentRating, applied) << received;
    }
}

TEST(AdRequests, WaitForConsent) {
    Ads ads;
    ads.host.values = {};
    EXPECT_FALSE(AdMobAsV3::isInit());
    ads.start();
    EXPECT_TRUE(AdMobAsV3::isInit());
    ads.adMob->loadInterstitialAd(false, 0, true);
    ads.adMob->rewardVideoLoadNewOne();
    ads.waitOutGuard();
    EXPECT_THAT(sampleAdNetwork().loads(), testing::IsEmpty());

    // The test asks for no further load, so consent by itself must set both ads loading.
    ads.host.acquire();
    ads.waitOutGuard();
    EXPECT_TRUE(ads.adMob->isInterstitialReady());
    EXPECT_TRUE(ads.adMob->isRewardAdLoaded());
}

TEST(AdRequests, UseTheUnitsOfTheDevice) {
    AdMobOptions options{.android = {.rewarded = "a"}, .ios = {.rewarded = "i"}};
    EXPECT_EQ(chooseAdUnits(options, "Android Linux").rewarded, "a");
    EXPECT_EQ(chooseAdUnits(options, "An iOS phone").rewarded, "i");
    // Test mode overrides the configured unit "i" that the same device got just before.
    options.testEnabled = true;
    EXPECT_THAT(chooseAdUnits(options, "An iOS phone").rewarded, testing::EndsWith("/1712485313"));
}

} // namespace
} // namespace pawkeep::test
