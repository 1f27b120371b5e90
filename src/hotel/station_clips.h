#pragma once

namespace pawkeep {
class SymbolClasses;
}

namespace pawkeep::hotel {

/// The station's signal that its activity is over and the pet can be taken out.
inline constexpr const char* ACTION_END = "actionEnd";
/// The frame of a station's `mc` that ends its activity at once, as the end of its hold does.
inline constexpr int kActivityEnds = 2;

/// Binds the hold timers, the activities and the pictures of the pets inside stations.
void bindStationClips(SymbolClasses& classes);

} // namespace pawkeep::hotel
