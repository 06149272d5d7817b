/*
 * Once the base Awake has run, builds a skin for each skeleton in both lists out of the pet's own
 * skin and the magician's outfit, and puts it on.
 */
#include "Scripts/MiniGames/FindCats/find_cats_pets_skin_controller.hpp"

#include "engine/skeleton/skeleton_data.hpp"

#include <memory>

void FindCatsPetsSkinController::Awake() {
    BasePetsSkinController::Awake();
    for (const auto& skeleton : skeletonAnimationList)
        if (skeleton) Combine(*skeleton);
    for (const auto& skeleton : skeletonGraphicList)
        if (skeleton) Combine(*skeleton);
}

// A skeleton that fails to initialise is left as it is. A skin its data lacks is skipped, and the
// other is still applied.
void FindCatsPetsSkinController::Combine(engine::SkeletonPlayer& skeleton) {
    if (!skeleton.Initialize(false)) return;
    auto combined = std::make_shared<engine::Skin>(COMBINED_SKIN);
    if (auto pet = skeleton.data().FindSkin(petSkin)) combined->AddSkin(*pet);
    if (auto outfit = skeleton.data().FindSkin(OUTFIT_SKIN)) combined->AddSkin(*outfit);
    skeleton.skeleton().SetSkin(combined);
    skeleton.skeleton().SetToSetupPose();
    skeleton.Advance(0.0f);
}
