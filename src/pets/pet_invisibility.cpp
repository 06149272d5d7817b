// The special bear's trick: now and then, with nothing it needs, it crouches, springs and fades to a shimmer for a
// while; the animation's events switch the invisibility on and off, so the change lands where the animation shows it.
// A cub tries, sparkles and fails, and shakes its head. The invisibility itself lives in the scene's controller.
#include "engine/core/object.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/effects/invisibility_controller_base.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
constexpr const char* kTurnInvisible = "adult00invisibility";
constexpr const char* kUnseenJoy = "adult00idleSpecialBlackBunny";
constexpr const char* kFailedTrick = "adult00idleSpecialGlitterBunny";
constexpr const char* kRefusal = "child00refuseAction";
constexpr const char* kInvisibilityOn = "invisibilityOn";
constexpr const char* kInvisibilityOff = "invisibilityOff";
constexpr int kEmotionTrack = 2;
}  // namespace

// Only switches the state and restarts the idle action cooldown; the animation belongs to
// ExecuteInvisibilityTransition. A false return leaves both untouched. A scene without a
// controller does not stop the trick from starting.
bool PetBehaviour::StartInvisibilityTransition() {
    InvisibilityControllerBase* invisibility = InvisibilityControllerBase::instance();
    if ((invisibility && invisibility->IsInvisible()) || HasActiveNeed()) return false;
    SetState(State::InvisibilityTransition);
    timeSinceLastIdleAction = 0;
    return true;
}

void PetBehaviour::ExecuteInvisibilityTransition() {
    // A pet of another breed that ends up in this state is sent straight back to idling, so it
    // cannot get stuck here.
    if (breed != Breed::specialBear) {
        SetState(State::Idling);
        ExecuteState();
        return;
    }
    StopWalking(true);
    petAnimationsController->SetEmptyAnimation(kEmotionTrack, DEFAULT_MIX_DURATION);
    // Connected before the animation starts, so that an event early in it is not missed.
    ListenToInvisibilityEvents(true);
    InvisibilityControllerBase* invisibility = InvisibilityControllerBase::instance();
    engine::Ref<PetBehaviour> self(this);
    // Taken once and captured by value, so the follow-up animation matches the first one even if
    // the pet's age changes in between.
    const bool succeeds = IsAdult();
    if (invisibility) {
        if (succeeds)
            invisibility->SpawnInvisibilityParticles();
        else
            invisibility->SpawnInvisibilityFailedParticles();
    }
    petAnimationsController->SetAnimation(succeeds ? kTurnInvisible : kFailedTrick, 0)
        .PlaySound(false)
        .SetOnComplete([self, succeeds](engine::TrackEntry&) {
            if (!self) return;
            // The follow-up animation plays unheard: its events no longer reach the controller.
            self->ListenToInvisibilityEvents(false);
            self->petAnimationsController->SetAnimation(succeeds ? kUnseenJoy : kRefusal, 0)
                .SetOnComplete([self](engine::TrackEntry&) {
                    // The stroll is what leads out of the transition state. If something else has
                    // changed the state meanwhile, that newer state is left alone.
                    if (self && self->currentState == State::InvisibilityTransition) self->RandomizeWalkTarget();
                });
        });
}

// PlayIdleAnimation comes here for a grown special bear when its draw is 0. Unlike the transition,
// this keeps the state at Idling and plays the failed trick whatever the age.
void PetBehaviour::ExecuteInvisibilitySpecialIdle() {
    if (breed != Breed::specialBear) {
        SetToIdleAnimation();
        return;
    }
    StopWalking(true);
    petAnimationsController->SetEmptyAnimation(kEmotionTrack, DEFAULT_MIX_DURATION);
    ListenToInvisibilityEvents(true);
    if (InvisibilityControllerBase* invisibility = InvisibilityControllerBase::instance())
        invisibility->SpawnInvisibilityFailedParticles();
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(kFailedTrick, 0).PlaySound(false).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->ListenToInvisibilityEvents(false);
        // Strolls off only if the pet is still idling, so an action begun during the animation is
        // not overridden.
        if (self->currentState == State::Idling) self->RandomizeWalkTarget();
    });
}

// Events with other names pass without effect, since the skeleton's event signal is not limited to
// this trick.
void PetBehaviour::HandleInvisibilityEvents(engine::TrackEntry&, const engine::Event& _event) {
    InvisibilityControllerBase* invisibility = InvisibilityControllerBase::instance();
    if (!invisibility) return;
    if (_event.name == kInvisibilityOn)
        invisibility->EnableInvisibility();
    else if (_event.name == kInvisibilityOff)
        invisibility->DisableInvisibility();
}

// Runs from the idle frame and leaves the decision to the controller, whereas DisableInvisibility
// ends the effect at once.
void PetBehaviour::DisableInvisibilityIfNeeded() {
    if (breed != Breed::specialBear) return;
    if (InvisibilityControllerBase* invisibility = InvisibilityControllerBase::instance())
        invisibility->DisableInvisibilityIfNeeded();
}

void PetBehaviour::DisableInvisibility() {
    if (breed != Breed::specialBear) return;
    InvisibilityControllerBase* invisibility = InvisibilityControllerBase::instance();
    if (invisibility && invisibility->IsInvisible()) invisibility->DisableInvisibility();
}

// Keeps at most one connection: the old one is dropped first even when listening again, so calling
// this twice with true does not handle each event twice.
void PetBehaviour::ListenToInvisibilityEvents(bool _listen) {
    engine::SkeletonAnimation* skeleton =
        petAnimationsController ? petAnimationsController->GetSkeletonAnimation() : nullptr;
    if (!skeleton) return;
    if (invisibilityEvents_) skeleton->state().event.Disconnect(invisibilityEvents_);
    invisibilityEvents_ = {};
    if (!_listen) return;
    // The handler holds a Ref and tests it, because an event may arrive after the pet is gone.
    engine::Ref<PetBehaviour> self(this);
    invisibilityEvents_ =
        skeleton->state().event.Connect(self, [self](engine::TrackEntry& entry, const engine::Event& event) {
            if (self) self->HandleInvisibilityEvents(entry, event);
        });
}

}  // namespace Pet
