#include "scenes/prefabs/pet_rig.hpp"

namespace scenes::prefabs {

std::string PetRigForSkin(const std::string& skin) {
    if (skin.find("Horse") != std::string::npos) return "horse";
    if (skin.find("Bear") != std::string::npos) return "bear";
    return "cat";
}

}  // namespace scenes::prefabs
