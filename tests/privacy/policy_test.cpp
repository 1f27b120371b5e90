/*
 * Tests the privacy policy panel and the notice bar that belongs to it. INS hands out the panel,
 * which needs a running game, so each test creates its TestGame or BarBench first. Panel tests
 * pass text straight to updText or let the fetch succeed or fail; bar tests give the local server
 * a fixed reply and call EUzone, which asks for it. Replies come later, so the tests wait for a
 * condition or for a set time.
 */
#include "privacy/privacy_bottom_bar.h"
#include "privacy/privacy_policy.h"
#include "runtime/storage/folders.h"
#include "runtime/text/text_field.h"
#include "standin/local_server.h"
#include "support/test_game.h"

#include <gmock/gmock.h>

namespace pawkeep::test {
namespace {

// The cached copy, given as a path below the application storage folder.
const std::string kCache = std::string(PrivacyPolicy::DIRECTORY) + "/privacypolicy.ptx";

std::string page(std::size_t length, char filler = 'a') {
    return std::string(length, filler);
}

int countOf(std::string_view text, char wanted) {
    return static_cast<int>(std::ranges::count(text, wanted));
}

TEST(PolicyPanel, AcceptsATextOfThreeThousandCharactersAndNoShorterOne) {
    TestGame game;
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    // 2999 characters are refused and the request to connect stays; one more is enough to be shown
    // and cached.
    policy.updText(page(2999), true);
    EXPECT_EQ(policy.txt().text(), PrivacyPolicy::TXT_PLEASE_CONNECT);
    policy.updText(page(3000), true);
    EXPECT_EQ(policy.txt().htmlText(), page(3000));
    EXPECT_EQ(game.runtime().folders().applicationStorage.readString(kCache), page(3000));
}

TEST(PolicyPanel, CleansAPageToItsBodyAndThinsItsTabs) {
    TestGame game;
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    // The text is cut to what runs from the opening body tag to the closing one, both included.
    // Ten tabs disappear entirely.
    policy.updText("<html><body>" + page(3000) + page(10, '\t') + "</body></html>", true);
    EXPECT_EQ(policy.txt().htmlText(), "<body>" + page(3000) + "</body>");
    // Without an opening tag the text is kept from its start, and what follows the closing tag is
    // dropped. Of 600 tabs 100 stay.
    policy.updText(page(3000) + page(600, '\t') + "</body>tail", true);
    EXPECT_EQ(countOf(policy.txt().htmlText(), '\t'), 100);
    EXPECT_THAT(policy.txt().htmlText(), testing::EndsWith("</body>"));
    // Without a closing tag nothing is cut at the end.
    policy.updText("<body>" + page(3000), true);
    EXPECT_EQ(policy.txt().htmlText(), "<body>" + page(3000));
}

// A text too long for the cache is shown all the same, and the older copy stays.
TEST(PolicyPanel, ShowsAPolicyTooLongToCacheAndKeepsTheOlderCopy) {
    TestGame game;
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    policy.updText(page(4000), true);
    // The other letter and length make it plain which of the two texts is shown and which one lies
    // in the cache.
    policy.updText(page(70000, 'b'), true);
    EXPECT_EQ(policy.txt().htmlText().size(), 70000U);
    EXPECT_EQ(game.runtime().folders().applicationStorage.readString(kCache), page(4000));
}

TEST(PolicyPanel, ShowsTheCachedCopyUncleanedAndAsksNoMoreWhenTheFetchFails) {
    TestGame game({.offline = true});
    // The two tabs at the end show that a cached copy is displayed as it was stored, without the
    // thinning that a fetched page gets.
    const std::string cached = page(3000) + "\t\t";
    // The copy must lie in the folder before the first call to INS, since the panel shows it from
    // the start.
    game.runtime().folders().applicationStorage.writeString(kCache, cached);
    EXPECT_EQ(PrivacyPolicy::INS().txt().htmlText(), cached);
    // Three retry periods pass, and the log still holds only the first failure, so a cached copy
    // ends the retries. The constant serves as a number of frames here.
    game.frames(3 * PrivacyPolicy::CALL_TRY_EVERY_SEC);
    EXPECT_EQ(game.log.count("[errorPrivacyLoad]"), 1);
}

TEST(PolicyPanel, RetriesFiveTimesWithoutNetworkOrCache) {
    TestGame game({.offline = true});
    EXPECT_EQ(PrivacyPolicy::INS().txt().text(), PrivacyPolicy::TXT_PLEASE_CONNECT);
    // Seven periods are more than the retries allowed, so a count that stays at the first try plus
    // CALL_TRY_MAX proves that they end.
    game.frames(7 * PrivacyPolicy::CALL_TRY_EVERY_SEC);
    EXPECT_EQ(game.log.count("[errorPrivacyLoad]"), 1 + PrivacyPolicy::CALL_TRY_MAX);
}

TEST(PolicyPanel, OpensOnTheStageAndClosesFromItsButton) {
    TestGame game;
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    // The panel fetches its page by itself. A text this long can only be the policy and not the
    // request to connect.
    ASSERT_TRUE(game.waitUntil([&] { return policy.txt().text().size() >= 3000; }, 2000));
    policy.show(game.stage());
    EXPECT_EQ(policy.parent(), &game.stage());
    game.keepPicture("privacy-policy-panel");
    game.tap(policy.child("btnClose"));
    EXPECT_EQ(policy.parent(), nullptr);
}

// A game whose server gives one fixed reply to the question whether the notice is due. The route
// is set in the constructor, before a test can call EUzone.
struct BarBench : TestGame {
    explicit BarBench(const std::string& reply) {
        // The reply is captured by value because the handler runs long after the constructor's
        // argument may be gone.
        server().route("/cookie.privacy.php", [reply](const standin::ServerRequest&) {
            return standin::ServerResponse{.body = reply};
        });
        stage().addChild(screen);
    }

