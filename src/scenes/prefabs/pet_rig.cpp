/*
 * Picks a rig by case-sensitive search of the skin name, then lets that rig decide the starting
 * skin.
 */
#include "scenes/prefabs/pet_rig.hpp"

namespace scenes::prefabs {

std::string PetRigForSkin(const std::string& skin) {
    // "Horse" is tested first, so it wins over "Bear".
    if (skin.find("Horse") != std::string::npos) return "horse";
    if (skin.find("Bear") != std::string::npos) return "bear";
    return "cat";
}

std::string StartSkinOnRig(const std::string& chosenSkin, const std::string& catSkin) {
    return PetRigForSkin(chosenSkin) == "cat" ? catSkin : chosenSkin;
}

}  // namespace scenes::prefabs
