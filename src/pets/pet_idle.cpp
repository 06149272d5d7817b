// A room pet's idle life: each idle frame it chooses between playing one of its idle animations, showing that it is
// sad, strolling to a random spot, coming forward for a close-up, and the idle actions its species offers (toys, a
// talk with another pet, a trick); and the random stroll itself.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "framework/logging/log.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_view.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>
#include <random>
#include <vector>

namespace Pet {
namespace {
// A sad pet strolls to a spot between these viewport fractions, into the visible part of the room.
constexpr glm::vec2 kSadStrollViewport{0.2f, 0.8f};
// The special cat teleports only while it stands between these viewport fractions.
constexpr glm::vec2 kTeleportViewport{0.03f, 0.97f};
// Clamp ranges shorter than this (squared) mean "the pet's own".
constexpr float kNoOverride = 1e-10f;
// Idle animations: idle2..idle6 for adults, idle2..idle5 for children (exclusive upper ends of the draw).
constexpr int kFirstDrawnIdle = 2;
constexpr int kAdultIdleEnd = 7;
constexpr int kChildIdleEnd = 6;
constexpr int kSpecialIdleChances = 3;

}  // namespace

void PetBehaviour::ChooseIdleAction() {
    if (currentState != State::Idling) {
        timeSinceLastIdleAnimation = 0;
        return;
    }
    if (HasMiniBall() && WantsToDropMiniBall()) {
        SetState(State::DropMiniBall);
        ExecuteState();
        return;
    }
    DisableInvisibilityIfNeeded();
    if (timeSinceLastIdleAnimation >= currentIdleAnimationWaitTime && currentFeeling != Feeling::Sad) {
        PlayIdleAnimation();
        return;
    }
    if (currentFeeling == Feeling::Sad && timeSinceLastSadIdleAnimation >= sadIdleAnimationCurrentWaitTime) {
        // A sad bear does not hide its sadness.
        DisableInvisibility();
        bool sleepy = currentNeed && currentNeed->GetNeedType() == State::Sleeping;
        engine::Ref<PetBehaviour> self(this);
        if (sleepy && IsAdult()) {
            petAnimationsController->SetAnimation(animNames.sadEmotions.sleepyCondition, 0)
                .SetOnComplete([self](engine::TrackEntry&) {
                    if (self) self->SetToIdleAnimation();
                });
        } else if (!sleepy) {
            canSetEmotion = false;
            petAnimationsController->SetEmptyAnimation(1, DEFAULT_MIX_DURATION);
            petAnimationsController->SetAnimation(animNames.sadEmotions.unhappyCondition, 0)
                .SetOnComplete([self](engine::TrackEntry&) {
                    if (!self) return;
                    self->SetToIdleAnimation();
                    self->canSetEmotion = true;
                    self->SetEmotion(false);
                });
        }
        timeSinceLastSadIdleAnimation = 0;
        sadIdleAnimationCurrentWaitTime = GetRandomRange(sadIdleAnimationFrequencyRange);
        return;
    }
    if (timeSinceLastWalking >= WALKING_COOLDOWN) StartWalkingSequence();
    if (timeSinceLastCloseUp >= CLOSE_UP_COOLDOWN) StartCloseUpSequence(false);
    if (timeSinceLastIdleAction >= IDLE_ACTION_COOLDOWN) {
        // A new order every draw, so that no idle action is favoured.
        std::vector<std::pair<State, std::function<bool()>*>> order;
        for (auto& [state, start] : idleActions)
            order.emplace_back(state, &start);
        std::shuffle(order.begin(), order.end(), std::minstd_rand(std::uint32_t(engine::random::Bits())));
        bool started = false;
        for (std::size_t i = 0; i < order.size() && !started; ++i) {
            if (!*order[i].second || !(*order[i].second)()) continue;
            started = true;
            Log::MessageFormat(LogArea::PetActions, "Action {0} was chosen for {1} at {2} index!",
                               StateName(order[i].first), BreedName(breed), int(i));
        }
        if (!started) {
            Log::Message("No actions were available, defaulting to walking!", LogArea::PetActions);
            RandomizeWalkTarget();
            timeSinceLastIdleAction = 0;
            timeSinceLastWalking = 0;
        }
    }
    float delta = engine::Time::delta();
    timeSinceLastIdleAnimation += delta;
    timeSinceLastIdleAction += delta;
    timeSinceLastWalking += delta;
    timeSinceLastCloseUp += delta;
    timeSinceLastInteractionWithPets += delta;
    timeSinceLastHappyEmotion += delta;
    timeSinceLastSadEmotion += delta;
}

void PetBehaviour::PlayIdleAnimation() {
    int draw = engine::random::Range(0, kSpecialIdleChances);
    int index = engine::random::Range(kFirstDrawnIdle, IsAdult() ? kAdultIdleEnd : kChildIdleEnd);
    std::string name;
    if (draw == 0 && IsAdult()) {
        if (breed == Breed::specialBear) {
            ExecuteInvisibilitySpecialIdle();
            name.clear();
        } else {
            name = animNames.idle.idleSpecial;
        }
    } else {
        name = animNames.idle.GetByIndex(index - 1);
    }
    if (!name.empty() && petAnimationsController->AnimationExists(name)) {
        engine::Ref<PetBehaviour> self(this);
        petAnimationsController->SetAnimation(name, 0).SetOnComplete([self](engine::TrackEntry&) {
            if (self && self->currentState == State::Idling) self->SetToIdleAnimation();
        });
    }
    currentIdleAnimationWaitTime = GetRandomRange(idleAnimationsFrequencyRange);
    timeSinceLastIdleAnimation = 0;
}

void PetBehaviour::ExecuteIdleSpecialAnimation() {
    PlayIdleAnimation();
}

void PetBehaviour::UpdateEyesTarget() {
    SetEyesTarget();
}

bool PetBehaviour::StartWalkingSequence() {
    if (currentFeeling == Feeling::Sad && SquaredCameraDistance(*this) <= MIN_DISTANCE_TO_CANCEL_CLOSE_UP) return false;
    RandomizeWalkTarget();
    timeSinceLastWalking = 0;
    return true;
}

void PetBehaviour::RandomizeWalkTarget(glm::vec2 _overrideClampX, glm::vec2 _overrideClampZ) {
    if (IsState({State::Sleeping, State::Hatching})) return;
    Log::MessageFormat(LogArea::Movement, "[{0}] Randomize walk target!", name());
    glm::vec2 rangeX = glm::dot(_overrideClampX, _overrideClampX) < kNoOverride ? xClampsWalk : _overrideClampX;
    glm::vec2 rangeZ = glm::dot(_overrideClampZ, _overrideClampZ) < kNoOverride ? zClampsWalk : _overrideClampZ;
    glm::vec3 target{GetRandomRange(rangeX), transform().position().y, GetRandomRange(rangeZ)};
    if (currentFeeling == Feeling::Sad) {
        canSetEmotion = true;
        target.x = ViewportX(*this, GetRandomRange(kSadStrollViewport));
    } else if (breed == Breed::specialCat) {
        float chance = engine::random::Value();
        float left = ViewportX(*this, kTeleportViewport.x);
        float right = ViewportX(*this, kTeleportViewport.y);
        float x = transform().position().x;
        float limit = IsAdult() ? CORGI_TELEPORT_CHANCE_ADULT : CORGI_TELEPORT_CHANCE_CHILD;
        if (chance <= limit && x > left && x < right) {
            PerformTeleportCoroutine(target.z);
            return;
        }
    }
    SetState(State::Walking);
    WalkToTarget(target, AGENT_RANDOMIZED_WALK_STOPPING_DISTANCE);
}

}  // namespace Pet
