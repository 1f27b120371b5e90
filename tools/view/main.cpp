/*
 * Runs the command-line viewer: `main` fills a `ViewOptions` from the arguments, and `view` picks
 * the task. Listing and checking need only the symbol library, while the window and the contact
 * sheet also need a runtime. Exceptions reach `main`, which prints them and exits with 1.
 */
#include "app/headless_game.h"
#include "app/options.h"
#include "app/settings.h"
#include "app/window_loop.h"
#include "contact_sheet.h"
#include "runtime/display/stage.h"
#include "runtime/symbols/symbol_library.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace pawkeep {
namespace {

struct ViewOptions {
    SheetRequest request;
    std::filesystem::path sheet;
    std::filesystem::path assets;
    /// The window's size in pixels.
    WindowSize size{Stage::kWidth, Stage::kHeight};
    /// A child that the pointer can pick up and move, as a game's tool.
    std::string drag;
    bool check = false;
    bool list = false;
};

// Binds the options by reference; parsing writes to them later, so `options` must still be alive
// then.
void describe(CLI::App& command, ViewOptions& options) {
    SheetRequest& request = options.request;
    command.add_option("SYMBOL", request.symbols, "The symbols to show");
    command.add_option("--sheet", options.sheet, "Write a contact sheet to this PNG file");
    // A vector option would otherwise take the words after it as well. With these limits,
    // "--frames 1,5 NAME" leaves NAME to the symbols.
    command.add_option("--frames", request.frames, "Only these frames, such as 1,5,9")
        ->delimiter(',')
        ->allow_extra_args(false);
    command.add_flag("--stage", request.onStage, "Show it as on the stage, from the top left");
    command.add_option("--after", request.after, "Let this many display frames pass first");
    command.add_option("--columns", request.columns, "Columns of the sheet");
    command.add_option("--width", request.width, "The sheet's greatest width")
        ->check(CLI::Range(64, 8192));
    // The callback runs during parsing; without the option, `size` keeps the dimensions of the
    // stage.
    command
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = windowSizeFrom(text); },
            "The window's size (1280x768)")
        ->type_name("WxH");
    command.add_option("--drag", options.drag, "Let the pointer pick up and move this child")
        ->type_name("NAME");
    command.add_option("--assets", options.assets, "Another asset folder");
    command.add_flag("--check", options.check, "Read all symbols and pictures, and report faults");
    command.add_flag("--list", options.list, "List the symbols");
}

/// Pressed, `tool` follows the pointer until it is let go, as the games' sponges and brushes do.
void letPointerDrag(DisplayObject& tool) {
    // The press is heard on the tool but the release on the stage, so that letting go elsewhere
    // also ends the drag. The handler holds `tool` by reference, so the tool must outlive its use.
    tool.addEventListener(MouseEvent::MOUSE_DOWN, &tool, [&tool] { tool.startDrag(); });
    runtime().stage().addEventListener(MouseEvent::MOUSE_UP, &tool,
                                       [] { DisplayObject::stopDrag(); });
}

// Shows only the first symbol and, if frames were named, stops it at the first of them. The
// sheet's layout settings and `after` play no part here.
void showInWindow(const ViewOptions& options) {
    const SheetRequest& request = options.request;
    keepMemoryReturnable();
    Window window(options.size);
    const Ref<MovieClip> clip = makeClip(request.symbols.front());
    if (!request.frames.empty()) {
        clip->gotoAndStop(request.frames.front());
    }
    if (!request.onStage) {
        // The origin of a symbol need not be the middle of its art. Subtracting the centre of the
        // bounds makes up for that: art from 0 to 100 is placed 50 left of the stage's centre.
        clip->setPosition(Point{Stage::kWidth, Stage::kHeight} * 0.5 -
                          clip->localBounds().center());
    }
    runtime().stage().addChild(clip);
    if (!options.drag.empty()) {
        letPointerDrag(clip->child(options.drag));
    }
    runInWindow(runtime(), window);
}

int view(const ViewOptions& options) {
    const std::filesystem::path assets =
        options.assets.empty() ? resourceFolder() / "assets" : options.assets;
    SymbolLibrary library(assets);
    // Answered before a symbol is demanded or a runtime is built. If both flags are given, `check`
    // wins.
    if (options.check || options.list) {
        const std::vector<std::string> lines = options.check ? library.check() : library.names();
        for (const std::string& line : lines) {
            std::cout << line << '\n';
        }
        // Faults found by `check` give exit status 1, so a script can react; a plain listing gives
        // 0.
        return options.check && !lines.empty() ? 1 : 0;
    }
    if (options.request.symbols.empty()) {
        throw std::runtime_error("name a symbol; see --help");
    }
    // The art alone: no class is bound, so nothing is played, fetched or stored.
    SilentAudio audio(SoundLibrary(resourceFolder() / "sounds"));
    CurlNetwork network({.offline = true});
    HeadlessSystem system({}, {});
    // Not named again, but the window and the sheet reach it through `runtime()`, so it must live
    // until they are done. The services declared above it are destroyed after it.
    const Runtime application({audio, network, system, {}, assets}, library, 1);
    if (options.sheet.empty()) {
        showInWindow(options);
    } else {
        writePng(contactSheet(options.request), options.sheet);
    }
    return 0;
}

} // namespace
} // namespace pawkeep

int main(int argc, char** argv) {
    try {
        CLI::App command(
            "Shows a symbol of Pawkeep's art playing, or writes its frames to a contact sheet.");
        pawkeep::ViewOptions options;
        pawkeep::describe(command, options);
        // This macro returns from `main` by itself after a help request or a parsing error, so
        // `view` sees only arguments that parsed.
        CLI11_PARSE(command, argc, argv);
        return pawkeep::view(options);
    } catch (const std::exception& error) {
        std::cerr << "pawkeep-view: " << error.what() << '\n';
        return 1;
    }
}
