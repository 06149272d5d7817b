/*
 * Chooses between cradle and pet for each shop preview from the saved hatch and adult
 * confirmations and the shop's ownership answer. The controller refreshes its previews together.
 */
#include "economy/shop/purchased_pet_visual.hpp"

#include "economy/shop/shop_controller.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/age_look.hpp"
#include "shell/animation/animations_controller_ui.hpp"

#include <fmt/format.h>

void PurchasedPetVisual::PrepareVisuals() {
    std::string breedName(Pet::BreedName(breed));
    bool hatched = SavedStats::GetStat(breedName + "_hatch_confirmed", 0) == 1;
    bool adult = SavedStats::GetStat(breedName + "_adult_transition_confirmed", 0) == 1;
    ShopController* shop = ShopController::instance();
    // With no shop present the pet counts as not owned and stays hidden.
    bool owned = shop ? shop->IsPetBought(breed) : false;
    if (cradle) cradle->SetActive(!isPremiumPet && !hatched);
    if (!pet) return;
    // A premium pet needs only to be owned; another pet must also have its hatching confirmed.
    pet->object().SetActive(owned && (isPremiumPet || hatched));
    if (!pet->InitializeSkeleton()) return;
    pet->GetSkeletonGraphic()->Initialize(true);
    // The adult skin and animation go on after the skeleton is initialized; a younger pet keeps
    // the look that Initialize gave it.
    if (!adult) return;
    pet->SetSkin(fmt::format("{0}Adult", breedName));
    pet->SetToSetupPose();
    // Grown, the pet has put its diaper and pacifier away.
    pet->SetAnimation(Pet::age_look::kGrownAnimation, Pet::age_look::kGrownTrack).SetLoop();
}

void PurchasedPetsVisualsController::PrepareVisuals() {
    for (engine::Ref<PurchasedPetVisual>& visual : purchasedPetVisuals)
        if (visual) visual->PrepareVisuals();
}
