/*
 * Launches whole games against the local server and follows start-up until consent is settled and
 * the start page is reached. The server's reply to /consent.php drives it: a script may show
 * popups, set values, ask for the consent form or go straight to the game, and a useless reply
 * leads to the restrictive default. Tests set routes and faults before start(), because the script
 * is requested during start-up. Tests of a second start run two games one after the other on the
 * same data folder.
 */
#include "app/settings.h"
#include "privacy/privacy_policy.h"
#include "standin/local_server.h"
#include "standin/sample_consent_form.h"
#include "standin/server_file.h"
#include "startup/advert_consent.h"
#include "startup/boot_up.h"
#include "support/consent_answers.h"
#include "support/journeys.h"
#include "support/temporary_folder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

namespace pawkeep::test {
namespace {

// The longest wait in milliseconds; waitUntil() returns as soon as its condition holds, so a
// passing test seldom needs it all.
constexpr double kPatience = 20000;

/// A game launched by hand, which counts the "CONSENT_ACQUIRE" that start-up sends.
struct StartingGame : TestGame {
    explicit StartingGame(const Options& options = {}) : TestGame(options) {}

    void start() {
        launch();
        // The listener can only join after launch(), so it counts events from then on. Tests
        // expect exactly one, which fails both when start-up never reports consent and when it
        // reports it twice.
        BootUp::instance().addEventListener(BootUp::CONSENT_ACQUIRE, &counter,
                                            [this] { ++acquired; });
    }

    bool settles() {
        return waitUntil([] { return BootUp::instance().isInit(); }, kPatience);
    }

    bool reachesStartPage() {
        return waitUntil(
            [this] {
                // Runs at each check, because something new may cover the start page while the
                // game is on its way there.
                clearTheWay(*this);
                return root().currentLabel() == "startpage";
            },
            kPatience);
    }

    ConsentValue value(std::string_view name) { return PrivacyPolicy::INS().getGlobalValue(name); }

    /// The consent reports that reached the server.
    std::vector<standin::ServerRequest> reports() {
        std::vector<standin::ServerRequest> found;
        for (standin::ServerRequest& request : server().received("/consent.php")) {
            // Script requests arrive at the same address. They are told apart by their fields: a
            // report carries the answer or the callback mark.
            if (request.query.get("int_agree") || request.query.get("int_callback")) {
                found.push_back(std::move(request));
            }
        }
        return found;
    }

    Owner counter;
    int acquired = 0;
};

TEST(FirstStart, AsAChildTreatsThePlayerAsAChildEverywhere) {
    StartingGame game;
    game.start();
    ASSERT_TRUE(game.waitUntil([&] { return consentPopupIsUp(game); }, kPatience));
    // The game's bar stays hidden while the question is open.
    EXPECT_FALSE(game.root().child("bar_content").visible());
    game.keepPicture("consent-age");
    answerAsChild(game);
    ASSERT_TRUE(game.reachesStartPage());

    const BootUp& boot = BootUp::instance();
    EXPECT_EQ(game.acquired, 1);
    EXPECT_TRUE(boot.isCoppa() && boot.isCoppaEU() && boot.isCoppaWR());
    EXPECT_FALSE(boot.isIBA());
    EXPECT_EQ(boot.approximativeRegion(), "EU");
    EXPECT_EQ(boot.getContentRating(), "G");
    EXPECT_EQ(game.value("int_age"), ConsentValue(6));
    ASSERT_EQ(game.reports().size(), 1U);
    // The report carries int_callback=1, while the stored value is back at 0 afterwards.
    EXPECT_EQ(game.reports().front().query.get("int_callback"), "1");
    EXPECT_EQ(game.value("int_callback"), ConsentValue(0));
    EXPECT_FALSE(consentPopupIsUp(game));
}

TEST(FirstStart, AsAGrownUpAllowsAdvertisementsByInterestWhenTheyAreChosen) {
    StartingGame game;
    game.start();
    ASSERT_TRUE(game.waitUntil([&] { return consentPopupIsUp(game); }, kPatience));
    answerAsAdult(game, true);
    ASSERT_TRUE(game.reachesStartPage());

    const BootUp& boot = BootUp::instance();
    EXPECT_EQ(game.acquired, 1);
    // One flag that is set would make the whole expression true, so this demands that all three
    // are clear.
    EXPECT_FALSE(boot.isCoppa() || boot.isCoppaEU() || boot.isCoppaWR());
    EXPECT_TRUE(boot.isIBA());
    EXPECT_EQ(game.value("int_parental_check"), ConsentValue(1));
    EXPECT_TRUE(boot.advertiserId().has_value());
    // The identifiers never reach a trace line.
    EXPECT_EQ(game.log.count(*boot.advertiserId()), 0);
    EXPECT_EQ(game.log.count(*boot.trackingId()), 0);
    // The popups alone gathered consent, so their answer stands for the publisher's TCF flags.
    EXPECT_TRUE(AdvertConsent::instance().selectPersonalisedAdsSupported());
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), 1);
}

