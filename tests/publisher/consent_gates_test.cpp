/*
 * Checks what each consent permission lets the publisher code write to the data folder and send to
 * the server. For each row of a table a new game starts with just those permissions, runs long
 * enough to download, and opens both advertising screens; its files are then sorted into kinds and
 * its requests compared with the row. A second test starts two games on one folder to see what the
 * first leaves for the next.
 */
#include "publisher/utils/storage.h"
#include "publisher_fixture.h"
#include "support/temporary_folder.h"

#include <filesystem>
#include <set>

namespace pawkeep::test {
namespace {

/// The files that the game left in its data folder, but the language that every table shares.
std::vector<std::string> filesIn(const std::filesystem::path& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Names are relative to the folder, so nothing in the folder's own path can match a
        // pattern that keptIn looks for.
        const std::string name = std::filesystem::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && name.find("localization") == std::string::npos) {
            files.push_back(name);
        }
    }
    return files;
}

// The kinds of file that a run can leave. No row of the table expects somethingElse, so a file
// that fits no pattern fails the test instead of passing unseen.
struct Kept {
    bool pictures = false;
    bool deviceRecord = false;
    bool caches = false;
    bool installedList = false;
    bool somethingElse = false;

    bool operator==(const Kept&) const = default;
};

// Each file counts for the first pattern that it matches, and one file is enough to set its flag.
Kept keptIn(const std::vector<std::string>& files) {
    Kept kept;
    for (const std::string& file : files) {
        const auto holds = [&](std::string_view part) { return file.find(part) != file.npos; };
        if (holds("velmora/interstitialAds/images/")) {
            kept.pictures = true;
        } else if (holds("VelMora_data")) {
            kept.deviceRecord = true;
        } else if (holds("data.jst") || holds("moreApps/") ||
                   holds("interstitialAds/support.tss")) {
            kept.caches = true;
        } else if (holds("installedList") || holds("installedGames")) {
            kept.installedList = true;
        } else {
            kept.somethingElse = true;
        }
    }
    return kept;
}

// GoogleTest prints a failed comparison through this; without it the message would show raw bytes.
std::ostream& operator<<(std::ostream& out, const Kept& kept) {
    return out << "pictures " << kept.pictures << ", device " << kept.deviceRecord << ", caches "
               << kept.caches << ", installed " << kept.installedList << ", else "
               << kept.somethingElse;
}

// One combination of permissions with what it should lead to. The four flags go by position in the
// table, so their order here matters.
struct Gate {
    const char* who;
    bool storage, create, select, measure;
    /// The authentication request after the key.
    std::string auth;
    Kept kept;
};

TEST(PublisherConsent, DecidesWhatIsStoredAndWhatIsSent) {
    const std::string key = "5f0c2a9d8e714b3c9a6d2e8f1b7c4a30";
    const std::string udid = std::string("&udid=") + kTrackingId;
    const std::string tail = "&instantiate=true&installed_games=";
    // In these rows install and udid each follow one permission, storage and measure. The
    // installed_games value is the key with everything allowed, empty with select alone, and the
    // word null in every row without select. On disk, the device record and caches follow storage,
    // the installed list follows create, and pictures are kept in every row.
    const std::vector<Gate> gates = {
        {"a child in the EU",
         false,
         false,
         false,
         false,
         "&install=false" + tail + "null&age=G",
         {.pictures = true}},
        {"everything",
         true,
         true,
         true,
         true,
         "&install=true" + udid + tail + key + "&age=G",
         {.pictures = true, .deviceRecord = true, .caches = true, .installedList = true}},
        {"storage alone",
         true,
         false,
         false,
         false,
         "&install=true" + tail + "null&age=G",
         {.pictures = true, .deviceRecord = true, .caches = true}},
        {"measuring alone",
         false,
         false,
         false,
         true,
         "&install=false" + udid + tail + "null&age=G",
         {.pictures = true}},
        {"creating alone",
         false,
         true,
         false,
         false,
         "&install=false" + tail + "null&age=G",
         {.pictures = true, .installedList = true}},
        {"selecting alone",
         false,
         false,
         true,
         false,
         "&install=false" + tail + "&age=G",
         {.pictures = true}},
    };
    for (const Gate& gate : gates) {
        SCOPED_TRACE(gate.who);
        Publisher game;
        *game.consent = {};
        // The permissions are set before start(), because the first request already depends on
        // them.
        game.consent->storage = gate.storage;
        game.consent->create = gate.create;
        game.consent->select = gate.select;
        game.consent->measure = gate.measure;
        game.start();
        // Long enough for every icon and picture to come and be kept where that is allowed.
        game.wait(6000);
        VelMora::showMoreGamesApp(*game.host);
        VelMora::showInterstitialAds(*game.host);
        game.wait(500);

        const std::vector<std::string> sent = game.requests();
        ASSERT_FALSE(sent.empty());
        // Compared as a whole, so a parameter too many, too few or out of order fails, which a
        // search for single parameters would miss.
        EXPECT_EQ(sent.front(), "getAuth/index&key=" + key + gate.auth);
        const auto reports = std::ranges::count_if(
            sent, [](const std::string& request) { return request.starts_with("sendData/"); });
        // The exact count keeps the loop below from passing merely because nothing was reported.
        EXPECT_EQ(reports, 2);
        for (const std::string& report : sent) {
            if (report.starts_with("sendData/")) {
                // Must hold both ways: the device is named when measuring is allowed and left out
                // when it is not.
                EXPECT_EQ(report.find("&device_id=") != report.npos, gate.measure) << report;
            }
        }
        EXPECT_EQ(keptIn(filesIn(game.folder.path())), gate.kept);
    }
}

TEST(PublisherConsent, RegistersTheDeviceOnceAndFollowsItsIdentifier) {
    TemporaryFolder data;
    const auto installFlag = [](Publisher& game) {
        // Reads the first request of the game, so it may be called only once something has been
        // sent.
        return game.server().received("/index.php").front().query.get("install");
    };
    {
        // The block ends the first game before the second opens the same folder, so the second
        // finds only what was written to disk.
        Publisher first({.dataFolder = data.path()});
        first.start();
        EXPECT_EQ(installFlag(first), "true");
    }
    Publisher second({.dataFolder = data.path()});
    // A changed identifier does not make the device new: install stays false, while the stored
    // UDID is replaced by the new value.
    second.consent->tracking = "another-identifier";
    second.start();
    EXPECT_EQ(installFlag(second), "false");
    EXPECT_EQ(Data::load("UDID"), std::optional<std::optional<std::string>>("another-identifier"));
}

} // namespace
} // namespace pawkeep::test
