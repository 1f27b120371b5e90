/*
 * Reads the command line into an `Options`, runs the program with it and turns the outcome into an
 * exit status. Values are checked during the parse, by validators that answer with a complaint or
 * an empty string, so a bad one stops the run before the program starts. Help and usage mistakes,
 * like the program's own errors, arrive as exceptions and are sorted out in `runWithOptions`.
 */
#include "app/options.h"

#include "desktop/xdg.h"
#include "runtime/web/url.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace pawkeep {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;
/// The usual exit status of a command line that can't be used.
constexpr int kUsageError = 2;

// "1280x768" is read as 1280, 'x' and 768. Reaching the end of the text is required, so
// "1280x768px" is refused, and so is a number too large to read, which fails the stream.
std::optional<WindowSize> readWindowSize(const std::string& text) {
    WindowSize size;
    char sign = 0;
    std::istringstream stream(text);
    stream >> size.width >> sign >> size.height;
    if (!stream || !stream.eof() || sign != 'x' ||
        std::min(size.width, size.height) < kSmallestSide ||
        std::max(size.width, size.height) > kLargestSide) {
        return std::nullopt;
    }
    return size;
}

// The limits are written out in the text, so it must change along with `kSmallestSide` and
// `kLargestSide`.
constexpr const char* kSizeRule = "expected a size such as 1280x768, with sides from 64 to 8192";

// Each check answers why the value can't be used, or nothing. CLI11 puts the option's name before
// the answer, and nothing runs.

const CLI::Validator
    kNotEmpty([](const std::string& value) { return value.empty() ? "the value is empty" : ""; },
              "");

const CLI::Validator kFolder(
    [](const std::string& value) {
        // With an error code neither call throws. A folder that does not exist yet passes, and so
        // does a path that can't be examined, since `exists` then gives false.
        std::error_code ignored;
        const std::filesystem::path folder(value);
        return std::filesystem::exists(folder, ignored) &&
                       !std::filesystem::is_directory(folder, ignored)
                   ? value + " is a file, not a folder"
                   : "";
    },
    "");

const CLI::Validator
    kWindowSize([](const std::string& value) { return readWindowSize(value) ? "" : kSizeRule; },
                "");

// The same reading as the option's own, so that every seed accepted before still is.
const CLI::Validator kSeed(
    [](const std::string& value) {
        std::uint64_t seed = 0;
        return CLI::detail::lexical_cast(value, seed) ? "" : "expected a whole number, such as 42";
    },
    "");

const CLI::Validator kServer(
    [](const std::string& url) {
        return isAcceptableServerAddress(url) ? ""
                                              : "the address must be HTTPS, unless it is loopback";
    },
    "");

// The options are bound by reference and written during the parse, so `options` must outlive it.
// An option that is not given leaves its field as it was.
void describe(CLI::App& command, Options& options) {
    command.add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")
        ->type_name("DIR")
        ->check(kNotEmpty)
        ->check(kFolder);
    command.add_option("--lang", options.language, "The device's language")
        ->type_name("CODE")
        ->check(kNotEmpty);
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = windowSizeFrom(text); },
            "A window of that size in place of the full screen")
        ->type_name("WxH")
        ->check(kWindowSize);
    command.add_option("--seed", options.seed, "Seed of the random source")
        ->type_name("N")
        ->check(kSeed);
    command.add_flag("--offline", options.offline, "The network is unreachable");
    command.add_flag("--no-ads", options.noAds, "The device does not support advertisements");
    command.add_option("--server", options.server, "Base address of all servers")
        ->type_name("URL")
        ->check(kNotEmpty)
        ->check(kServer);
}

} // namespace

WindowSize windowSizeFrom(const std::string& text) {
    const std::optional<WindowSize> size = readWindowSize(text);
    if (!size) {
        // This is a kind of ParseError, so `runWithOptions` treats it as a usage mistake.
        throw CLI::ValidationError("--size", kSizeRule);
    }
    return *size;
}

int runWithOptions(int argc, char** argv, const std::string& description,
                   void (*program)(const Options&)) {
    CLI::App command(description);
    const std::string name = std::filesystem::path(argc > 0 ? argv[0] : "pawkeep").filename();
    // One line, and no advice to ask for help beside it.
    command.failure_message([name](const CLI::App*, const CLI::Error& mistake) {
        return name + ": " + mistake.what() + '\n';
    });
    try {
        Options options;
        describe(command, options);
        command.parse(argc, argv);
        // `--data-dir` refuses an empty value, so an empty folder here means that it was not
        // given.
        if (options.dataFolder.empty()) {
            options.dataFolder = defaultDataFolder();
        }
        program(options);
        return 0;
    } catch (const CLI::ParseError& mistake) {
        // A call for help arrives here too and exits with 0; CLI11's other codes all become 2.
        // This handler must come before the one for std::exception, from which ParseError derives.
        return command.exit(mistake) == 0 ? 0 : kUsageError;
    } catch (const std::exception& error) {
        std::cerr << name << ": " << error.what() << '\n';
        return 1;
    }
}

} // namespace pawkeep
