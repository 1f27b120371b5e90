#include "consent_bench.h"
#include "startup/advert_consent.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

struct Row {
    const char* region;
    bool child;
    const char* publisherConsent;
    const char* legitimateInterests;
    bool uniqueIdAnalytics;
    /// Storage, create, select and measure.
    std::array<bool, 4> answers;
};

class PermissionQueries : public testing::TestWithParam<Row> {};

TEST_P(PermissionQueries, FollowRegionAgeAndTheTcfKeys) {
    const Row& row = GetParam();
    ConsentBench bench;
    if (row.region != nullptr) {
        bench.set("str_country", std::string(row.region));
    }
    for (const char* flag : {"int_coppa", "int_coppa_eu", "int_coppa_wr"}) {
        bench.set(flag, row.child && std::string_view(flag) == "int_coppa_eu" ? 1 : 0);
    }
    bench.set("int_unique_id_analytics_allowed", row.uniqueIdAnalytics ? 1 : 0);
    if (row.publisherConsent != nullptr) {
        bench.setTcf("IABTCF_PublisherConsent", row.publisherConsent);
        bench.setTcf("IABTCF_PublisherLegitimateInterests", row.legitimateInterests);
    }
    AdvertConsent::init();
    const AdvertConsent& consent = AdvertConsent::instance();
    const std::array<bool, 4> answers{
        consent.storageSupported(), consent.createPersonalisedAdsSupported(),
        consent.selectPersonalisedAdsSupported(), consent.measureAdPerformanceSupported()};
    EXPECT_EQ(answers, row.answers);
    EXPECT_TRUE(consent.basicAdsSupported());
}

INSTANTIATE_TEST_SUITE_P(
    ByRegionAgeAndKeys, PermissionQueries,
    testing::Values(
        // Outside the GDPR: all for a grown-up; a child loses only measuring, unless allowed.
        Row{"US", false, nullptr, nullptr, false, {true, true, true, true}},
        Row{nullptr, false, nullptr, nullptr, false, {true, true, true, true}},
        Row{"US", true, nullptr, nullptr, false, {true, true, true, false}},
        Row{"US", true, nullptr, nullptr, true, {true, true, true, true}},
        // Inside it, or where the region is not known (unset or empty), a child gets nothing but
        // basic advertisements.
        Row{"EU", true, "1111111111", "1111111111", false, {false, false, false, false}},
        Row{"EU", true, "1111111111", "1111111111", true, {false, false, false, true}},
        Row{nullptr, true, "1111111111", "1111111111", false, {false, false, false, false}},
        Row{"", true, "1111111111", "1111111111", false, {false, false, false, false}},
        Row{nullptr, true, nullptr, nullptr, true, {false, false, false, true}},
        // A grown-up there gets what the keys give: purposes 3, 4 and 7 by legitimate interest.
        Row{"EU", false, "1", "0010001", false, {true, true, false, true}},
        Row{"EU", false, "1", "0011001", false, {true, true, true, true}},
        Row{"EU", false, "1", "0011", false, {true, true, true, false}},
        Row{"EU", false, "0", "1111111111", false, {true, true, true, true}},
        Row{"EU", false, "0", "0111111111", false, {false, false, false, false}},
        Row{"EU", false, nullptr, nullptr, false, {false, false, false, false}},
        // Only the first ten characters count.
        Row{"EU", false, "0", "00000000001111", false, {false, false, false, false}}));

// The consent form's request says that a child is under the age of consent wherever the GDPR
// applies to the child, an unknown region included.
TEST(ConsentFormRequest, TagsAChildInTheEuOrOfUnknownRegionAsUnderAge) {
    for (const auto& [region, tagged] :
         {std::pair<const char*, bool>{"EU", true}, {nullptr, true}, {"", true}, {"US", false}}) {
        ConsentBench bench;
        if (region != nullptr) {
            bench.set("str_country", std::string(region));
        }
        bench.set("int_coppa", 1);
        AdvertConsent::init();
        AdvertConsent::instance().loadConsent(3);
        EXPECT_EQ(bench.log.count("setTagForUnderAgeOfConsent() : true"), tagged ? 1 : 0)
            << (region != nullptr ? region : "unset");
    }
}

TEST(AdvertConsentFlags, TakeTheFirstTenCharactersOfAKey) {
    const AdvertConsent::Flags flags = AdvertConsent::flagsOf("1011x");
    EXPECT_THAT(flags, testing::ElementsAre(true, false, true, true, false, false, false, false,
                                            false, false));
}

TEST(AdvertConsentAccess, RefusesAnyCallerButInit) {
    ConsentBench bench;
    EXPECT_THROW(AdvertConsent{std::nullopt}, std::logic_error);
    EXPECT_THROW(AdvertConsent::instance(), std::logic_error);
    EXPECT_THROW(BootUp{std::nullopt}, std::logic_error);
}

} // namespace
} // namespace pawkeep::test
