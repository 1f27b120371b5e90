#pragma once

namespace pawkeep {

class SymbolClasses;
struct Salon;

/// The pink salon of ten pets, run by "GameMain2".
const Salon& salon2();
void bindSalon2Symbols(SymbolClasses& classes);

} // namespace pawkeep
