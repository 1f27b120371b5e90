#include "runtime/runtime.h"
#include "runtime/web/web_client.h"
#include "standin/local_server.h"
#include "support/eventually.h"
#include "support/idle_connections.h"
#include "support/journeys.h"

#include <gtest/gtest.h>

namespace pawkeep::test {
namespace {

constexpr int kIdleConnections = 10'000;
constexpr int kMostThreads = 40;

// Another program on the machine opens connections to the built-in server and lets them idle.
TEST(Flood, IdleConnectionsNeitherStarveTheGameNorMultiplyItsThreads) {
    TestGame game;
    const IdleConnections flood(game.server().port(), kIdleConnections);
    ASSERT_EQ(flood.opened(), kIdleConnections);

    launchToStartPage(game);
    testing::Test::RecordProperty("threadsAtTheStartPage", threadsOfThisProcess());
    EXPECT_LT(threadsOfThisProcess(), kMostThreads);
    EXPECT_FALSE(game.server().received("/consent.php").empty());

    const Owner owner;
    std::optional<HttpReply> reply;
    game.runtime().web().get(&owner, game.server().baseUrl() + "/consent.php",
                             [&](const HttpReply& answer) { reply = answer; });
    // The reply comes in real time, which the game's clock does not wait for once it is slow.
    ASSERT_TRUE(eventually([&] {
        game.frames(1);
        return reply.has_value();
    }));
    EXPECT_TRUE(reply->ok()) << reply->error;
    EXPECT_LT(threadsOfThisProcess(), kMostThreads);
}

} // namespace
} // namespace pawkeep::test