    bool barShown() { return PrivacyPolicy::INS().bar().parent() != nullptr; }

    // Initialised before the constructor's body runs, which adds it to the stage.
    Ref<MovieClip> screen = make<MovieClip>();
};

// A reply that makes the notice due: "ans" decides, and the other fields give the bar its words
// and its link.
constexpr const char* kDue = R"({"ans": true, "text_msg": "We keep only what the game needs.",
    "learn_more_msg": "Learn More", "learn_more_link": "privacy.mobile.html",
    "okay_button_msg": "Okay"})";

TEST(NoticeBar, ShowsWhenDueAndIsGoneForGoodAfterOkay) {
    BarBench bench(kDue);
    PrivacyPolicy& policy = PrivacyPolicy::INS();
    policy.EUzone(*bench.screen);
    ASSERT_TRUE(bench.waitUntil([&] { return bench.barShown(); }, 2000));
    // The words of the link are put behind the message, after a space, in the same field.
    EXPECT_THAT(policy.bar().child<TextField>("txt").text(), testing::EndsWith(" Learn More"));
    bench.keepPicture("privacy-notice-bar");
    bench.tap(policy.bar().child("link"));
    EXPECT_EQ(policy.parent(), &bench.stage());
    policy.hide();
    bench.tap(policy.bar().child("btnOk"));
    EXPECT_FALSE(bench.barShown());
    // The server still answers that the notice is due, so it is the remembered Okay that keeps the
    // bar away.
    policy.EUzone(*bench.screen);
    bench.wait(500);
    EXPECT_FALSE(bench.barShown());
}

TEST(NoticeBar, StaysAwayWhenNotDueOrWhenTheReplyIsNoJson) {
    // An empty reply and a web page, such as a hotel network may send, must be taken as not due
    // and must not throw.
    for (const char* reply : {R"({"ans": false})", "", "<html>hotel login</html>"}) {
        BarBench bench(reply);
        PrivacyPolicy::INS().EUzone(*bench.screen);
        // Nothing happens that could be waited for, so a fixed time gives the reply its chance to
        // arrive.
        bench.wait(500);
        EXPECT_FALSE(bench.barShown()) << reply;
    }
    BarBench bench(kDue);
    PrivacyPolicy::INS().EUzone(*bench.screen);
    // The bar is hidden before the reply is there; the late reply must not bring it up again.
    PrivacyPolicy::INS().hideBar();
    bench.wait(500);
    EXPECT_FALSE(bench.barShown());
}

TEST(NoticeBar, ForcesABreakIntoAWordWiderThanItsField) {
    TestGame game;
    PrivacyBottomBar& bar = PrivacyPolicy::INS().bar();
    TextField& field = bar.child<TextField>("txt");
    field.setText(std::string(200, 'W'));
    // 200 letters without a space cannot be wrapped between words. countLines then answers with a
    // number far above any real limit, such as the 3 below, so a size that breaks a word never
    // seems to fit.
    EXPECT_GT(bar.countLines(field), 1000);
    bar.writeInArea(field, "A short notice", 3, 48);
    EXPECT_LE(bar.countLines(field), 3);
}

} // namespace
} // namespace pawkeep::test
