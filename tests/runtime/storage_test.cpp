/*
 * Checks how game data is kept on disk: stores of typed values, folders of plain files, and the
 * atomic file write beneath them. The fixture builds new stores over one temporary folder each
 * time a test needs the next launch, so what they read has come from disk and not from memory.
 * Failures are brought about for real: a lowered file size limit acts as the full disk, and
 * writers are killed by signal in child processes. Messages and trace lines are gathered in the
 * fixture, so tests can also check what was reported, or that nothing was.
 */
#include "runtime/storage/atomic_file.h"
#include "runtime/storage/folders.h"
#include "runtime/storage/json_reader.h"
#include "runtime/storage/stores.h"
#include "runtime/trace.h"
#include "support/nested_json.h"
#include "support/temporary_folder.h"
#include "support/test_game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pawkeep {
namespace {

/// Hears each folder that this process syncs, while a test listens.
std::function<void(const std::filesystem::path&)> onFolderSync;

} // namespace
} // namespace pawkeep

// Passes every sync on to the system, and tells the listener of those of folders.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    if (pawkeep::onFolderSync && fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode)) {
        // The call gets only a descriptor number; the link under /proc/self/fd gives the path that
        // it was opened on.
        pawkeep::onFolderSync(
            std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor)));
    }
    // Goes straight to the system call, since calling fsync by name here would enter this same
    // function again without end.
    return static_cast<int>(syscall(SYS_fsync, descriptor));
}

namespace pawkeep {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// Limits the size of the files that this process writes, as a full disk does.
class FileSizeLimit {
public:
    // The handler is set before the limit drops, because a write past the limit raises SIGXFSZ,
    // which by default ends the process. With SIG_IGN the write fails with an error instead.
    FileSizeLimit(rlim_t bytes, void (*onExcess)(int)) : handler_(std::signal(SIGXFSZ, onExcess)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        // Only the soft limit is lowered. An unprivileged process cannot raise its hard limit
        // again, so the destructor could not undo a change to that one.
        const rlimit limit{bytes, previous_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the old handler returns, so no write meets the default action
        // while the limit still holds.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit previous_{};
};

class Storage : public testing::Test {
protected:
    // Each call makes separate stores over the same folder, which is how a test plays a new
    // launch. The message callback holds the fixture, so the stores must not outlive it.
    Stores launch() {
        return {data.path(), [this](const std::string& text) { messages.push_back(text); }};
    }
    void saveCoins(int coins) {
        Stores stores = launch();
        stores.open("game").setInt("coins", coins);
        ASSERT_TRUE(stores.flushAll());
    }
    std::optional<int> savedCoins() { return launch().open("game").getInt("coins"); }
    /// Those that the folder's own listing leaves out.
    std::vector<std::string> unfinishedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(storeFiles.path())) {
            if (isUnfinishedFile(entry.path())) {
                names.push_back(entry.path().filename());
            }
        }
        return names;
    }

