/*
 * Runs the request for the advertising identifier on a bench whose device is set by hand, and
 * checks what the game ends up with. The consent values and the device's state are set first, then
 * the listener is added, and only then does loading begin. The first test walks a table of
 * platforms, ages and authorisations; the second leaves the service silent to measure the time
 * limit.
 */
#include "consent_bench.h"
#include "standin/sample_advertising_id.h"
#include "startup/ad_id.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using Authorisation = AdvertisingIdService::Authorisation;

struct Question {
    const char* os;
    Authorisation status;
    bool child;
    bool askDespiteChild;
    bool limited;
    /// What comes of it.
    int prompts;
    bool identifier;
    // In the table this is true where no identifier comes or where the device limits tracking, and
    // false where an identifier comes without a limit.
    bool trackingEnabled;
};

TEST(AdvertisingIdentifier, IsAskedForOnlyWhereThePlatformAndTheValuesAllowIt) {
    const Question questions[] = {
        {"AND", Authorisation::notDetermined, false, false, false, 0, false, true},
        {"IOS", Authorisation::notDetermined, true, false, false, 0, false, true},
        {"IOS", Authorisation::notDetermined, true, true, false, 1, true, false},
        {"IOS", Authorisation::notDetermined, false, false, false, 1, true, false},
        {"AND", Authorisation::authorised, false, false, false, 0, true, false},
        {"AND", Authorisation::authorised, false, false, true, 0, true, true},
        {"AND", Authorisation::restricted, false, false, false, 0, true, false},
        {"AND", Authorisation::denied, false, false, false, 0, false, true},
    };
    for (const Question& question : questions) {
        ConsentBench bench;
        bench.set("str_os", std::string(question.os));
        bench.set("int_skip_fundingchoice", 1);
        bench.set("int_coppa", question.child ? 1 : 0);
        bench.set("int_ask_idfa", question.askDespiteChild ? 1 : 0);
        // The cast to a reference throws std::bad_cast if the bench holds another service, so the
        // test cannot go on with the wrong one.
        auto& identifiers = dynamic_cast<standin::SampleAdvertisingId&>(
            bench.runtime().services().get<AdvertisingIdService>());
        identifiers.device().status = question.status;
        identifiers.device().limitAdTracking = question.limited;
        int received = 0;
        Owner listener;
        // Added before loading starts, so that an answer given at once is counted too.
        AdId::dispatcher().addEventListener(AdId::IDFA_RECEIVED, &listener, [&] { ++received; });
        AdId::init();
        AdId::instance().loadIDFA();
        bench.frames(2);
        // Rows without a prompt pass this by; the count of prompts below tells whether one was
        // due.
        if (MovieClip* prompt = bench.stage().find("standin")) {
            bench.tap(prompt->child("allow"));
        }
        // One second is less than the five after which loading gives up, so the event must come
        // from an answer.
        ASSERT_TRUE(bench.waitUntil([&] { return received > 0; }, 1000)) << question.os;
        EXPECT_EQ(identifiers.prompts(), question.prompts) << question.os;
        EXPECT_EQ(AdId::instance().id().has_value(), question.identifier) << question.os;
        EXPECT_EQ(AdId::instance().trackingEnabled(), question.trackingEnabled) << question.os;
    }
}

TEST(AdvertisingIdentifier, GivesUpOnASilentServiceAfterFiveSeconds) {
    ConsentBench bench;
    auto& identifiers = dynamic_cast<standin::SampleAdvertisingId&>(
        bench.runtime().services().get<AdvertisingIdService>());
    identifiers.device().status = Authorisation::authorised;
    identifiers.device().silent = true;
    int received = 0;
    Owner listener;
    AdId::dispatcher().addEventListener(AdId::IDFA_RECEIVED, &listener, [&] { ++received; });
    AdId::init();
    AdId::instance().loadIDFA();
    // 4900 ms stay just short of the limit and 200 more pass it, which pins the event between 4.9
    // and 5.1 seconds.
    bench.wait(4900);
    EXPECT_EQ(received, 0);
    bench.wait(200);
    EXPECT_EQ(received, 1);
    EXPECT_FALSE(AdId::instance().id());
    EXPECT_TRUE(AdId::instance().trackingEnabled());
}

} // namespace
} // namespace pawkeep::test
