/*
 * Runs the games site service against a local server and checks what it asks for and what it makes
 * of the answer. Site records the service's events from before the first request; a test sets the
 * server's answer if it needs a special one, calls init directly or through start, and then reads
 * the request, the events and the links. The last test needs no server: it puts the networking
 * notice on a moved and scaled clip and measures it on the stage.
 */
#include "runtime/runtime.h"
#include "runtime/text/text_field.h"
#include "shell/games_site_service.h"
#include "standin/local_server.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

using standin::Fault;

constexpr const char* kPath = "/api/gameplay.php";

/// The client of one run, with a record of what it sent.
struct Site : TestGame {
    Site() {
        for (const char* type :
             {event::SERVICE_READY, event::SERVICE_ERROR, event::NETWORK_ERROR}) {
            service.addEventListener(type, &listener,
                                     [this](Event& e) { events.push_back(e.type()); });
        }
    }

    // Returns at the first event of any of the three kinds, so it serves for failures too. The
    // test value comes before the title here, the other way round than in init.
    void start(std::string_view test = "", std::string_view title = "Pet Salon") {
        service.init("9f2c&x=1", "pet care", title, test);
        ASSERT_TRUE(waitUntil([&] { return !events.empty(); }, 2000));
    }

    // Has to be called before init, or the request may already have had the usual answer.
    void answer(std::string body) { server().setFault(kPath, Fault::wrong(200, std::move(body))); }

    // The latest request, or an empty one if none came, so that a missing request fails the
    // comparisons instead of reading the back of an empty list.
    standin::ServerRequest sent() {
        const auto requests = server().received(kPath);
        return requests.empty() ? standin::ServerRequest{} : requests.back();
    }

    // One instance serves the whole program, yet each Site expects it to start from its defaults:
    // in the table of answers, the third case must find the service available again after the
    // second made it unavailable.
    Service& service = Service::getInstance();
    Owner listener;
    std::vector<std::string> events;
};

TEST(GamesSite, AsksOnceWithEveryValueEncodedAndTakesTheLinksOfItsAnswer) {
    Site site;
    // Read before the request, to show at the end that the answer replaced the link.
    const std::string home = site.service.getBtnLink();
    site.start("", "Pets & Friends");

    const standin::ServerRequest request = site.sent();
    EXPECT_EQ(request.method, "GET");
    // Sent unencoded, the key would end at its "&" as 9f2c, and x=1 would become a field of its
    // own.
    EXPECT_EQ(request.query.get("key"), "9f2c&x=1");
    EXPECT_EQ(request.query.get("id"), "pet care");
    EXPECT_EQ(request.query.get("x"), std::nullopt) << "a value can't add a field";
    EXPECT_EQ(request.query.get("test"), std::nullopt);
    // A missing field is read as 0, which the range from 1 then rejects.
    const long long rand = std::stoll(request.query.get("rand").value_or("0"));
    EXPECT_THAT(rand, testing::AllOf(testing::Ge(1), testing::Le(9999999)));
    // The number must come last in the address and be written without leading zeros, as it is
    // compared after being parsed and printed again.
    EXPECT_THAT(request.target, testing::EndsWith("&rand=" + std::to_string(rand)));

    EXPECT_THAT(site.events, testing::ElementsAre(event::SERVICE_READY));
    EXPECT_TRUE(site.service.isServiceAvaiable());
    EXPECT_EQ(site.service.hide_more(), 0);
    EXPECT_EQ(site.service.getBtnLink(), "https://games.pawkeep.example/more-pet-games");
    EXPECT_EQ(site.service.getFaceBookLink(), "https://social.pawkeep.example/pawkeep");
    EXPECT_NE(home, site.service.getBtnLink());

    site.service.openLinkMore();
    EXPECT_THAT(site.system().openedLinks(),
                testing::ElementsAre("https://games.pawkeep.example/more-pet-games"));
}

