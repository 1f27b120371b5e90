#pragma once

#include "synthesis/recipe.h"
#include "synthesis/samples.h"

namespace pawkeep::synthesis {

/// One layer sounding one note, from the note's start. Every source is brought to the same power
/// before its envelope, so that gains compare across tones, voices and noises.
Samples renderLayer(const Layer& layer, const Note& note, Dice& dice);

} // namespace pawkeep::synthesis
