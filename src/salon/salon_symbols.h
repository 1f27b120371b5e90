#pragma once

namespace pawkeep {

class SymbolClasses;
struct Salon;

/// Binds what both salons share: bars, buttons, boxes and scripted art.
void bindSalonKitSymbols(SymbolClasses& classes);

/// The names of a salon's own symbols.
struct SalonSymbols {
    const char* mainClip;
    const char* dressPanel;
};

/// Binds one salon's controller "GameMain<n>", main clip and kit panel.
void bindSalonSymbols(SymbolClasses& classes, const Salon& salon, const SalonSymbols& names);

} // namespace pawkeep
