#include "runtime/callback.h"
#include "runtime/storage/atomic_file.h"
#include "support/journeys.h"

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <map>

#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

namespace pawkeep::test {
namespace {

namespace fs = std::filesystem;

/// Every file below the folder, by its relative name, with its bytes.
std::map<std::string, std::string> filesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[fs::relative(entry.path(), folder).string()] =
                readFile(entry.path()).value_or("(unreadable)");
        }
    }
    return files;
}

void setWritable(const fs::path& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    const auto permissions =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(folder, permissions, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry.path(), permissions, change);
    }
}

// The folder's own permissions do not bind an administrator, so one plays as nobody.
void becomeNobodyIfAdministrator() {
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        const uid_t user = nobody != nullptr ? nobody->pw_uid : kNobody;
        const gid_t group = nobody != nullptr ? nobody->pw_gid : kNobody;
        if (setgroups(0, nullptr) != 0 || setgid(group) != 0 || setuid(user) != 0) {
            std::cerr << "can't play as nobody\n";
            _exit(2);
        }
    }
}

enum class Trouble { readOnly, full };

void bringTrouble(Trouble trouble, const fs::path& data) {
    if (trouble == Trouble::readOnly) {
        setWritable(data, false);
        becomeNobodyIfAdministrator();
    } else {
        // No file of this process may grow, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit nothing{0, RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
}

// The test's own report goes to a file, which must be able to grow again.
void endFullDisk() {
    const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
    setrlimit(RLIMIT_FSIZE, &unlimited);
}

/// Plays the menu, the picker, the start page, a salon and a loss of focus. Gives what went wrong,
/// if anything.
std::string playOn(const fs::path& data) {
    std::string problems;
    try {
        TestGame game({.dataFolder = data});
        game.log.expectUncaughtErrors();
        launchToStartPage(game);
        playToMenu(game);
        tapToScreen(game, "level_mc1", "levelpage");
        tapToScreen(game, "back_btn", "mainlevelpage");
        tapToScreen(game, "home_btn", "startpage");
        playToMenu(game);
        pickTile(game, 5);
        game.wait(3000);
        game.runtime().deactivate();
        game.runtime().activate();
        game.wait(1000);
        game.runtime().exit();
        const std::vector<std::string>& messages = game.system().messages();
        if (messages.size() != 1 || messages[0].find(data.string()) == std::string::npos) {
            problems += "expected one message that names the folder, got:\n";
            for (const std::string& message : messages) {
                problems += message + "\n";
            }
        }
        if (game.log.count(kUncaughtErrorPrefix) > 0) {
            problems += "an error escaped a handler\n";
        }
    } catch (const std::exception& error) {
        problems += std::string("the game stopped: ") + error.what() + "\n";
    }
    return problems;
}

class UnwritableData : public testing::TestWithParam<Trouble> {};

// A first run leaves progress; a second, on a folder that takes no writes, plays on with one
// message; the progress of the first is still there afterwards.
TEST_P(UnwritableData, GivesOneMessageAndAGameThatPlaysOnAndLosesNothing) {
    TemporaryFolder data;
    {
        TestGame first({.dataFolder = data.path()});
        launchToStartPage(first);
        playToMenu(first);
        tapToScreen(first, "home_btn", "startpage");
    }
    const auto progress = filesIn(data.path());
    ASSERT_FALSE(progress.empty());

    const auto secondRun = [&] {
        bringTrouble(GetParam(), data.path());
        const std::string problems = playOn(data.path());
        endFullDisk();
        std::cerr << problems;
        _exit(problems.empty() ? 0 : 1);
    };
    EXPECT_EXIT(secondRun(), testing::ExitedWithCode(0), "");
    setWritable(data.path(), true);
    EXPECT_EQ(filesIn(data.path()), progress);
}

INSTANTIATE_TEST_SUITE_P(Whole, UnwritableData, testing::Values(Trouble::readOnly, Trouble::full),
                         [](const auto& info) {
                             return info.param == Trouble::readOnly ? "ReadOnly" : "Full";
                         });

} // namespace
} // namespace pawkeep::test
