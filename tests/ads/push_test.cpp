/*
 * Drives the push code through a simulated service, with a fake host supplying consent and
 * recording whether a loss of focus is expected. The code under test exists only once ask() has
 * made it, so whatever a test sets on the host, network or device beforehand is what the request
 * for permission meets. The tests then let simulated time pass and check registration, the trace
 * or the links opened.
 */
#include "ads/ads_fixture.h"
#include "ads/n_push_notification.h"
#include "standin/sample_push_service.h"

namespace pawkeep::test {
namespace {

using Authorisation = PushService::Authorisation;
using Type = PushService::Notification::Type;

struct Push : TestGame {
    void ask() {
        push.emplace(host).askAuthorisation();
        wait(1000);
    }

    FakeHost host;
    // The cast to a reference throws if another implementation is registered, so a wrong setup
    // fails before any check runs.
    standin::SamplePushService& service =
        dynamic_cast<standin::SamplePushService&>(runtime().services().get<PushService>());
    std::optional<NPushNotification> push;
};

TEST(Push, RegistersOnlyAfterThePlayerAllowsIt) {
    for (const bool allowed : {true, false}) {
        Push game;
        game.service.device().coreFails = true;
        game.ask();
        EXPECT_TRUE(game.host.focusLossExpected);
        EXPECT_FALSE(game.service.isRegistered());
        game.keepPicture("ads-push-prompt");

        game.tap(allowed ? "allow" : "close");
        EXPECT_FALSE(game.host.focusLossExpected);
        game.wait(1000);
        EXPECT_EQ(game.service.isRegistered(), allowed);

        // A refusal isn't final: permission granted later registers the device without a second
        // ask(). In the round that was allowed, this must change nothing.
        game.service.setAuthorisation(Authorisation::authorised);
        game.wait(1000);
        EXPECT_TRUE(game.service.isRegistered());
    }
}

TEST(Push, StaysOffWithoutConsentNetworkOrSupport) {
    const std::function<void(Push&)> obstacles[] = {
        [](Push& game) { game.host.personalised = false; },
        [](Push& game) { game.setNetwork(false); },
        [](Push& game) { game.service.device().supported = false; }};
    for (const auto& obstruct : obstacles) {
        Push game;
        obstruct(game);
        game.ask();
        // The obstacle counts at the moment of asking. Restoring the network and granting
        // permission afterwards must not start a registration.
        game.setNetwork(true);
        game.service.setAuthorisation(Authorisation::authorised);
        game.wait(1000);
        EXPECT_EQ(game.seen("standin"), nullptr);
        EXPECT_FALSE(game.service.isRegistered());
        EXPECT_FALSE(game.host.focusLossExpected);
    }
}

TEST(Push, KeepsItsTokensOutOfTheTrace) {
    Push game;
    game.service.setAuthorisation(Authorisation::authorised);
    game.ask();
    EXPECT_EQ(game.log.count("Registration succeeded with ID: "), 1);
    EXPECT_EQ(game.log.count("Device Token : "), 2);
    EXPECT_EQ(game.log.count(game.service.deviceToken()), 0);
    EXPECT_EQ(game.log.count(game.service.serviceToken()), 0);
}

TEST(Push, OpensOnlyAReceivedWebOrMarketLink) {
    Push game;
    game.service.setAuthorisation(Authorisation::authorised);
    game.ask();
    // Valid JSON without a usable link (null, a number, an array, an empty object) is dropped
    // without a message, so the count below comes from text that doesn't parse.
    for (const char* payload :
         {R"({"market_url": "market://details?id=a"})",
          R"({"market_url": "https://example.org/b"})", R"({"market_url": "file:///etc/passwd"})",
          R"({"market_url": null})", R"({"market_url": 7})", R"(["market_url"])", "{}", "not JSON",
          ""}) {
        game.service.deliver({.payloads = {payload}});
    }
    // These carry a link that would open if it were received, so the type alone must stop them.
    for (const Type type : {Type::selected, Type::action, Type::groupSelected}) {
        game.service.deliver({.type = type, .payloads = {R"({"market_url": "market://c"})"}});
    }
    game.frames(1);
    EXPECT_THAT(game.system().openedLinks(),
                testing::ElementsAre("market://details?id=a", "https://example.org/b"));
    EXPECT_EQ(game.log.count("the payload is not JSON"), 2);
}

} // namespace
} // namespace pawkeep::test
