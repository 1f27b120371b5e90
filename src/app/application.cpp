#include "app/application.h"

#include "app/settings.h"
#include "app/wiring.h"
#include "runtime/display/movie_clip.h"
#include "runtime/display/stage.h"
#include "runtime/symbols/symbol_library.h"

#include <random>

namespace pawkeep {

Application::Application(const Device& device, SymbolLibrary& library, const Options& options)
    : runtime_(device, library, options.seed ? *options.seed : std::random_device()()) {
    bindSymbols(runtime_.classes());
    installSettings(options);
    installStandins(runtime_, options);
}

void Application::installSettings(const Options& options) {
    BuildSettings& settings = runtime_.services().obtain<BuildSettings>() = settingsFor(options);
    std::vector<std::string*> unset = serverAddresses(settings);
    std::erase_if(unset, [](const std::string* address) { return !address->empty(); });
    if (!unset.empty()) {
        addRoutes(server_, runtime_.assetFolder());
        server_.start();
    }
    // The pointers lead into the runtime's own settings, because `settings` is a reference to that
    // service, so later readers find the filled-in addresses.
    for (std::string* address : unset) {
        *address = server_.baseUrl();
    }
}

void Application::launch() {
    // The loading screen's pictures are measured together rather than as each is placed.
    runtime_.library().measureFirstFrame("Main");
    const Ref<MovieClip> root = makeClip("Main");
    root->setName("root");
    runtime_.stage().addChild(root);
}

} // namespace pawkeep
