#pragma once

namespace pawkeep {

class SymbolClasses;
struct Salon;

/// The garden salon of eleven pets, run by "GameMain3".
const Salon& salon3();
void bindSalon3Symbols(SymbolClasses& classes);

} // namespace pawkeep