/// The local server's script, as a server of that region sends it.
void serveScriptOfRegion(StartingGame& game, const std::string& region) {
    std::string script =
        standin::serverFile(resourceFolder() / "assets" / "server" / "consent" / "script.txt");
    const std::string local = "str_country=str_EU";
    // If the local script lost this text, find() would give npos and replace() would throw, so a
    // test cannot run unnoticed with the wrong region. For "EU" the text is replaced by itself.
    // The prefix "str_" marks a text value and is not part of the region.
    script.replace(script.find(local), local.size(), "str_country=str_" + region);
    // The handler holds its own copy of the script, since it is called after this function has
    // returned.
    game.server().route("/consent.php", [script](const standin::ServerRequest& request) {
        // The callback mark is looked at first, so a report is answered "ok" even if it also names
        // the application.
        const bool report =
            request.query.get("int_callback") || !request.query.get("application_id");
        return standin::ServerResponse{.body = report ? "ok" : script};
    });
}

/// What the publisher keeps about the device and its own lists; "list_" stands for its list file.
const std::set<std::string> kPublisherFiles = {"VelMora_data.json", "data.jst", "list_",
                                               "info.jsn",          "ico.ibm",  "support.tss"};

std::set<std::string> publisherFilesIn(const std::filesystem::path& folder) {
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        // The rest of a list file's name varies, so it is cut to the common start. Several lists
        // then count as one entry in the set.
        if (name.starts_with("list_") && name.ends_with(".jsn")) {
            name = "list_";
        }
        // Other files in the folder, such as the game's own data, are passed over, so they cannot
        // upset the comparison.
        if (kPublisherFiles.contains(name)) {
            found.insert(name);
        }
    }
    return found;
}

enum class Answer { child, yes, no };

struct Player {
    const char* who;
    const char* region;
    Answer answer;
    // Stands for three results at once: isIBA(), the push prompt on the stage and the publisher's
    // files on the device.
    bool followed;
};

// The phone's identifier comes as Android gives it, so the answer and the region alone decide.
TEST(FirstStart, FollowsInterestsAsFarAsTheAnswerAndTheRegionAllow) {
    const Player players[] = {
        {"a grown-up outside the EU who says yes", "US", Answer::yes, true},
        {"a grown-up in the EU who says yes", "EU", Answer::yes, true},
        {"a grown-up in the EU who says no", "EU", Answer::no, false},
        {"a child in the EU", "EU", Answer::child, false},
    };
    for (const Player& player : players) {
        SCOPED_TRACE(player.who);
        StartingGame game;
        serveScriptOfRegion(game, player.region);
        game.start();
        ASSERT_TRUE(game.waitUntil([&] { return consentPopupIsUp(game); }, kPatience));
        if (player.answer == Answer::child) {
            answerAsChild(game);
        } else {
            answerAsAdult(game, player.answer == Answer::yes);
        }
        ASSERT_TRUE(game.settles());
        // Gives the push prompt time to reach the stage before it is looked for.
        game.frames(2);
        EXPECT_EQ(BootUp::instance().isIBA(), player.followed);
        EXPECT_EQ(BootUp::instance().approximativeRegion(), player.region);
        const MovieClip* asked = game.stage().find("standin");
        // Both parts are needed, because the consent form's screen also stands on the stage under
        // the name "standin".
        EXPECT_EQ(asked != nullptr && asked->symbolName() == "SamplePushPrompt", player.followed);

        ASSERT_TRUE(game.reachesStartPage());
        // Long enough for the publisher's lists and icons to come.
        game.wait(8000);
        // All six names or none: a folder with only some of them fails for either kind of player.
        EXPECT_EQ(publisherFilesIn(game.folder.path()),
                  player.followed ? kPublisherFiles : std::set<std::string>{});
    }
}

