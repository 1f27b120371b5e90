#pragma once

#include <string_view>
#include <vector>

namespace pawkeep {

class SymbolClasses;

/// Binds the caption clips: each writes one text in the player's language, in capitals, and some
/// open more games at a press.
void bindCaptionClips(SymbolClasses& classes);
/// The symbols of all caption clips.
std::vector<std::string_view> captionClipNames();

} // namespace pawkeep
