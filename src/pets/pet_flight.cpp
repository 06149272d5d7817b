// The special horse's trick: a walk long enough takes it into the air. A grown horse crouches, springs up and flies
// the whole way at a run with a trail of stars, then lands; a foal flaps, hops and walks after all, as foals do.
#include "engine/core/object.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "framework/logging/log.hpp"
#include "pets/flying_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
constexpr const char* kTakeOffAdult = "adult00flyStart";
constexpr const char* kTakeOffChild = "child00flying1";
constexpr const char* kLanding = "adult00flyEnd";
}  // namespace

bool PetBehaviour::CanFly(glm::vec3 _target) const {
    if (!IsAdult() && HasNeed()) return false;
    return glm::distance(transform().position(), _target) >= GALAXY_CAT_FLY_MIN_DISTANCE;
}

float PetBehaviour::TakeOff(glm::vec3 _target) {
    Log::MessageFormat(LogArea::Movement, "[{0}] Perform flyStart | current state: {1}", name(),
                       StateName(currentState));
    if (IsAdult()) {
        isFlying = true;
        if (FlyingController* flying = FlyingController::instance()) flying->StartFlyingEffects();
    }
    // The touch areas ride with the body up in the air.
    for (auto& follower : collidersBoneFollowers)
        if (follower) follower->SetEnabled(true);
    SetRotationToLookAt(_target);
    const char* takeOff = IsAdult() ? kTakeOffAdult : kTakeOffChild;
    petAnimationsController->SetAnimation(takeOff, 0).PlaySound(false);
    return petAnimationsController->GetAnimationDuration(takeOff);
}

void PetBehaviour::Land() {
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(kLanding, 0).PlaySound(false).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->StopFlyingEffects();
        self->WalkTargetReached();
    });
}

void PetBehaviour::StopFlyingEffects() {
    if (breed != Breed::specialHorse) return;
    if (FlyingController* flying = FlyingController::instance()) flying->StopFlyingEffects();
}

}  // namespace Pet