TEST(SecondStart, ReplaysTheStoredScriptWithoutAskingTheServer) {
    TemporaryFolder folder;
    {
        // The inner block ends the first game before the second opens the same folder, so
        // BootUp::instance() below speaks of the second.
        StartingGame first({.dataFolder = folder.path()});
        first.start();
        ASSERT_TRUE(first.waitUntil([&] { return consentPopupIsUp(first); }, kPatience));
        answerAsAdult(first, false);
        ASSERT_TRUE(first.settles());
    }
    StartingGame second({.dataFolder = folder.path()});
    second.start();
    ASSERT_TRUE(second.settles());
    EXPECT_EQ(second.acquired, 1);
    EXPECT_THAT(second.server().received("/consent.php"), testing::IsEmpty());
    EXPECT_FALSE(consentPopupIsUp(second));
    // An answer of 1 means that the questions were answered, not that the player said yes: this
    // grown-up refused advertisements by interest.
    EXPECT_EQ(BootUp::instance().agree(), 1);
    EXPECT_FALSE(BootUp::instance().isIBA());
    // The consent button comes back as the script left it.
    EXPECT_EQ(PrivacyPolicy::INS().btnMainConsent()->scaleX(), 1);
    EXPECT_TRUE(second.reachesStartPage());
}

/// A server whose script request gets this script; reports get "ok".
void serveScript(StartingGame& game, std::string script) {
    // Only the request that names the application gets the script, so a report is not answered
    // with a second one.
    game.server().route("/consent.php", [script](const standin::ServerRequest& request) {
        return standin::ServerResponse{.body = request.query.get("application_id") ? script : "ok"};
    });
}

// Looks for the field that script requests carry, so that a report to the same address is not
// taken for one.
bool scriptRequested(StartingGame& game) {
    return std::ranges::any_of(game.server().received("/consent.php"), [](const auto& request) {
        return request.query.get("application_id").has_value();
    });
}

// A stored answer other than 1 lets start-up go on at once. Whatever the server does next, the
// answer stands: its script shows nothing because the answer is set, and a failure, a hang or no
// network at all bring no default in its place.
TEST(SecondStart, KeepsAStoredAnswerWhateverTheServerDoesNext) {
    struct Case {
        const char* server;
        // Without a fault the server answers as it does by itself, unless the game is offline.
        std::optional<standin::Fault> fault;
        bool offline = false;
    };
    const Case cases[] = {
        {"answers its own script", std::nullopt},
        {"fails", standin::Fault::wrong(500)},
        {"hangs past the wait", standin::Fault::hanging()},
        {"is out of reach", std::nullopt, true},
    };
    for (const Case& next : cases) {
        SCOPED_TRACE(next.server);
        TemporaryFolder folder;
        {
            StartingGame first({.dataFolder = folder.path()});
            // Goes to the game without a popup and leaves the answer 0 in the folder. The three
            // child flags are stored as 0 on purpose: the default sets them to 1, so a default
            // that took over in the second game would show in them.
            serveScript(first, "onStart:'int_agree=0; int_coppa=0; int_coppa_eu=0; int_coppa_wr=0; "
                               "str_country=str_EU; int_fundingchoice=0; goto=game;'");
            first.start();
            ASSERT_TRUE(first.settles());
        }
        StartingGame second({.dataFolder = folder.path(), .offline = next.offline});
        if (next.fault) {
            second.server().setFault("/consent.php", *next.fault);
        }
        second.start();
        ASSERT_TRUE(second.settles());
        // Start-up settles here without the server, so the test must wait for the request, or it
        // could finish before the server had played any part. Offline there is no request to wait
        // for.
        if (!next.offline) {
            ASSERT_TRUE(second.waitUntil([&] { return scriptRequested(second); }, kPatience));
        }
        // Past the wait for the script, which a hanging server outlasts.
        second.frames(200);
        EXPECT_EQ(second.log.count("the default takes over"), 0);
        EXPECT_EQ(second.log.count("loadDefaultGlobVar()"), 0);
        EXPECT_EQ(second.value("int_agree"), ConsentValue(0));
        EXPECT_FALSE(BootUp::instance().isCoppa() || BootUp::instance().isCoppaEU() ||
                     BootUp::instance().isCoppaWR());
        EXPECT_EQ(BootUp::instance().approximativeRegion(), "EU");
        EXPECT_EQ(second.acquired, 1);
        EXPECT_TRUE(second.reachesStartPage());
    }
}

TEST(FirstStart, OfflineTakesTheMostRestrictiveDefault) {
    StartingGame game({.offline = true});
    game.start();
    ASSERT_TRUE(game.settles());
    const BootUp& boot = BootUp::instance();
    EXPECT_EQ(game.acquired, 1);
    EXPECT_TRUE(boot.isCoppa() && boot.isCoppaEU() && boot.isCoppaWR());
    EXPECT_FALSE(boot.isIBA());
    // The form is wanted and skipped at once, so start-up settles without showing it. The form's
    // own test below needs the skip value at 0.
    EXPECT_TRUE(boot.isFundingChoice() && boot.isSkipFundingChoice());
    EXPECT_EQ(boot.agree(), 0);
    EXPECT_FALSE(consentPopupIsUp(game));
    EXPECT_TRUE(game.reachesStartPage());
}

