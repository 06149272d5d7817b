/*
 * Refreshes the whole catalogue by handing the pet to each group in turn.
 */
#include "pets/animations_names.hpp"

void AnimationsNames::UpdateNames(const Pet::AnimatedPet& _pet) {
    for (AnimationType* group : Groups())
        group->UpdateNames(_pet);
}

// UpdateNames reaches groups only through this list.
std::vector<AnimationType*> AnimationsNames::Groups() {
    return {&idle,   &walk,          &run,         &care, &talk,    &toys,    &sleep,
            &wakeUp, &happyEmotions, &sadEmotions, &dirt, &dressUp, &closeUp, &unskippable};
}
