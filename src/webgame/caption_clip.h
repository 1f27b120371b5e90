#pragma once

namespace pawkeep {

class SymbolClasses;

/// Binds the caption clips: each writes one text in the player's language, in capitals, and some
/// open more games at a press.
void bindCaptionClips(SymbolClasses& classes);

} // namespace pawkeep
