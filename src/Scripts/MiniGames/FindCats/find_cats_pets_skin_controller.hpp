// Dresses the hidden-cat search's magician: the pet the player came with, in its own skin, wearing the magician's
// outfit over it.
#pragma once

#include "shell/skins/base_pets_skin_controller.hpp"

class FindCatsPetsSkinController : public BasePetsSkinController {
public:
    static constexpr const char* COMBINED_SKIN = "Magician";
    static constexpr const char* OUTFIT_SKIN = "MinigameOutfitMagician";

    void Awake() override;

private:
    void Combine(engine::SkeletonPlayer& skeleton);
};
