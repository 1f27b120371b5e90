#include "app/options.h"

#include "desktop/xdg.h"
#include "runtime/web/url.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <sstream>

namespace pawkeep {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

} // namespace

WindowSize windowSizeFrom(const std::string& text) {
    WindowSize size;
    char sign = 0;
    std::istringstream stream(text);
    stream >> size.width >> sign >> size.height;
    if (!stream || !stream.eof() || sign != 'x' ||
        std::min(size.width, size.height) < kSmallestSide ||
        std::max(size.width, size.height) > kLargestSide) {
        throw CLI::ValidationError("--size",
                                   "expected a size such as 1280x768, with sides from 64 to 8192");
    }
    return size;
}

namespace {

std::string checkServer(const std::string& url) {
    return isAcceptableServerAddress(url) ? "" : "the address must be HTTPS, unless it is loopback";
}

void describe(CLI::App& command, Options& options) {
    command.add_option("--data-dir", options.dataFolder, "Where progress and settings are kept")
        ->type_name("DIR");
    command.add_option("--lang", options.language, "The device's language")->type_name("CODE");
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = windowSizeFrom(text); },
            "A window of that size in place of the full screen")
        ->type_name("WxH");
    command.add_option("--seed", options.seed, "Seed of the random source")->type_name("N");
    command.add_flag("--offline", options.offline, "The network is unreachable");
    command.add_flag("--no-ads", options.noAds, "The device does not support advertisements");
    command.add_option("--server", options.server, "Base address of all servers")
        ->type_name("URL")
        ->check(checkServer);
}

} // namespace

int runWithOptions(int argc, char** argv, const std::string& description,
                   void (*program)(const Options&)) {
    CLI::App command(description);
    try {
        Options options;
        describe(command, options);
        command.parse(argc, argv);
        if (options.dataFolder.empty()) {
            options.dataFolder = defaultDataFolder();
        }
        program(options);
        return 0;
    } catch (const CLI::ParseError& mistake) {
        return command.exit(mistake);
    } catch (const std::exception& error) {
        std::cerr << "pawkeep: " << error.what() << '\n';
        return 1;
    }
}

} // namespace pawkeep
