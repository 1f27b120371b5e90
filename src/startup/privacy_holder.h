#pragma once

#include "runtime/display/movie_clip.h"

namespace pawkeep {
class SymbolClasses;
}

namespace pawkeep {

/// A clip of a screen's art that asks for the settings corner where it stands.
class PrivacyHolder : public MovieClip {
public:
    explicit PrivacyHolder(const ClipArt& art);
};

/// Binds start-up's classes to their symbols.
void bindStartupSymbols(SymbolClasses& classes);

} // namespace pawkeep
