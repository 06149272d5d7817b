// Plays a recipe's layers into one mono clip, with the small room's echo added last.
#pragma once

#include "bake/steps/recipe.hpp"
#include "bake/steps/sound.hpp"

namespace bake {

// The clip ends when the last layer's release and the echo have died away.
Sound PlayRecipe(const Recipe& recipe);

}  // namespace bake