TEST(GamesSite, KeepsItsCampaignLinkWhenTheServerFailsAndAddsTheTestValueWhenGiven) {
    Site site;
    site.server().setFault(kPath, Fault::wrong(503));
    site.start("yes please", "Pets & Friends");

    EXPECT_EQ(site.sent().query.get("test"), "yes please");
    EXPECT_THAT(site.events, testing::ElementsAre(event::SERVICE_ERROR));
    // A failing server leaves the service available; in the table of answers below, a response of
    // "failure" is what turns it off.
    EXPECT_TRUE(site.service.isServiceAvaiable());
    EXPECT_THAT(site.service.getBtnLink(),
                testing::EndsWith("&utm_medium=game&utm_campaign=Pets%20%26%20Friends"));
    EXPECT_EQ(site.service.getTextLink(), "https://games.pawkeep.example/");
}

TEST(GamesSite, AppliesOnlyWhatItsAnswerHolds) {
    struct Case {
        const char* answer;
        std::vector<std::string> events;
        int hideMore;
        bool available;
        const char* textLink;
    };
    // The root element's name doesn't matter. In the second answer the link is taken although the
    // response is a failure, and "lots" is no number, so hide_more stays 0. The third lacks its
    // closing tag: it raises none of the recorded events and changes nothing.
    const std::vector<Case> cases = {
        {"<gameplay><hide_more>1</hide_more></gameplay>",
         {event::SERVICE_READY},
         1,
         true,
         "https://games.pawkeep.example/"},
        {"<g><text_url>https://t.example/</text_url><response>failure</response>"
         "<hide_more>lots</hide_more></g>",
         {event::SERVICE_READY},
         0,
         false,
         "https://t.example/"},
        {"<g><response>fine</response>", {}, 0, true, "https://games.pawkeep.example/"},
    };
    for (const Case& each : cases) {
        Site site;
        site.answer(each.answer);
        site.service.init("k", "i", "t");
        // A fixed wait instead of start, which would fail on the unclosed answer because no event
        // ever comes.
        site.wait(500);
        EXPECT_EQ(site.events, each.events) << each.answer;
        EXPECT_EQ(site.service.hide_more(), each.hideMore) << each.answer;
        EXPECT_EQ(site.service.isServiceAvaiable(), each.available) << each.answer;
        EXPECT_EQ(site.service.getTextLink(), each.textLink) << each.answer;
    }
}

TEST(GamesSite, StopsTheClipAndCoversTheStageWithItsNetworkingNotice) {
    TestGame game;
    auto& clip = game.stage().addChild(makeClip("sprite37_1898"));
    // Moved and narrowed so that the notice has to undo both: to cover the stage it must begin at
    // (0 - 300) / 0.5 = -600 in the clip's own x and be twice the stage's width there.
    clip.setPosition(300, 200);
    clip.setScaleX(0.5);
    Service::show_allowNetWorkingError(clip);
    EXPECT_FALSE(clip.isMoving());

    const auto& notice = clip.child<Sprite>("allowNetworking");
    const Rect covered = notice.stageBounds();
    EXPECT_NEAR(covered.x, 0, 1e-9);
    EXPECT_NEAR(covered.y, 0, 1e-9);
    EXPECT_NEAR(covered.width, Stage::kWidth, 1e-9);
    EXPECT_NEAR(covered.height, Stage::kHeight, 1e-9);
    const auto* message = clip.find<TextField>("allowNetworking.message");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->textFormat().color, 0xFF0000U);
    EXPECT_THAT(message->text(), testing::HasSubstr("networking"));
    // Centred by the text's own size, which is narrower than its box.
    const Rect text = message->stageBounds();
    // The text's width is in its own units and its left edge in the stage's, so the sum meets the
    // middle only if the message is drawn unsqueezed, despite the clip's scale of 0.5.
    EXPECT_NEAR(text.x + message->textWidth() / 2, Stage::kWidth / 2.0, 3);
    EXPECT_NEAR(text.y + message->textHeight() / 2, Stage::kHeight / 2.0, 3);
    game.keepPicture("shell-games-site-notice");
}

} // namespace
} // namespace pawkeep::test
