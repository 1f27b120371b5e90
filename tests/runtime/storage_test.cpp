#include "runtime/storage/atomic_file.h"
#include "runtime/storage/folders.h"
#include "runtime/storage/stores.h"
#include "runtime/trace.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include <sys/resource.h>

namespace pawkeep {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Limits the size of the files that this process writes, as a full disk does.
class FileSizeLimit {
public:
    FileSizeLimit(rlim_t bytes, void (*onExcess)(int)) : handler_(std::signal(SIGXFSZ, onExcess)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit previous_{};
};

class Storage : public testing::Test {
protected:
    Stores launch() {
        return {data.path(), [this](const std::string& text) { messages.push_back(text); }};
    }
    void saveCoins(int coins) {
        Stores stores = launch();
        stores.open("game").setInt("coins", coins);
        ASSERT_TRUE(stores.flushAll());
    }
    std::optional<int> savedCoins() { return launch().open("game").getInt("coins"); }

    test::TemporaryFolder data;
    const Folder storeFiles{data.path() / "stores"};
    const Folders folders{data.path()};
    std::vector<std::string> messages;
    std::string traced;
    TraceRedirect redirect{[this](std::string_view line) { traced += line; }};
};

TEST_F(Storage, ValuesComeBackAtTheNextLaunchAndOnlyAsTheirOwnType) {
    const nlohmann::json record{{"lv", 3}, {"unset", nullptr}};
    Stores first = launch();
    Store& written = first.open("../maker/list");
    written.setInt("int", -4);
    written.setNumber("half", 0.5);
    written.setNumber("huge", 1e12);
    written.setBool("bool", true);
    written.setText("text", "7");
    written.setText("not UTF-8", "\xFF");
    written.setRecord("record", record);
    written.setNull("null");
    written.setInt("gone", 1);
    written.remove("gone");
    ASSERT_TRUE(written.flush());
    EXPECT_THAT(storeFiles.list(), ElementsAre("..%2Fmaker%2Flist.json"));

    Stores second = launch();
    const Store& read = second.open("../maker/list");
    EXPECT_EQ(read.getInt("int"), -4);
    EXPECT_EQ(read.getNumber("half"), 0.5);
    EXPECT_EQ(read.getBool("bool"), true);
    EXPECT_EQ(read.getText("text"), "7");
    ASSERT_TRUE(read.getRecord("record"));
    EXPECT_EQ(*read.getRecord("record"), record);
    EXPECT_TRUE(read.has("null"));
    EXPECT_FALSE(read.has("gone"));
    for (const char* key : {"half", "huge", "bool", "text", "record", "null", "gone"}) {
        EXPECT_FALSE(read.getInt(key)) << key;
    }
    EXPECT_FALSE(read.getBool("int") || read.getText("int") || read.getRecord("int"));
}

TEST_F(Storage, AnUnchangedStoreIsNotWritten) {
    saveCoins(5);
    Stores stores = launch();
    stores.open("game").setInt("coins", 5);
    storeFiles.remove("game.json");
    EXPECT_TRUE(stores.flushAll());
    EXPECT_FALSE(storeFiles.exists("game.json"));
}

TEST_F(Storage, AStoreSurvivesAProcessKilledInTheMiddleOfAWrite) {
    saveCoins(5);
    const auto dieWhileWriting = [this] {
        Stores stores = launch();
        stores.open("game").setInt("coins", 6);
        const FileSizeLimit limit(8, [](int) { std::raise(SIGKILL); });
        stores.flushAll();
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(savedCoins(), 5);
    EXPECT_EQ(traced, "");
}

TEST_F(Storage, EachDamagedStoreIsSetAsideAndReported) {
    for (const char* damaged : {"{\"coins\": 5", "[1]"}) {
        storeFiles.writeBytes("game.json", damaged);
        EXPECT_FALSE(savedCoins());
    }
    EXPECT_EQ(storeFiles.readBytes("game.json.damaged"), "{\"coins\": 5");
    EXPECT_EQ(storeFiles.readBytes("game.json.damaged-2"), "[1]");
    EXPECT_THAT(traced, HasSubstr("game.json is damaged"));
}

TEST_F(Storage, AFullDiskGivesOneMessageAndLosesNothing) {
    saveCoins(5);
    Stores stores = launch();
    stores.open("game").setInt("coins", 6);
    bool written = true;
    {
        const FileSizeLimit limit(8, SIG_IGN);
        written = stores.open("game").flush() || stores.flushAll();
    }
    EXPECT_FALSE(written);
    EXPECT_THAT(messages, ElementsAre(HasSubstr(data.path().string())));
    EXPECT_EQ(std::distance(fs::directory_iterator(storeFiles.path()), {}), 1);
    EXPECT_EQ(savedCoins(), 5);

    EXPECT_TRUE(stores.flushAll());
    EXPECT_EQ(savedCoins(), 6);
}

// A phone may end a game in the background without a word, so nothing waits for the next flush.
TEST_F(Storage, TheGameWritesItsStoresBackWhenItLosesTheFocusAndWhenItEnds) {
    for (const bool ends : {false, true}) {
        SCOPED_TRACE(ends ? "ends" : "loses the focus");
        test::TestGame game({.dataFolder = data.path()});
        runtime().stores().open("game").setInt("coins", ends ? 8 : 7);
        ends ? runtime().exit() : runtime().deactivate();
        EXPECT_EQ(savedCoins(), ends ? 8 : 7);
    }
}

TEST_F(Storage, StringFilesCarryABigEndianCountOfBytes) {
    const Folder& folder = folders.documents;
    const std::string text = std::string(384, 'a') + "é";
    ASSERT_TRUE(folder.writeString("a/b.str", text));
    EXPECT_EQ(folder.readBytes("a/b.str"), "\x01\x82" + text);

    EXPECT_FALSE(folder.writeString("a/b.str", std::string(Folder::kMaxStringBytes + 1, 'x')));
    EXPECT_EQ(folder.readString("a/b.str"), text);

    folder.writeBytes("a/short.str", "\0\5abc"s);
    folder.writeBytes("a/empty", "");
    for (const char* name : {"a/short.str", "a/empty", "a/absent", "a"}) {
        EXPECT_FALSE(folder.readString(name)) << name;
    }
    EXPECT_THAT(folder.list("a"), ElementsAre("b.str", "empty", "short.str"));
    EXPECT_FALSE(folders.user.exists("a"));
    EXPECT_TRUE(folder.remove("a"));
    EXPECT_FALSE(folder.exists("a"));
}

TEST_F(Storage, NamesNeverLeadOutsideTheirFolder) {
    const Folder& folder = folders.applicationStorage;
    const fs::path outside = data.path() / "secret";
    ASSERT_FALSE(writeFileAtomically(outside, "kept"));
    ASSERT_TRUE(folder.writeBytes("a/b", ""));
    for (const std::string& name :
         {"../secret"s, "a/../../secret"s, outside.string(), "..\0/x"s, ".."s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(folder.exists(name));
        EXPECT_FALSE(folder.readBytes(name));
        EXPECT_FALSE(folder.writeBytes(name, "changed"));
        EXPECT_FALSE(folder.remove(name));
        EXPECT_TRUE(folder.list(name).empty());
    }
    EXPECT_EQ(readFile(outside), "kept");
}

} // namespace
} // namespace pawkeep
