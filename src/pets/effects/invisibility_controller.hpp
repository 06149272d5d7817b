// The room's special bear's invisibility: the room pet answers whether it is an egg or grown, how far it has grown,
// and whether its state (sleep, a meal, a drink, the bath, a close-up, dress-up, a talk) asks it to be seen.
#pragma once

#include "pets/effects/invisibility_controller_base.hpp"
#include "pets/pet_state.hpp"

#include <array>

namespace Pet {
class PetBehaviour;
}

class InvisibilityController : public InvisibilityControllerBase {
public:
    static constexpr std::array<Pet::State, 7> statesToRemoveInvisibility = {
        Pet::State::Sleeping, Pet::State::Eating,  Pet::State::Drinking,           Pet::State::Bathing,
        Pet::State::Closeup,  Pet::State::DressUp, Pet::State::InteractingWithPets};

    engine::Ref<Pet::PetBehaviour> petBehaviour;

    bool IsBaby() const override;
    bool IsAdult() const override;
    bool ShouldExitInvisibilityForState() const override;
    float GetPetAgeAlpha() const override;
};
