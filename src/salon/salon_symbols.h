#pragma once

namespace pawkeep {

class SymbolClasses;
struct Salon;

/// Binds what both salons share: bars, buttons, boxes, scripted art, and the grooming tools and
/// their effects.
void bindSalonKitSymbols(SymbolClasses& classes);

/// The names of a salon's own symbols.
struct SalonSymbols {
    const char* mainClip;
    const char* dressPanel;
};

/// Binds one salon's controller "GameMain<n>", main clip and kit panel.
void bindSalonSymbols(SymbolClasses& classes, const Salon& salon, const SalonSymbols& names);

} // namespace pawkeep
