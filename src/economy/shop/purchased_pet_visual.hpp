// The pet previews of the shop panel: an owned pet that has hatched shows itself in its current look; a pet that has
// not hatched shows its cradle.
#pragma once

#include "framework/core/mono_singleton.hpp"
#include "pets/breed.hpp"

#include <vector>

class AnimationsControllerUI;

class PurchasedPetVisual : public engine::Component {
public:
    engine::Ref<AnimationsControllerUI> pet;
    engine::Ref<engine::Object> cradle;
    Pet::Breed breed = Pet::Breed::tigerCat;
    bool isPremiumPet = false;

    void PrepareVisuals();
};

class PurchasedPetsVisualsController : public MonoSingleton<PurchasedPetsVisualsController> {
public:
    std::vector<engine::Ref<PurchasedPetVisual>> purchasedPetVisuals;

    void PrepareVisuals();
};
