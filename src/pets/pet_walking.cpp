// Starting and stopping a room pet's walks: the walk start (with the special horse's take-off), the speeds, the
// agent and obstacle that take turns, and the preparation for an action's spot.
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "framework/logging/log.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/vector_text.hpp"
#include "shell/animation/animations_controller.hpp"

#include <limits>

namespace Pet {
namespace {
constexpr float kWalkRadius = 0.5f;
// The three walk animations a walk may use.
constexpr int kWalkAnimations = 3;
// Holds for one walk only: ResetAgent puts agentAcceleration back when the walk stops.
constexpr float kMiniBallAcceleration = 10.0f;
constexpr int kLogDecimals = 4;
}  // namespace

// A call replaces a walk that is still being prepared, so two starts never wait side by side. The
// agent gets its target only at the end of WalkRoutine.
void PetBehaviour::WalkToTarget(glm::vec3 _target, float _stoppingDistance) {
    agent->stoppingDistance = _stoppingDistance;
    StopWalkCoroutine();
    walkCoroutine = StartRoutine(WalkRoutine(_target));
}

// Emptying the handle makes a second call do nothing.
void PetBehaviour::StopWalkCoroutine() {
    if (walkCoroutine) StopRoutine(walkCoroutine);
    walkCoroutine = {};
}

// Prepares a walk in a fixed order: obstacle off, a wait, an optional take-off, the choice of
// speed, then the agent on and its destination set. From there Walk follows the agent frame by
// frame. A baby only gets an error logged.
engine::Routine PetBehaviour::WalkRoutine(glm::vec3 _target) {
    if (IsBaby()) {
        Log::ErrorFormat(&object(), "[{0}] cannot walk because stage is: {1}", name(), StageName(currentStage));
        co_return;
    }
    DisableObstacle();
    co_await engine::Seconds(waitForSeconds);
    // The obstacle may have been switched on again during the wait. The start then begins anew
    // with the same target instead of enabling the agent beside it.
    if (obstacle && obstacle->enabled()) {
        walkCoroutine = StartRoutine(WalkRoutine(_target));
        co_return;
    }
    // The index is 1 to 3, and SetMovingAnimation subtracts one from it. A pet that was walking
    // before keeps its index, so its gait does not change between strolls.
    if (prevState != State::Walking) {
        walkAnimIndex = engine::random::Range(1, kWalkAnimations + 1);
        if (breed == Breed::specialHorse && CanFly(_target)) co_await engine::Seconds(TakeOff(_target));
    }
    // Strolling uses the wandering speed, a walk to an action the walking speed. An adult runs
    // instead if the way is long and it is happy and not sleepy, or if it is in one of the three
    // chasing and playing states below.
    targetMovementSpeed = currentState == State::Walking ? wanderingSpeed : walkingSpeed;
    if (IsAdult()) {
        PetNeed* sleep = GetNeed(State::Sleeping);
        bool sleepy = sleep && sleep->ShouldBeActivated();
        if (glm::distance(transform().position(), _target) > minDistanceToRun && !sleepy &&
            currentFeeling == Feeling::Happy)
            targetMovementSpeed = runningSpeed;
        if (IsState({State::BalloonMachine, State::MouseChasing, State::PlayingWithMiniBall}))
            targetMovementSpeed = runningSpeed;
    }
    if (isFlying) targetMovementSpeed = runningSpeed;
    if (currentState == State::PlayingWithMiniBall) agent->acceleration = kMiniBallAcceleration;
    if (petAudioSource) petAudioSource->Stop();
    currentStuckTime = 0;
    stuckCount = 0;
    isStuck = false;
    isWalking = true;
    // No real position is near infinity, so the first stuck check cannot take the pet for one that
    // has not moved.
    lastPos = glm::vec3(std::numeric_limits<float>::infinity());
    agent->SetEnabled(true);
    agent->radius = kWalkRadius;
    agent->speed = targetMovementSpeed;
    agent->isStopped = false;
    // Lets the pet turn in the first frame of the walk instead of waiting out the flip time.
    timeSinceLastFlip = FLIP_MIN_TIME;
    petAnimationsController->StopSounds();
    // The start is over and the agent carries the walk from here, so StopWalkCoroutine has nothing
    // left to stop.
    walkCoroutine = {};
    Log::MessageFormat(LogArea::Movement, "[{0}] Walk to {1}  |  current state: {2}", name(),
                       VectorText(_target, kLogDecimals), StateName(currentState));
    agent->SetDestination(_target);
}

// While the agent is off, the new target is dropped.
void PetBehaviour::UpdateAgentDestination(glm::vec3 _target) {
    if (agent->enabled()) agent->SetDestination(_target);
}

// With true the pet becomes an obstacle and a walk still being prepared is cancelled; with false
// both the agent's enabled state and a pending start are left alone.
void PetBehaviour::StopWalking(bool _setToObstacle) {
    isWalking = false;
    isFlying = false;
    for (auto& follower : collidersBoneFollowers) {
        if (!follower) continue;
        follower->SetEnabled(false);
        follower->transform().SetLocalPosition(glm::vec3(0.0f));
    }
    if (agent->enabled()) agent->isStopped = true;
    ResetAgent();
    if (_setToObstacle) {
        SetToObstacle();
        StopWalkCoroutine();
    }
    // SetMovingAnimation scales time to the speed of the feet; without the reset the next
    // animation would play at the walk's last scale.
    petAnimationsController->SetTimeScale(1);
    StopFlyingEffects();
}

// Puts back what a single walk or action may have changed, such as the mini ball's acceleration or
// the bear's agent type for sleeping.
void PetBehaviour::ResetAgent() {
    NavMeshController* navigation = NavMeshController::instance();
    agent->agentTypeID = navigation ? navigation->GetDefaultAgentID() : 0;
    agent->stoppingDistance = AGENT_STOPPING_DISTANCE;
    agent->obstacleAvoidanceType = engine::ObstacleAvoidanceType::High;
    agent->radius = kWalkRadius;
    agent->acceleration = agentAcceleration;
}

// The agent goes off before the obstacle comes on, so the two are not active together on one pet.
void PetBehaviour::SetToObstacle() {
    agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
}

void PetBehaviour::DisableObstacle() {
    if (obstacle) obstacle->SetEnabled(false);
}

void PetBehaviour::DisableAgent() {
    agent->SetEnabled(false);
}

// The value is stored as well, so that it survives the next ResetAgent.
void PetBehaviour::SetAgentAcceleration(float _value) {
    agentAcceleration = _value;
    agent->acceleration = _value;
}

// Eating, drinking and sleeping ask the agent to go all the way to the spot; other actions accept
// the usual stopping distance.
void PetBehaviour::PrepareAgentForAction() {
    bool exact = IsState({State::Drinking, State::Eating, State::Sleeping});
    agent->stoppingDistance = exact ? 0.0f : AGENT_STOPPING_DISTANCE;
    if (GetSpecies() == Species::bear && currentState == State::Sleeping) {
        // Has to come before the custom agent type is set, because StopWalking resets the type to
        // the default.
        StopWalking(false);
        if (NavMeshController* navigation = NavMeshController::instance())
            agent->agentTypeID = navigation->GetCustomAgentID();
    }
}

void PetBehaviour::SetPosition(glm::vec3 _position) {
    transform().SetPosition(_position);
}

}  // namespace Pet