    // Declared before the two members below, whose paths are built from it.
    test::TemporaryFolder data;
    const Folder storeFiles{data.path() / "stores"};
    const Folders folders{data.path()};
    std::vector<std::string> messages;
    std::string traced;
    // Declared last, so it is destroyed first, while the string that it appends to still exists.
    TraceRedirect redirect{[this](std::string_view line) { traced += line; }};
};

TEST_F(Storage, ValuesComeBackAtTheNextLaunchAndOnlyAsTheirOwnType) {
    const nlohmann::json record{{"lv", 3}, {"unset", nullptr}};
    Stores first = launch();
    Store& written = first.open("../maker/list");
    written.setInt("int", -4);
    written.setNumber("half", 0.5);
    // Too large for a 32-bit int, so getInt has to give nothing for it, not a truncated number.
    written.setNumber("huge", 1e12);
    written.setBool("bool", true);
    written.setText("text", "7");
    // The byte 0xFF never occurs in UTF-8. The flush must succeed all the same; what this key
    // reads back as is not checked.
    written.setText("not UTF-8", "\xFF");
    written.setRecord("record", record);
    written.setNull("null");
    written.setInt("gone", 1);
    written.remove("gone");
    ASSERT_TRUE(written.flush());
    // The slashes are escaped and the dots kept, so a name that looks like a path still becomes a
    // single file directly in the folder.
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
    // With the file gone, a flush that wrote the unchanged store would show by bringing it back.
    storeFiles.remove("game.json");
    EXPECT_TRUE(stores.flushAll());
    EXPECT_FALSE(storeFiles.exists("game.json"));
}

TEST_F(Storage, AStoreSurvivesAProcessKilledInTheMiddleOfAWrite) {
    saveCoins(5);
    const auto dieWhileWriting = [this] {
        Stores stores = launch();
        stores.open("game").setInt("coins", 6);
        // Even {"coins":6} takes 11 bytes, so the write hits the limit of 8 and the handler kills
        // the process partway. EXPECT_EXIT runs this in a child process, so the test itself lives
        // on.
        const FileSizeLimit limit(8, [](int) { std::raise(SIGKILL); });
        stores.flushAll();
    };
    EXPECT_EXIT(dieWhileWriting(), testing::KilledBySignal(SIGKILL), "");
    ASSERT_THAT(unfinishedFiles(), testing::SizeIs(1));
    // As if another game were writing in the same folder just now.
    const std::string writing = ".pawkeep-unfinished-" + std::to_string(gettid());
    storeFiles.writeBytes(writing, "");
    EXPECT_EQ(savedCoins(), 5);
    // Reading the coins cleared away the dead writer's leftover, but spared the file whose name
    // ends in the id of a thread that is still running.
    EXPECT_THAT(unfinishedFiles(), ElementsAre(writing));
    EXPECT_EQ(traced, "");
}

// A power cut loses a rename that is not yet on the disk, and with it the new file.
TEST_F(Storage, AWriteSyncsTheFolderOnceTheFileHasItsNewName) {
    const fs::path file = storeFiles.path() / "game.json";
    ASSERT_FALSE(writeFileAtomically(file, "old"));
    std::vector<std::pair<fs::path, std::optional<std::string>>> synced;
    // What the file holds at the moment of the sync reveals the order: a folder synced before the
    // rename would be recorded with "old".
    onFolderSync = [&](const fs::path& folder) { synced.emplace_back(folder, readFile(file)); };
    const std::error_code error = writeFileAtomically(file, "new");
    // The listener refers to locals of this test, so it must not stay set after they are gone.
    onFolderSync = nullptr;
    EXPECT_FALSE(error);
    EXPECT_THAT(synced, testing::Contains(std::pair(storeFiles.path(), std::optional("new"s))));
}

// Stands for a game that unlocks one level after another, and tells its pipe of each that is safely
// written. It runs until it is killed.
constexpr int kLongestPicture = 3000;

[[noreturn]] void unlockLevelsFrom(int level, const fs::path& data, int pipe) {
    Stores stores(data, {});
    for (;; ++level) {
        stores.open("levels").setInt("unlocked", level);
        // The length of the text tells which level it was written for: level 7 gives 7 characters,
        // and level 3001 gives 1.
        stores.open("pictures").setText("last", std::string(level % kLongestPicture, 'x'));
        // A level goes into the pipe only after its flush succeeded, so whatever the parent reads
        // there must be on disk.
        if (!stores.flushAll() || write(pipe, &level, sizeof level) != sizeof level) {
            // Leaves at once, without running the exit handlers that the forked child shares with
            // the test program.
            _exit(1);
        }
    }
}

// Whether the picture was written for one of the levels from `first` to `last`; none stands for 0.
bool picturedOneOf(const std::optional<std::string>& picture, int first, int last) {
    for (int level = first; level <= last; ++level) {
        // A missing picture fits only level 0, before anything was written. An empty one is
        // different: it fits level 3000, whose remainder is 0.
        if (picture ? picture->size() == static_cast<std::size_t>(level % kLongestPicture)
                    : level == 0) {
            return true;
        }
    }
    return false;
}

TEST_F(Storage, StoresKilledAtRandomMomentsLoadAndKeepAllThatWasFlushed) {
    constexpr int kKills = 200;
    constexpr int kLongestLife = 30000;
    std::mt19937 random(11);
    // The last level that the writers said was flushed, and the last found after a kill.
    int told = 0;
    int kept = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        std::array<int, 2> pipe{};
        ASSERT_EQ(::pipe(pipe.data()), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe[0]);
            unlockLevelsFrom(kept + 1, data.path(), pipe[1]);
        }
        // The parent must give up its own writing end, or the reading loop below would never see
        // the end of the pipe.
        close(pipe[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % kLongestLife));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself";
        // Runs until the pipe is empty and closed, leaving the last level told. If the writer died
        // before telling any, the value from earlier rounds stands.
        for (int level = 0; read(pipe[0], &level, sizeof level) == sizeof level;) {
            told = level;
        }
        close(pipe[0]);

