#include "publisher/utils/storage.h"
#include "publisher_fixture.h"
#include "runtime/storage/store.h"
#include "runtime/storage/stores.h"

#include <filesystem>

namespace pawkeep::test {
namespace {

using testing::ElementsAre;

constexpr const char* kListFile = "corvanta/installedList/installedGames.str";

struct Installed : Publisher {
    using Publisher::Publisher;
    const Folders& folders() { return runtime().folders(); }
    std::optional<std::string> stored(const Folder& folder) { return folder.readString(kListFile); }
};

TEST(InstalledGames, TurnEachSourceRoundAndSkipShortKeys) {
    Installed game;
    game.folders().applicationStorage.writeString(kListFile, "ab,cdef,ghij");
    StorageInstalledGames games("k123");
    EXPECT_THAT(games.list(), ElementsAre("ghij", "cdef", "k123"));
    EXPECT_EQ(game.stored(game.folders().applicationStorage), "ghij,cdef,k123");
    EXPECT_EQ(game.stored(game.folders().documents), "ghij,cdef,k123");
    EXPECT_EQ(game.stored(game.folders().user), "ghij,cdef,k123");
    EXPECT_EQ(games.istalledGames(), "ghij,cdef,k123");

    StorageInstalledGames again("k123");
    EXPECT_THAT(again.list(), ElementsAre("k123", "cdef", "ghij"));
}

TEST(InstalledGames, LetTheFirstSourceDecideTheOrderAndLaterOnesAddOnlyNewKeys) {
    Installed game;
    game.folders().applicationStorage.writeString(kListFile, "k1a,k2b");
    game.folders().documents.writeString(kListFile, "k2b,k3c");
    game.folders().user.writeString(kListFile, "k4d,k1a");
    game.runtime().stores().open("corvanta/installedList").setText("list", "k5e,k3c");
    StorageInstalledGames games("own");
    EXPECT_THAT(games.list(), ElementsAre("k2b", "k1a", "k3c", "k4d", "k5e", "own"));
}

TEST(InstalledGames, WriteTheOwnKeyAloneWithoutTheRightToRead) {
    Installed game;
    game.folders().applicationStorage.writeString(kListFile, "k1a");
    game.consent->select = false;
    EXPECT_THAT(StorageInstalledGames("own").list(), ElementsAre("own"));
    EXPECT_EQ(game.stored(game.folders().applicationStorage), "own");
    EXPECT_EQ(game.stored(game.folders().user), "own");
}

TEST(InstalledGames, NeitherWriteNorProbeWithoutTheRightToWrite) {
    Installed game;
    game.folders().applicationStorage.writeString(kListFile, "k1a");
    game.consent->create = false;
    EXPECT_THAT(StorageInstalledGames("own").list(), ElementsAre("k1a"));
    EXPECT_EQ(game.stored(game.folders().applicationStorage), "k1a");
    EXPECT_FALSE(std::filesystem::exists(game.folders().documents.path()));
}

TEST(InstalledGames, FindTheMakersGamesBesideThisOneAndNothingFurther) {
    Installed game;
    const std::string own = game.runtime().system().facts().applicationId;
    const std::filesystem::path games = game.folders().documents.path() / "Android" / "data";
    for (const std::string& package :
         {own, std::string("com.maker.puppy"), std::string("secret")}) {
        std::filesystem::create_directories(games / package / "files");
    }
    std::filesystem::create_directories(game.folders().documents.path() / "Android" / "secret");
    StorageInstalledGames installed("k-own");
    installed.retrieveInstalledGamesFromExternalFilesDir(
        "k-own", own + ",com.maker.puppy,com.maker.kitten,../secret,com.maker.extra",
        "k-own,k-puppy,k-kitten,k-escape");
    EXPECT_THAT(installed.list(), ElementsAre("k-own", "k-puppy"));
}

TEST(AppGroupStore, IsMadeOnlyByInitAndAskedForOnlyAfterIt) {
    Installed game;
    EXPECT_THAT([] { AppGroup::instance(); },
                testing::ThrowsMessage<std::logic_error>("Call init method first"));
    EXPECT_THAT([] { AppGroup stray(std::nullopt); },
                testing::ThrowsMessage<std::logic_error>("Instantiate with init() first"));
    AppGroup::init();
    AppGroup& group = AppGroup::instance();
    AppGroup::init();
    EXPECT_EQ(&AppGroup::instance(), &group);
}

TEST(InstalledGames, GoThroughTheAppGroupOnAppleSystemsAndOnlyThere) {
    for (const char* maker : {"Mac OS", "iOS 17", "Android Linux"}) {
        SCOPED_TRACE(maker);
        Installed game({.manufacturer = maker});
        const bool apple = std::string_view(maker) != "Android Linux";
        game.folders().applicationStorage.writeString(kListFile, "k1a");
        AppGroup::init();
        // The group reports itself ready a frame after it is set up.
        (void)game.waitUntil([] { return AppGroup::instance().isEnabled(); }, 200);
        ASSERT_EQ(AppGroup::instance().isEnabled(), apple);
        AppGroup::instance().setKeyValue(StorageInstalledGames::FILE_NAME_APP_GROUP, "k9z");

        StorageInstalledGames games("own");
        EXPECT_THAT(games.list(), apple ? ElementsAre("k9z", "own") : ElementsAre("k1a", "own"));
        EXPECT_EQ(AppGroup::instance().getKeyValue(StorageInstalledGames::FILE_NAME_APP_GROUP),
                  apple ? "k9z,own" : "k9z");
        EXPECT_EQ(game.stored(game.folders().applicationStorage), apple ? "k1a" : "k1a,own");
    }
}

} // namespace
} // namespace pawkeep::test
