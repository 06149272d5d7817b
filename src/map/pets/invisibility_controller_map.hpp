// The map's special bear's invisibility: the map pet is never an egg, is grown when its room said so, is seen again
// when it meets another pet, and gives the see-through duplicate the grown bear's skin the first time it is grown
// while invisible.
#pragma once

#include "map/pets/map_pet_behaviour.hpp"
#include "pets/effects/invisibility_controller_base.hpp"

#include <array>

class InvisibilityControllerMap : public InvisibilityControllerBase {
public:
    static constexpr const char* ADULT_DUPLICATE_SKIN = "glitterBunnyAdult";
    static constexpr std::array<MapPetBehaviour::MapPetAction, 1> statesToRemoveInvisibility = {
        MapPetBehaviour::MapPetAction::InteractWithPets};

    engine::Ref<MapPetBehaviour> petBehaviour;
    bool changedSyncedSkeletonSkinToAdult = false;

    bool IsBaby() const override { return false; }
    bool IsAdult() const override;
    bool ShouldExitInvisibilityForState() const override;
    float GetPetAgeAlpha() const override;
    void SyncInvisibleSkeletonParams() override;
};
