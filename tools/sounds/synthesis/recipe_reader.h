#pragma once

#include "synthesis/recipe.h"

#include <filesystem>
#include <vector>

namespace pawkeep::synthesis {

/// The sounds of all the files. Instruments are shared among the files; a phrase is known from
/// where it stands to the end of its file. Throws `RecipeError` at the first fault.
std::vector<Recipe> readRecipes(const std::vector<std::filesystem::path>& files);

} // namespace pawkeep::synthesis
