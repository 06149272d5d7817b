/*
 * Answers the base controller's questions from the map pet's behaviour and passes the grown skin
 * to the duplicate. With no behaviour set, the pet counts as not grown, with age 0, and is told to
 * leave invisibility.
 */
#include "map/pets/invisibility_controller_map.hpp"

#include "shell/animation/animations_controller.hpp"

#include <algorithm>

bool InvisibilityControllerMap::IsAdult() const {
    return petBehaviour && petBehaviour->IsAdult();
}

bool InvisibilityControllerMap::ShouldExitInvisibilityForState() const {
    if (!petBehaviour) return true;
    MapPetBehaviour::MapPetAction action = petBehaviour->GetCurrentAction();
    return std::find(statesToRemoveInvisibility.begin(), statesToRemoveInvisibility.end(), action) !=
           statesToRemoveInvisibility.end();
}

float InvisibilityControllerMap::GetPetAgeAlpha() const {
    return petBehaviour ? petBehaviour->GetAgeAlpha() : 0.0f;
}

void InvisibilityControllerMap::SyncInvisibleSkeletonParams() {
    InvisibilityControllerBase::SyncInvisibleSkeletonParams();
    // The base sync above runs on each call; the flag keeps the skin change to a single time.
    if (!IsAdult() || changedSyncedSkeletonSkinToAdult) return;
    changedSyncedSkeletonSkinToAdult = true;
    if (animControlDuplicate) animControlDuplicate->SetSkin(ADULT_DUPLICATE_SKIN);
}
