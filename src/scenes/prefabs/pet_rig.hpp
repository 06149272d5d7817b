// Which pet rig a skin belongs to, for scenes that show the chosen pet by its skin name alone (the mini-games).
#pragma once

#include <string>

namespace scenes::prefabs {

// "horse" or "bear" for those species' skins ("zebraHorseAdult", "brownBearChild"), "cat" for any other.
std::string PetRigForSkin(const std::string& skin);

}  // namespace scenes::prefabs