        Stores stores = launch();
        const std::optional<int> unlocked = stores.open("levels").getInt("unlocked");
        const std::optional<std::string> picture = stores.open("pictures").getText("last");
        ASSERT_EQ(traced, "");
        ASSERT_THAT(unfinishedFiles(), testing::IsEmpty());
        // Nothing that was on the disk is lost; the level whose flush was cut short may have been
        // written, or not.
        const int floor = std::max(told, kept);
        // If 41 was told but 42 found, the next writer starts at 43. Killed early, it leaves 42,
        // which is why the floor takes the greater of told and kept.
        const int found = unlocked.value_or(0);
        ASSERT_TRUE(found == floor || found == floor + 1) << found << " after " << floor;
        // Each flush writes the levels first, so the picture may be behind them.
        ASSERT_TRUE(picturedOneOf(picture, told, found)) << "level " << found;
        kept = found;
    }
    // Guards against an empty success, since the checks above also pass when no writer ever gets
    // as far as a flush.
    EXPECT_GT(told, kKills / 2) << "the writers were mostly killed before they began";
}

TEST_F(Storage, EachDamagedStoreIsSetAsideAndReported) {
    // The first is JSON cut short; the second is valid JSON, but an array where a store needs an
    // object.
    for (const char* damaged : {"{\"coins\": 5", "[1]"}) {
        storeFiles.writeBytes("game.json", damaged);
        EXPECT_FALSE(savedCoins());
    }
    EXPECT_EQ(storeFiles.readBytes("game.json.damaged"), "{\"coins\": 5");
    EXPECT_EQ(storeFiles.readBytes("game.json.damaged-2"), "[1]");
    EXPECT_THAT(traced, HasSubstr("game.json is damaged"));
}

// Written back, a store nested far deeper than the game ever writes would run out of stack.
TEST_F(Storage, AStoreNestedPastTheLimitIsDamagedAndOneAtTheLimitIsKept) {
    // The store's own object is the first level.
    const auto store = [](int levels) {
        return R"({"coins": 5, "deep": )" + test::nestedArrays(levels - 1) + "}";
    };
    storeFiles.writeBytes("game.json", store(kDeepestJson));
    EXPECT_EQ(savedCoins(), 5);
    // Opens the deeply nested store and writes it back whole, so writing is tried at the limit as
    // well as reading.
    saveCoins(6);
    EXPECT_EQ(savedCoins(), 6);
    EXPECT_EQ(traced, "");

    for (const int levels : {kDeepestJson + 1, 50'000}) {
        storeFiles.writeBytes("game.json", store(levels));
        saveCoins(7);
        EXPECT_EQ(savedCoins(), 7);
    }
    EXPECT_EQ(storeFiles.readBytes("game.json.damaged"), store(kDeepestJson + 1));
    EXPECT_EQ(storeFiles.readBytes("game.json.damaged-2"), store(50'000));
    EXPECT_THAT(traced, HasSubstr("game.json is damaged"));
}

TEST_F(Storage, AFullDiskGivesOneMessageAndLosesNothing) {
    saveCoins(5);
    Stores stores = launch();
    stores.open("game").setInt("coins", 6);
    bool written = true;
    {
        const FileSizeLimit limit(8, SIG_IGN);
        // A failed flush returns false, so flushAll runs too. That makes two failed attempts, for
        // which one message is expected.
        written = stores.open("game").flush() || stores.flushAll();
    }
    EXPECT_FALSE(written);
    EXPECT_THAT(messages, ElementsAre(HasSubstr(data.path().string())));
    // Just game.json remains, so the failed writes left no partial file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(storeFiles.path()), {}), 1);
    EXPECT_EQ(savedCoins(), 5);

    // The same stores still hold 6 in memory, and with the limit lifted a later flush brings it to
    // disk.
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
        // Read while the game object still exists, so the value was saved by the call above and
        // not by the game's destruction.
        EXPECT_EQ(savedCoins(), ends ? 8 : 7);
    }
}

TEST_F(Storage, StringFilesCarryABigEndianCountOfBytes) {
    const Folder& folder = folders.documents;
    // The accented letter takes two bytes, giving 386 in all, or 0x0182. Counting characters would
    // give 385, and the other byte order would swap the two prefix bytes.
    const std::string text = std::string(384, 'a') + "é";
    ASSERT_TRUE(folder.writeString("a/b.str", text));
    EXPECT_EQ(folder.readBytes("a/b.str"), "\x01\x82" + text);

    EXPECT_FALSE(folder.writeString("a/b.str", std::string(Folder::kMaxStringBytes + 1, 'x')));
    EXPECT_EQ(folder.readString("a/b.str"), text);

    // The prefix promises 5 bytes but only 3 follow. The s suffix keeps the text from ending at
    // its leading zero byte.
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
    // Makes the folder "a" exist, so the name that climbs out through it passes a real folder on
    // its way.
    ASSERT_TRUE(folder.writeBytes("a/b", ""));
    for (const std::string& name :
         {"../secret"s, "a/../../secret"s, outside.string(), "..\0/x"s, ".."s, ""s}) {
        // The name with a zero byte matters because system calls stop reading there and would see
        // just "..".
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
