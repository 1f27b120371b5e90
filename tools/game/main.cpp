/*
 * Puts the desktop game together, from window, sound and network to the application, and runs it
 * in the window until the loop returns.
 */
#include "app/application.h"
#include "app/settings.h"
#include "app/window_loop.h"
#include "desktop/desktop_system.h"
#include "desktop/device_facts.h"
#include "desktop/sdl_audio.h"
#include "runtime/symbols/symbol_library.h"

namespace pawkeep {
namespace {

void play(const Options& options) {
    keepMemoryReturnable();
    Window window(options.size);
    DeviceFacts facts = desktopFacts(options.language);
    // The size comes from the window itself, not from the options, and is filled in before the
    // facts go to the system.
    facts.screenWidth = window.width();
    facts.screenHeight = window.height();
    DesktopSystem system(facts);
    const std::unique_ptr<Audio> audio = openAudio(SoundLibrary(resourceFolder() / "sounds"));
    CurlNetwork network(networkOptionsFor(options));

    const Device device{*audio, network, system, options.dataFolder, resourceFolder() / "assets"};
    SymbolLibrary library(device.assetFolder);
    // Declared last, so it is destroyed first, while the library, network, audio and window it
    // works with still exist.
    Application application(device, library, options);
    application.launch();
    runInWindow(application.runtime(), window);
}

} // namespace
} // namespace pawkeep

int main(int argc, char** argv) {
    return pawkeep::runWithOptions(argc, argv, "Pawkeep, a pet-care game for children.",
                                   pawkeep::play);
}
