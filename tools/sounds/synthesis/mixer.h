#pragma once

#include "synthesis/recipe.h"
#include "synthesis/samples.h"

namespace pawkeep::synthesis {

/// The finished sound at the recipe's loudness. What rings past the end of a loop comes round to
/// its start; any other sound ends in silence.
/// Throws `RecipeError` when the sound would be silent or would clip.
Samples render(const Recipe& recipe);

} // namespace pawkeep::synthesis
