/*
 * Filters taps on a map pet and passes those that get through to its MapPetBehaviour. Awake finds
 * that behaviour on the same object, and OnPointerClick checks busy state, camera and cooldown
 * before random draws choose the reaction.
 */
#include "map/pets/map_pet_click_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "framework/core/extension_methods.hpp"
#include "framework/logging/log.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "shell/camera/camera_movement_controller.hpp"

namespace {
// One tap in this many sends a grown pet into zoomies.
constexpr int kZoomiesOdds = 4;
constexpr const char* kSpecialIdle = "adult00idleSpecial";
}  // namespace

void MapPetClickController::Awake() {
    PickupObject::Awake();
    petMapBehaviour = object().GetComponent<MapPetBehaviour>();
}

bool MapPetClickController::PetIsBusy() const {
    return !petMapBehaviour || petMapBehaviour->IsBusy();
}

const std::vector<std::string>& MapPetClickController::SpeciesAnimations() const {
    switch (petType) {
        case PetTypeEnum::Horse:
            return horseAnimations;
        case PetTypeEnum::Bear:
            return bearAnimations;
        case PetTypeEnum::Cat:
            break;
    }
    return catAnimations;
}

void MapPetClickController::OnPointerClick(engine::PointerEventData&) {
    if (PetIsBusy() || CameraMovementController::cameraListening) return;
    float now = engine::Time::time();
    if (now < lastClickTime + clickCooldown) {
        Log::Message("Click cd for - " + object().name());
        return;
    }
    Log::Message(">>>>   [" + object().name() + "] was clicked!   <<<<");
    // The cooldown is stamped only for an accepted tap, so refused taps do not prolong it.
    lastClickTime = now;
    // A grown cat gets zoomies 1 time in 4, a species show 3/8 of the time (1/8 for each of its
    // three) and the breed's idle 3/8. A child skips the first draw, so it splits evenly between
    // the last two.
    if (petMapBehaviour->IsAdult() && engine::random::Range(0, kZoomiesOdds) == 0) {
        petMapBehaviour->SetToZoomies();
        return;
    }
    const std::vector<std::string>& shows = SpeciesAnimations();
    if (engine::random::Range(0, 2) == 1) {
        petMapBehaviour->SetToSpecificIdle(shows[std::size_t(engine::random::Range(0, int(shows.size())))]);
        return;
    }
    // The breed name completes the animation name: "tigerCat" gives "adult00idleSpecialTigerCat".
    petMapBehaviour->SetToSpecificIdle(kSpecialIdle +
                                       ExtensionMethods::ToUpperFirst(petMapBehaviour->GetBreedString()));
}
