#include "publisher/construct/interstitial_view.h"
#include "publisher/more_games_app.h"
#include "publisher_fixture.h"
#include "runtime/time/timer.h"
#include "support/temporary_folder.h"

#include <httplib.h>

#include <cstdlib>
#include <thread>

namespace pawkeep::test {
namespace {

using standin::Fault;
using testing::Contains;

/// The more-games screen opens and the back key takes it away again.
void expectTheChildCanGetBack(Publisher& game) {
    VelMora::showMoreGamesApp(*game.host);
    // After a failed authentication the screen may not open at all. The back key is pressed only
    // when it did, or it would act on whatever lies beneath.
    if (game.seen("moreGames") != nullptr) {
        game.runtime().keyPress(Key::back);
    }
    EXPECT_EQ(game.seen("moreGames"), nullptr);
    VelMora::showInterstitialAds(*game.host);
    game.wait(300);
    // The interstitial may likewise stay away without data; when it is up, it has to offer a close
    // button that works.
    if (VelMora::hub().interstitial->view().isUp()) {
        ASSERT_TRUE(game.waitForReach("close"));
        game.tap("close");
        game.wait(2000);
    }
    EXPECT_FALSE(VelMora::hub().interstitial->view().isUp());
}

TEST(PublisherFaults, ABadAuthenticationLeavesTheGameGoingAndTheNextOneMendsIt) {
    // Two MiB of spaces. They make an answer that is well-formed JSON and wrong only in its size.
    const std::string huge(std::size_t{2} << 20U, ' ');
    const struct {
        const char* what;
        Fault fault;
    } faults[] = {
        {"truncated", Fault::truncated()},
        {"not JSON", Fault::wrong(200, R"({"success":true,"master_id":)")},
        {"mistyped", Fault::wrong(200, R"({"success":true,"banners":7,"moreapps":{"games":"x"},
                                          "interstitials":[1],"banner_version":"two"})")},
        {"huge", Fault::wrong(200, "{\"success\":true,\"pad\":\"" + huge + "\"}")},
        {"refused", Fault::wrong(500, "down for a while")},
    };
    for (const auto& [what, fault] : faults) {
        SCOPED_TRACE(what);
        Publisher game;
        game.server().setFault("/index.php", fault);
        VelMora::init(*game.host, Publisher::key());
        VelMora::initByEvent();
        game.wait(500);
        expectTheChildCanGetBack(game);
        EXPECT_FALSE(VelMora::moreGamesEnable());

        game.server().clearFaults();
        // Takes game time past the six seconds, so that the request prompted by hndNewWork() is
        // not held back.
        game.wait(6500);
        VelMora::hndNewWork();
        ASSERT_TRUE(game.waitUntil([] { return VelMora::moreGamesEnable(); }, 3000));
        expectTheChildCanGetBack(game);
    }
}

TEST(PublisherFaults, ALateAuthenticationIsTakenAndNoneFollows) {
    Publisher game;
    // The delay is in real time while the game's clock moves by frames, which is why the loop
    // below both steps and sleeps. Its 1000 passes of 10 ms allow at least ten seconds for an
    // answer that takes two and a half.
    game.server().setFault("/index.php", Fault::slow(std::chrono::milliseconds(2500)));
    VelMora::init(*game.host, Publisher::key());
    VelMora::initByEvent();
    // Game time runs ahead of the slow server: the answer comes well past the gate's 6 s.
    for (int frame = 0; frame < 1000 && !VelMora::moreGamesEnable(); ++frame) {
        game.frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(VelMora::moreGamesEnable());
    EXPECT_GT(getTimer(), 6000);
    game.server().clearFaults();
    game.server().clearReceived();
    // Each wait is longer than six seconds, so the gate alone cannot account for the silence after
    // the later changes.
    for (int change = 0; change < 3; ++change) {
        game.runtime().networkChanged();
        game.wait(7000);
    }
    EXPECT_TRUE(game.requests().empty());
}

TEST(PublisherFaults, AuthenticationGoesOutAtMostOnceInSixSeconds) {
    Publisher game;
    game.start();
    game.server().clearReceived();
    // The first network change comes 3 seconds after the start and sends nothing; the second comes
    // at 7.1 seconds, past the limit, and does.
    game.wait(3000);
    game.runtime().networkChanged();
    game.wait(100);
    EXPECT_TRUE(game.requests().empty());
    game.wait(4000);
    game.runtime().networkChanged();
    game.wait(500);
    EXPECT_THAT(game.requests(), Contains(testing::StartsWith("getAuth/index&")));
}

TEST(PublisherFaults, BrokenAndLatePicturesLeaveTheRowsAndPanelUsable) {
    for (const Fault& fault : {Fault::truncated(), Fault::wrong(200, "GIF89a not really"),
                               Fault::slow(std::chrono::milliseconds(400))}) {
        Publisher game;
        // Only the pictures are broken. The lists still arrive whole, so there are rows to tap and
        // a panel to close.
        game.server().setFault("/publisher/", fault);
        game.start();
        game.wait(3000);
        VelMora::showMoreGamesApp(*game.host);
        game.tap("row2");
        game.tap("btnClose");
        EXPECT_EQ(game.seen("moreGames"), nullptr);
        VelMora::showInterstitialAds(*game.host);
        // The close button must come within reach even when the picture cannot be read.
        ASSERT_TRUE(game.waitForReach("close"));
        game.tap("close");
        game.wait(2000);
        EXPECT_EQ(game.seen("houseInterstitial"), nullptr);
    }
}

TEST(PublisherFaults, AServerWithAnUntrustedCertificateIsRefused) {
    const TemporaryFolder certificates;
    const std::string key = certificates.path() / "key.pem";
    const std::string certificate = certificates.path() / "certificate.pem";
    const std::string selfSign = "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext "
                                 "subjectAltName=IP:127.0.0.1 2>/dev/null -keyout '" +
                                 key + "' -out '" + certificate + "'";
    ASSERT_EQ(std::system(selfSign.c_str()), 0);
    httplib::SSLServer secure(certificate.c_str(), key.c_str());
    int answered = 0;
    secure.Get("/index.php", [&](auto&, auto& reply) {
        ++answered;
        reply.set_content(R"({"success":true,"master_id":9})", "application/json");
    });
    // Bound before the thread starts, because the game's address needs the port number.
    const int port = secure.bind_to_any_port("127.0.0.1");
    // From here to the join only EXPECT checks are used. A failed ASSERT would return early and
    // destroy a thread that is still joinable, which ends the whole program.
    std::thread serving([&] { secure.listen_after_bind(); });

    {
        Publisher game({.server = "https://127.0.0.1:" + std::to_string(port)});
        VelMora::init(*game.host, Publisher::key());
        VelMora::initByEvent();
        game.wait(1000);
        EXPECT_EQ(VelMora::hub().getAuthLoaded, -1);
        // An accepted answer would have brought a master_id of 9.
        EXPECT_EQ(VelMora::hub().masterId, 0);
        EXPECT_GE(game.log.count("certificate"), 1);
    }
    // Stopping makes the listening call return, without which the join would wait forever. The
    // counter is a plain int written on the other thread, so it is read only after the join.
    secure.stop();
    serving.join();
    EXPECT_EQ(answered, 0);
}

} // namespace
} // namespace pawkeep::test
