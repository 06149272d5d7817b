// The drink and the meal at the bowls: the bowl and the pet play their three steps together while the need fills,
// and afterwards the bowl is tappable again and the pet steps aside.
#include "pets/pet_behaviour.hpp"

#include "engine/core/object.hpp"
#include "engine/physics3d/collider.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {

namespace {

constexpr float kBowlSpotZOffset = 0.1f;

// Animation names for one bowl's three steps. They point at string literals, so a copy held by a
// callback stays valid after the call returns.
struct BowlSteps {
    const char* bowlFirst;
    const char* bowlSecond;
    const char* bowlThird;
};

constexpr BowlSteps kFoodBowl{"foodBowlFirst", "foodBowlSecond", "foodBowlThird"};
constexpr BowlSteps kWaterBowl{"waterBowlFirst", "waterBowlSecond", "waterBowlThird"};

}  // namespace

// The pet's animations drive the chain: each completion starts the next step for both, so bowl and
// pet change step together even if their clips differ in length.
void PetBehaviour::PerformBowlSequence(bool _food) {
    engine::Ref<AnimationsController> bowl = _food ? foodContainerAnimation : waterContainerAnimation;
    engine::Ref<engine::BoxCollider> tap = _food ? foodClickCollider : waterClickCollider;
    const BowlSteps& steps = _food ? kFoodBowl : kWaterBowl;
    const CareActivityAnimations& care = animNames.care;
    // Copied into strings because the callbacks below capture them by value and run after this
    // call has returned.
    const std::string first = _food ? care.eatFirst : care.drinkFirst;
    const std::string second = _food ? care.eatSecond : care.drinkSecond;
    const std::string third = _food ? care.eatThird : care.drinkThird;
    if (tap) tap->SetEnabled(false);
    if (bowl) bowl->EnableAudioSources();
    DisableObstacle();
    // A bear keeps its own parent and sorting group; other species are attached to the bowl's
    // object.
    if (GetSpecies() != Species::bear && bowl) {
        DisableSortingGroup();
        SetParent(bowl->object());
    }
    if (bowl) bowl->SetAnimation(steps.bowlFirst, 0);
    // Without a pet controller nothing advances the chain, so the bowl gets only its first step.
    if (!petAnimationsController) return;
    engine::Ref<PetBehaviour> self(this);
    // Remembered so that a completion arriving after the pet has moved to another state stops the
    // chain instead of overwriting the new animation.
    const State state = currentState;
    petAnimationsController->SetAnimation(first, 0).SetOnComplete([self, bowl, steps, second, third, state](auto&) {
        if (!self || self->currentState != state) return;
        if (bowl) bowl->SetAnimation(steps.bowlSecond, 0);
        self->petAnimationsController->SetAnimation(second, 0).SetOnComplete([self, bowl, steps, third, state](auto&) {
            if (!self || self->currentState != state) return;
            if (bowl)
                bowl->SetAnimation(steps.bowlThird, 0).SetOnComplete([bowl](auto&) {
                    // The bowl plays its third step once and then idles, while the pet's third
                    // step keeps looping.
                    if (bowl) bowl->SetAnimation("idle", 0).SetLoop(true);
                });
            // The last step goes on until the need is full.
            self->petAnimationsController->SetAnimation(third, 0).SetLoop(true);
        });
    });
}

void PetBehaviour::FinishBowlSequence(bool _food) {
    engine::Ref<AnimationsController> bowl = _food ? foodContainerAnimation : waterContainerAnimation;
    engine::Ref<engine::BoxCollider> tap = _food ? foodClickCollider : waterClickCollider;
    if (tap) tap->SetEnabled(true);
    if (bowl) {
        // Set whichever step the bowl had reached, since the need may fill before the third.
        bowl->SetAnimation("idle", 0).SetLoop(true);
        bowl->DisableAudioSources();
    }
    engine::Ref<PetBehaviour> self(this);
    FindAvailablePositionAfterSequence(0.0f, 0.0f, kBowlSpotZOffset, true, [self] {
        if (!self) return;
        // Waits for the callback, as PerformBowlSequence turned the obstacle off for the time at
        // the bowl.
        self->SetToObstacle();
        self->SetToIdleAnimation();
    });
}

}  // namespace Pet
