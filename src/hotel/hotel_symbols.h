#pragma once

namespace pawkeep {
class SymbolClasses;
}

namespace pawkeep::hotel {

/// Binds the classes of the pet hotel's clips.
void bindHotelSymbols(SymbolClasses& classes);

} // namespace pawkeep::hotel
