#include "desktop/desktop_system.h"

#include "desktop/save_dialog.h"
#include "desktop/saving.h"
#include "runtime/trace.h"
#include "runtime/web/url.h"

#include <SDL.h>

namespace pawkeep {
namespace {

/// Answers the window manager, which otherwise offers to kill a game that waits for a dialog.
/// False once the game is asked to quit.
bool keepWindowAlive() {
    SDL_PumpEvents();
    // Impatient taps on the waiting game must not be played back afterwards.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN);
    SDL_FlushEvent(SDL_FINGERDOWN);
    return SDL_HasEvent(SDL_QUIT) == SDL_FALSE;
}

} // namespace

DesktopSystem::DesktopSystem(DeviceFacts facts, std::filesystem::path picturesFolder)
    : facts_(std::move(facts)), picturesFolder_(std::move(picturesFolder)) {}

std::chrono::system_clock::time_point DesktopSystem::now() const {
    return std::chrono::system_clock::now();
}

bool DesktopSystem::openLink(const std::string& url) {
    // SDL starts xdg-open with the address as its one argument; no command line is put together.
    return isOpenableLink(url) && SDL_OpenURL(url.c_str()) == 0;
}

SaveResult DesktopSystem::saveFile(const std::string& suggestedName, std::string_view bytes) {
    const auto file = askWhereToSave(freeName(picturesFolder_, suggestedName), keepWindowAlive);
    return file ? saveAs(*file, bytes) : SaveResult{SaveResult::Outcome::cancelled};
}

void DesktopSystem::showMessage(const std::string& text) {
    trace(text);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, "Pawkeep", text.c_str(),
                             SDL_GetKeyboardFocus());
}

} // namespace pawkeep
