#pragma once

namespace pawkeep {

class SymbolClasses;
struct Salon;

/// Binds what both salons share: bars, buttons, boxes and scripted art.
void bindSalonKitSymbols(SymbolClasses& classes);

/// Binds one salon's controller "GameMain<n>" and main clip.
void bindSalonSymbols(SymbolClasses& classes, const Salon& salon, const char* mainClip);

} // namespace pawkeep
