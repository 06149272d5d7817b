// Which pet rig a skin belongs to, for scenes that show the chosen pet by its skin name alone (the mini-games).
#pragma once

#include <string>

namespace scenes::prefabs {

// "horse" or "bear" for those species' skins ("zebraHorseAdult", "brownBearChild"), "cat" for any other.
std::string PetRigForSkin(const std::string& skin);
// The look a scene starts that rig in before the chosen pet's own: the scene's cat on the cats' rig, the chosen
// pet itself on another species' rig, which has no cat's look.
std::string StartSkinOnRig(const std::string& chosenSkin, const std::string& catSkin);

}  // namespace scenes::prefabs