TEST(FirstStart, FromAServerThatHangsTakesTheDefaultOnTheHundredAndFiftyFirstFrame) {
    StartingGame game;
    game.server().setFault("/consent.php", standin::Fault::hanging());
    game.start();
    // The frames are counted from the request and not from the launch, so the time that the game
    // takes to get this far does not matter.
    ASSERT_TRUE(game.waitUntil([&] { return game.log.count("url request : ") > 0; }, kPatience));
    game.frames(150);
    EXPECT_EQ(game.log.count("loadDefaultGlobVar()"), 0);
    // This single frame makes the limit exact: 150 frames bring no default and the next one brings
    // it once.
    game.frames(1);
    EXPECT_EQ(game.log.count("loadDefaultGlobVar()"), 1);
    ASSERT_TRUE(game.settles());
    // The answer that comes after all is ignored.
    game.server().clearFaults();
    // Time for the late answer to arrive. A popup or a second event would show that it was still
    // taken up.
    game.wait(1000);
    EXPECT_FALSE(consentPopupIsUp(game));
    EXPECT_EQ(game.acquired, 1);
    EXPECT_TRUE(game.reachesStartPage());
}

/// The publisher's authentication request, once it has been sent.
std::optional<standin::ServerRequest> authentication(StartingGame& game) {
    for (standin::ServerRequest& request : game.server().received("/index.php")) {
        // Other requests use the same address, and the field "r" tells them apart. Until this one
        // is sent the result is empty, which lets a test wait for it.
        if (request.query.get("r") == "getAuth/index") {
            return std::move(request);
        }
    }
    return std::nullopt;
}

// However the consent server fails, the default leaves the region unset, and a child of unknown
// region keeps nothing on the device, sends no list of games and is asked nothing.
TEST(FirstStart, FromAFailingServerSharesNothingOfAChild) {
    const std::pair<const char*, standin::Fault> faults[] = {
        {"500", standin::Fault::wrong(500)},
        {"garbage", standin::Fault::wrong(200, "\x01\x02 not a script")},
        {"nothing", standin::Fault::wrong(200)},
        {"a hang", standin::Fault::hanging()},
        {"a reply cut short", standin::Fault::truncated()},
        {"a redirect", standin::Fault::wrong(302)},
    };
    for (const auto& [name, fault] : faults) {
        StartingGame game;
        game.server().setFault("/consent.php", fault);
        game.start();
        ASSERT_TRUE(game.settles()) << name;
        // An empty region is not the same as "EU", but a child is treated as strictly: the three
        // permissions below are refused in both cases.
        EXPECT_FALSE(BootUp::instance().approximativeRegion()) << name;
        const AdvertConsent& consent = AdvertConsent::instance();
        EXPECT_FALSE(consent.storageSupported() || consent.createPersonalisedAdsSupported() ||
                     consent.selectPersonalisedAdsSupported())
            << name;
        // The wait must succeed before the next check, which reads the request without asking
        // whether there is one.
        ASSERT_TRUE(game.waitUntil([&] { return authentication(game).has_value(); }, kPatience))
            << name;
        EXPECT_EQ(authentication(game)->query.get("installed_games"), "null") << name;
        // Shows that the notification code did put its question. Without this line, the zero below
        // could also mean that it had not run yet.
        EXPECT_GT(game.log.count("[NPushNotification] selectPersonalisedAdsSupported : "), 0);
        EXPECT_EQ(game.log.count("[NPushNotification] Authorization Changed"), 0) << name;
    }
}

// A captive portal's page shows no popup and never reaches the game.
TEST(FirstStart, FromAReplyThatShowsNothingFallsBackToTheDefault) {
    StartingGame game;
    // The reply is a good one by its status, so only its content can tell that it is no script.
    game.server().route("/consent.php", [](const standin::ServerRequest&) {
        return standin::ServerResponse{.body = "<html><body>Sign in to the hotel network</body>"};
    });
    game.start();
    ASSERT_TRUE(game.settles());
    EXPECT_EQ(game.acquired, 1);
    EXPECT_TRUE(BootUp::instance().isCoppa());
    EXPECT_TRUE(game.reachesStartPage());
}

