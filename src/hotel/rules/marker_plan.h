#pragma once

#include "hotel/rules/grid.h"

#include <string>
#include <vector>

namespace pawkeep::hotel {

/// What the sitter's arrival at a marker means.
enum class MarkerType { supply = 1, device, door, pen, trash };

/// What one walk marker serves, and from where.
struct MarkerPlan {
    std::string marker; ///< instance name of the marker
    MarkerType type;
    std::string serves; ///< instance name of the station or pen
    Cell cell;          ///< where the sitter stands
    int index;          ///< the food or need that the station serves
    std::string bubble; ///< pens only: instance name of the need bubble
};

/// The hotel's 28 markers, "tip0" to "tip27".
std::vector<MarkerPlan> markerPlans();

} // namespace pawkeep::hotel
