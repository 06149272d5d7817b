// Picking a room pet up, carrying it and putting it down: the pick-up that leaves the floor, the frame-by-frame care
// while it is held, and the placement that snaps it onto an object that offered itself or settles it on the floor,
// where idle pets standing right beside it step aside.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"

#include <cmath>

namespace Pet {
namespace {
// Dragging this long counts for the tutorial's dragging step.
constexpr float kDraggingLearnedAfter = 0.5f;
// Idle pets this near in x, on the same depth line, step aside for a pet put down beside them.
constexpr float kNeighbourX = 3.0f;
constexpr float kSameDepth = 0.001f;
constexpr float kStepAsideX = 1.2f;
constexpr glm::vec2 kStepAsideZ{1.0f, 2.6f};
constexpr float kStepAsideAcceleration = 400.0f;
// A pet woken from its sleep walks off to the room's left part instead of pushing its neighbour.
constexpr glm::vec2 kAfterSleepX{-18.0f, -13.0f};
constexpr glm::vec2 kAfterSleepZ{2.5f, 3.2f};
}  // namespace

void PetBehaviour::OnPetPickUp(bool _isAgentStopped) {
    if (agent->enabled()) agent->isStopped = _isAgentStopped;
    ResetAgent();
    DisableAgent();
    DisableObstacle();
    // A pet taken on its way to a close-up gives its spot up, or no later close-up could start in this room.
    if (takenCloseUpPositions.contains(name())) CancelCloseUp();
}

void PetBehaviour::PerformDragging() {
    canSetEmotion = true;
    SetEmotion(false);
    if (adultCol) adultCol->SetActive(false);
    if (childCol) childCol->SetActive(false);
    CancelPetInteraction();
    StopWalkCoroutine();
    ResetState(false);
    if (PetUiModule* ui = GetUiModule()) ui->ClearRemainingStateTimeText();
    CancelNeedsTween();
    if (!TutorialFinished()) {
        timePassedSinceDragging += engine::Time::delta();
        if (timePassedSinceDragging > kDraggingLearnedAfter) SetDraggingLearned();
    }
    CancelPetSpecificActionsOnDragging();
}

void PetBehaviour::PlacePetToAvailableSpot(bool _waitForOtherCollisions) {
    CancelPlacement();
    placementCoroutine = StartRoutine(PlacementRoutine(_waitForOtherCollisions));
}

void PetBehaviour::CancelPlacement() {
    if (placementCoroutine) StopRoutine(placementCoroutine);
    placementCoroutine = {};
}

engine::Routine PetBehaviour::PlacementRoutine(bool _waitForOtherCollisions) {
    wasRecentlyPickedUp = true;
    lastPickUpTime = float(engine::Time::time());
    if (prevState == State::Dragged) EnableActiveColliders(true);
    if (_waitForOtherCollisions) {
        if (snappingAction.ShouldExecute()) {
            placementCoroutine = {};
            SnapToAction();
            co_return;
        }
        co_await engine::Seconds(waitForSeconds);
    }
    if (obstacle && obstacle->enabled()) {
        DisableObstacle();
        placementCoroutine = StartRoutine(PlacementRoutine(_waitForOtherCollisions));
        co_return;
    }
    if (currentState == State::Dragged) {
        EnableActiveColliders(false);
        placementCoroutine = {};
        co_return;
    }
    // The agent settles the pet onto the floor.
    agent->SetEnabled(true);
    co_await engine::Seconds(waitForSeconds);
    EnableActiveColliders(false);
    if (currentState != State::Dragged && !IsPetWalking()) {
        SetToObstacle();
        glm::vec3 position = transform().position();
        for (PetBehaviour* other : Pets()) {
            if (other == this || other->currentState != State::Idling) continue;
            glm::vec3 at = other->transform().position();
            if (std::abs(at.x - position.x) >= kNeighbourX || std::abs(at.z - position.z) >= kSameDepth) continue;
            if (prevState == State::Sleeping) {
                RandomizeWalkTarget(kAfterSleepX, kAfterSleepZ);
                placementCoroutine = {};
                co_return;
            }
            float side = at.x - position.x >= 0 ? 1.0f : -1.0f;
            other->MovePetToTarget(
                {at.x + kStepAsideX * side, at.y, at.z - engine::random::Range(kStepAsideZ.x, kStepAsideZ.y)}, true,
                true);
        }
    }
    placementCoroutine = {};
}

void PetBehaviour::MakeSpaceForNewCradle() {
    PlacePetToAvailableSpot(false);
}

void PetBehaviour::SetRandomPosition() {
    SetPosition({GetRandomRange(xClampsWalk), 0.0f, GetRandomRange(zClampsSpawn)});
    PlacePetToAvailableSpot(false);
}

void PetBehaviour::EnableActiveColliders(bool _enable) {
    if (adultActionCol) adultActionCol->SetActive(_enable);
    if (childActionCol) childActionCol->SetActive(_enable);
}

bool PetBehaviour::CanMultiplePetsPerformAction(State _state) const {
    return IsNeverOccupied(_state);
}

void PetBehaviour::SetIgnoreActionObjects(float _duration) {
    ignoreActionObjects = true;
    engine::Ref<PetBehaviour> self(this);
    engine::tween::DelayedCall(*this, _duration, [self] {
        if (self) self->ignoreActionObjects = false;
    });
}

void PetBehaviour::StopDragging() {
    for (PetBehaviour* pet : Pets())
        if (pet->currentState == State::Dragged && pet->petDragController) pet->petDragController->PerformPlacement();
}

void PetBehaviour::RemovePetFromArcade() {
    // Every pet still at the arcade leaves it: the one that opened the games and any that came after it while they
    // were open. A pet carried off to something else meanwhile is left to it.
    for (PetBehaviour* pet : Pets()) {
        if (pet->currentState != State::Arcade) continue;
        if (pet->GetSpecies() == Species::horse) {
            pet->CompleteArcadeAction();
        } else {
            pet->SetState(State::Idling);
            pet->ExecuteState();
        }
    }
    selectedMiniGamePet = nullptr;
}

}  // namespace Pet