// Half a popup, with nothing to press, is no way to the game: before consent is settled the
// default takes over; afterwards the shade comes down and the answers stand.
TEST(ConsentPopups, ThatOfferNothingToPressNeverLeaveAShadedScreen) {
    // A text and an entry of unknown kind, but no button, so a player would have no way out of
    // such a popup.
    constexpr const char* kBroken = "txt_a:{ text:'Hello', x:'0', y:'0' } zzz_b:{ x:'0' }";
    {
        StartingGame game;
        // The broken popup is the only one, so no answer can be given and the default has to
        // settle consent.
        serveScript(game, "popup_group:{ popup_a:{ " + std::string(kBroken) + " } }");
        game.start();
        ASSERT_TRUE(game.settles());
        EXPECT_EQ(game.acquired, 1);
        EXPECT_TRUE(BootUp::instance().isCoppa());
        EXPECT_FALSE(consentPopupIsUp(game));
    }
    StartingGame game;
    // Here popup_a works and settles consent with int_agree=1; the broken popup only comes up
    // afterwards, through the settings.
    serveScript(game, "btnMainConsent.scaleX:'1', onStart:' int_fundingchoice=0; ', popup_group:{ "
                      "popup_a:{ btn_go:{ onPress:'int_agree=1; goto=game;' } } "
                      "popup_parents_flag:{ " +
                          std::string(kBroken) + " } }");
    game.start();
    ASSERT_TRUE(game.waitUntil([&] { return consentPopupIsUp(game); }, kPatience));
    game.tap("btn_go");
    ASSERT_TRUE(game.settles());
    PrivacyPolicy::INS().ctrlEU()->showSettings();
    game.frames(2);
    EXPECT_FALSE(PrivacyPolicy::INS().ctrlEU()->showingPopup());
    // The default would leave int_agree at 0 and int_fundingchoice at 1, so these two values show
    // that it did not step in.
    EXPECT_EQ(game.value("int_agree"), ConsentValue(1));
    EXPECT_EQ(game.value("int_fundingchoice"), ConsentValue(0));
}

TEST(ConsentReport, EncodesWhatWouldChangeItsFields) {
    StartingGame game;
    game.server().route("/consent.php", [](const standin::ServerRequest& request) {
        return standin::ServerResponse{
            .body = request.query.get("application_id")
                        ? "onStart:'str_keys=str_a&int_agree=5; int_fundingchoice=0; goto=game;'"
                        : "ok"};
    });
    game.start();
    ASSERT_TRUE(game.settles());
    // The report may go out after start-up has settled, so it is waited for before front() is
    // read.
    ASSERT_TRUE(game.waitUntil([&] { return !game.reports().empty(); }, kPatience));
    const standin::ServerRequest report = game.reports().front();
    // The script's value holds "&int_agree=5", which unencoded would split into a second field and
    // report an answer nobody gave. Encoded, "&" travels as %26 and "=" as %3D, and the server
    // reads one field again, without the "str_" prefix.
    EXPECT_EQ(report.query.get("str_keys"), "a&int_agree=5");
    EXPECT_FALSE(report.query.get("int_agree"));
    EXPECT_THAT(report.target, testing::HasSubstr("str_keys=a%26int_agree%3D5"));
}

TEST(ConsentForm, RunsWhenTheScriptAsksForItAndSettlesWithItsAnswer) {
    StartingGame game;
    game.server().route("/consent.php", [](const standin::ServerRequest& request) {
        return standin::ServerResponse{
            .body = request.query.get("application_id")
                        ? "onStart:'str_country=str_EU; int_coppa=0; int_coppa_eu=0; "
                          "int_coppa_wr=0; int_fundingchoice=1; int_skip_fundingchoice=0; "
                          "int_iba=1; goto=game;'"
                        : "ok"};
    });
    game.start();
    ASSERT_TRUE(game.waitUntil([&] { return game.stage().find("standin") != nullptr; }, kPatience));
    EXPECT_EQ(game.stage().child("standin").symbolName(), "SampleConsentFormScreen");
    game.keepPicture("consent-form");
    // The script already says goto=game, yet start-up stays open until the form has its answer.
    EXPECT_FALSE(BootUp::instance().isInit());
    game.tap("accept");
    ASSERT_TRUE(game.settles());
    EXPECT_EQ(game.acquired, 1);
    // The script sets no int_agree, so the 1 comes from accepting the form.
    EXPECT_EQ(BootUp::instance().agree(), 1);
    EXPECT_TRUE(AdvertConsent::instance().storageSupported());
}

} // namespace
} // namespace pawkeep::test
