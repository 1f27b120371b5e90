/*
 * Asks for a file to save to by running an outside dialog program and reading the path it prints.
 * The programs are tried in the desktop's order, each run to its end before the next. One that
 * can't start, fails or prints nothing hands over to the other, while a cancel ends the search at
 * once.
 */
#include "desktop/save_dialog.h"

#include <glib.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pawkeep {
namespace {

using Command = std::vector<std::string>;

constexpr int kPollMilliseconds = 50;
constexpr int kAccepted = 0;
constexpr int kCancelled = 1;
// Stands for a program that didn't start or was ended by a signal. It can't be mistaken for an
// exit status, as those are never negative.
constexpr int kBroken = -1;

struct DialogEnd {
    int exitStatus = kBroken;
    std::string output;
};

/// The desktop's own program comes first.
std::array<Command, 2> dialogCommands(const std::string& file) {
    std::array commands{Command{"zenity", "--file-selection", "--save", "--confirm-overwrite",
                                "--filename=" + file},
                        Command{"kdialog", "--getsavefilename", file}};
    const char* desktop = g_getenv("XDG_CURRENT_DESKTOP");
    // The variable may list several names with colons between them, so KDE is looked for anywhere
    // in it.
    if (desktop != nullptr && std::string_view(desktop).find("KDE") != std::string_view::npos) {
        std::ranges::reverse(commands);
    }
    return commands;
}

/// Nothing when the wait is given up before the end.
std::optional<std::string> readToEnd(int descriptor, const std::function<bool()>& keepWaiting) {
    std::string text;
    while (keepWaiting()) {
        pollfd readable{.fd = descriptor, .events = POLLIN};
        if (poll(&readable, 1, kPollMilliseconds) > 0) {
            std::array<char, PATH_MAX> buffer{};
            const ssize_t count = read(descriptor, buffer.data(), buffer.size());
            // Zero means that the program closed its end, normally by exiting. A failed read also
            // ends the text here.
            if (count <= 0) {
                return text;
            }
            text.append(buffer.data(), static_cast<std::size_t>(count));
        }
    }
    return std::nullopt;
}

// Takes the command by value, since the argument array points into its strings and needs them
// writable.
DialogEnd runDialog(Command command, const std::function<bool()>& keepWaiting) {
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);
    // Without G_SPAWN_DO_NOT_REAP_CHILD, GLib would reap the child itself, and waitpid couldn't
    // get its exit status.
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_DO_NOT_REAP_CHILD);
    GPid child = 0;
    int pipe = -1;
    if (g_spawn_async_with_pipes(nullptr, arguments.data(), nullptr, flags, nullptr, nullptr,
                                 &child, nullptr, &pipe, nullptr, nullptr) == FALSE) {
        return {};
    }
    const auto output = readToEnd(pipe, keepWaiting);
    close(pipe);
    if (!output) {
        kill(child, SIGTERM);
    }
    int status = 0;
    TEMP_FAILURE_RETRY(waitpid(child, &status, 0));
    // Giving up counts as a cancel, or the caller would go on to open the other program's dialog.
    if (!output) {
        return {kCancelled};
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : kBroken, *output};
}

} // namespace

std::optional<std::filesystem::path> askWhereToSave(const std::filesystem::path& suggestion,
                                                    const std::function<bool()>& keepWaiting) {
    for (const Command& command : dialogCommands(suggestion)) {
        DialogEnd end = runDialog(command, keepWaiting);
        if (end.output.ends_with('\n')) {
            end.output.pop_back();
        }
        if (end.exitStatus == kCancelled) {
            return std::nullopt;
        }
        if (end.exitStatus == kAccepted && !end.output.empty()) {
            return end.output;
        }
    }
    return suggestion;
}

} // namespace pawkeep
