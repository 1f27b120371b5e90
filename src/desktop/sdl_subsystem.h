#pragma once

#include <SDL.h>

namespace pawkeep {

/// Keeps a part of SDL running for as long as it lives. The last one to end shuts SDL down.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 part) : part_(part), running_(SDL_InitSubSystem(part) == 0) {}
    ~SdlSubsystem() {
        if (running_) {
            SDL_QuitSubSystem(part_);
        }
        if (SDL_WasInit(SDL_INIT_AUDIO | SDL_INIT_VIDEO) == 0) {
            SDL_Quit();
        }
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    /// When false, SDL_GetError says why.
    bool running() const { return running_; }

private:
    Uint32 part_;
    bool running_;
};

} // namespace pawkeep
