// The map pet's walks: the agent and the obstacle that take turns, the walk's speed and gait, turning by velocity, the
// stuck check, arrival, and the placement at start that sends neighbours standing in line away.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "framework/logging/log.hpp"
#include "map/map_manager.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "map/pets/map_walking.hpp"
#include "pets/meetup_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// The name suffix is drawn from 1 to this count, so raising it needs a further "adult00walk"
// animation to go with it.
constexpr int kWalkAnimations = 3;
// Keeps a pet that moves at about walkingSpeed from flickering between the walk and the run
// animation.
constexpr float kRunMargin = 0.1f;
// How much sideways and depthwise speed each speed up the feet.
constexpr float kDepthStride = 0.6f;
constexpr float kSideStride = 1.4f;
constexpr float kStrideScale = 1.5f;
// Neighbours that stand this close in x, on the very same depth, are sent off after a placement.
constexpr float kLineUpX = 3.0f;
constexpr float kLineUpZ = 0.001f;
// Spots tried for a pet's start, of which it takes the one with the most room around it.
constexpr int kSpawnCandidates = 12;
constexpr float kFacingLeft = 0.0f;
constexpr float kFacingRight = 180.0f;
}  // namespace

// Sets placedOnMap as soon as the position is chosen, because other pets placed later measure
// their room against placed pets. The routine then settles the pet on the spot; a placement still
// in progress is dropped first.
void MapPetBehaviour::PlaceAtRandom() {
    transform().SetPosition(SpreadSpawnPoint());
    placedOnMap = true;
    if (placeRoutine_) StopRoutine(placeRoutine_);
    placeRoutine_ = StartRoutine(PlacePetToAvailableSpot());
}

// Best of several random draws: each spot is rated by the distance to its nearest placed pet, and
// the highest rating wins. A spot with pets 2 and 5 away rates 2 and loses to one whose nearest
// pet is 3 away. With no other pet placed, the first spot rates the largest float and later ties
// do not replace it.
glm::vec3 MapPetBehaviour::SpreadSpawnPoint() const {
    const float y = transform().position().y;
    const MapManager* map = MapManager::instance();
    glm::vec3 best = map_walk::RandomPointIn(spawnBounds, y);
    if (!map) return best;
    float bestRoom = -1.0f;
    for (int i = 0; i < kSpawnCandidates; ++i) {
        const glm::vec3 spot = i == 0 ? best : map_walk::RandomPointIn(spawnBounds, y);
        float room = std::numeric_limits<float>::max();
        for (const engine::Ref<engine::Component>& listed : map->GetActivePetsList()) {
            const auto* other = dynamic_cast<const MapPetBehaviour*>(listed.get());
            if (!other || other == this || !other->placedOnMap) continue;
            const glm::vec3 there = other->transform().position();
            room = std::min(room, glm::distance(glm::vec2(spot.x, spot.z), glm::vec2(there.x, there.z)));
        }
        if (room > bestRoom) {
            bestRoom = room;
            best = spot;
        }
    }
    return best;
}

engine::Routine MapPetBehaviour::PlacePetToAvailableSpot() {
    // The obstacle goes off a frame before the agent comes on, so that the pet does not block its
    // own agent. The loop looks again after the frame in case the obstacle was switched back on.
    while (obstacle && obstacle->enabled()) {
        obstacle->SetEnabled(false);
        co_await engine::NextFrame();
    }
    if (agent) agent->SetEnabled(true);
    co_await engine::Seconds(waitForSeconds);
    // A walk that began during the wait owns the agent by now; stopping it here would cancel it.
    if (isWalking) co_return;
    StopWalking(true);
    MapManager* map = MapManager::instance();
    if (!map) co_return;
    glm::vec3 here = transform().position();
    for (const engine::Ref<engine::Component>& listed : map->GetActivePetsList()) {
        auto* other = dynamic_cast<MapPetBehaviour*>(listed.get());
        if (!other || other == this || !other->IsState({MapPetState::Idling})) continue;
        glm::vec3 there = other->transform().position();
        // With this pet at x 2, z 5, an idle neighbour at x 4.5, z 5 is sent off, while one at x
        // 4.5, z 5.01 may stay.
        if (std::abs(there.x - here.x) < kLineUpX && std::abs(there.z - here.z) < kLineUpZ)
            other->MoveToTarget(other->GenerateRandomWalkTarget());
    }
}

void MapPetBehaviour::MoveToTarget(glm::vec3 _target) {
    // Long trips of this breed go to FlyTo and start no walk routine; shorter ones walk like those
    // of the other breeds.
    if (breed == Pet::Breed::specialHorse && glm::distance(transform().position(), _target) >= FLY_MIN_DISTANCE) {
        FlyTo(_target);
        return;
    }
    StartWalkRoutine(_target);
}

void MapPetBehaviour::StartWalk(glm::vec3 _from, glm::vec3 _to) {
    // Sorting each axis lets the two corners come in either order. The height stays the pet's own.
    glm::vec3 low = glm::min(_from, _to);
    glm::vec3 high = glm::max(_from, _to);
    glm::vec3 target{engine::random::Range(low.x, high.x), transform().position().y,
                     engine::random::Range(low.z, high.z)};
    // Set before the move, since WalkRoutine reads the state to pick the speed.
    SetState(MapPetState::Roaming);
    MoveToTarget(target);
}

void MapPetBehaviour::StartWalk(glm::vec3) {
    CancelMeetup(false);
    SetToRoaming();
}

void MapPetBehaviour::StartWalkRoutine(glm::vec3 _target) {
    // The walk under way, if any, is over: its arrival no longer counts while the new one starts.
    isWalking = false;
    if (walkRoutine_) StopRoutine(walkRoutine_);
    walkRoutine_ = StartRoutine(WalkRoutine(_target));
}

// Hands the pet from obstacle to agent, with a wait between the two, then sets up everything
// WalkStep relies on. isWalking turns true after the wait, so no arrival can be reported before
// the new walk has begun.
engine::Routine MapPetBehaviour::WalkRoutine(glm::vec3 _target) {
    if (obstacle) obstacle->SetEnabled(false);
    co_await engine::Seconds(waitForSeconds);
    if (obstacle && obstacle->enabled()) {
        // Someone stood the pet still meanwhile: ask again.
        MoveToTarget(_target);
        co_return;
    }
    if (!agent) co_return;
    float speed = currentState == MapPetState::Roaming ? wanderingSpeed : walkingSpeed;
    // Distance outranks state: an adult with far to go runs even while roaming. The zoomies
    // modifier then multiplies whichever speed was chosen.
    if (isAdult && glm::distance(transform().position(), _target) > minDistanceToRun) speed = runningSpeed;
    agent->acceleration = DEFAULT_ACCELERATION;
    if (currentState == MapPetState::Zoomies) {
        speed *= speedModifier;
        agent->acceleration = accelerationModifier * DEFAULT_ACCELERATION;
    }
    targetMovementSpeed = speed;
    walkAnim = "adult00walk" + std::to_string(engine::random::Range(1, kWalkAnimations + 1));
    runAnim = "adult00run";
    if (petAudioSource) petAudioSource->Stop();
    currentStuckTime = 0;
    stuckCount = 0;
    isWalking = true;
    // An infinitely distant last position makes the first stuck check see a large move, so a
    // walk's first look cannot count as a finding.
    lastPos = glm::vec3(std::numeric_limits<float>::infinity());
    agent->SetEnabled(true);
    agent->radius = map_walk::WALK_RADIUS;
    agent->speed = speed;
    agent->isStopped = false;
    isStuck = false;
    // Starts the timer as already run out, so the pet may turn to its new heading at once.
    timeSinceLastFlip = FLIP_MIN_TIME;
    walkTarget_ = _target;
    agent->SetDestination(_target);
}

// One frame of a walk: turn, check progress, animate, then test for the end. The flip timer also
// runs while the pet stands.
void MapPetBehaviour::WalkStep() {
    timeSinceLastFlip += engine::Time::delta();
    if (!isWalking || !agent) return;
    TurnByVelocity();
    CheckIfStuck();
    currentMovementSpeed = glm::length(agent->velocity());
    if (!performingSpecialAction) UpdateMovingAnimation();
    // While the path is still being worked out, the remaining distance says nothing about the new
    // target, hence the pathPending test.
    bool arrived = agent->enabled() && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance;
    // A pet that has not moved for a good while (its spot is taken, or walled in) stops where it is, as if there.
    if (arrived || stuckCount >= GIVE_UP_STUCK_FINDINGS) OnTargetReached();
}

// Two brakes keep the pet from jittering left and right: a least time between flips and a least
// sideways speed. Movement purely in depth leaves the facing alone.
void MapPetBehaviour::TurnByVelocity() {
    float vx = agent->velocity().x;
    if (timeSinceLastFlip < FLIP_MIN_TIME) return;
    // Exact comparison of floats works because Yaw returns the value stored by Flip, not an angle
    // read back from the transform.
    if (Yaw() == kFacingLeft && vx > FLIP_THRESHOLD)
        Flip(kFacingRight);
    else if (Yaw() == kFacingRight && vx < -FLIP_THRESHOLD)
        Flip(kFacingLeft);
}

void MapPetBehaviour::CheckIfStuck() {
    // Passes references to the pet's own fields, so the shared check keeps its progress there from
    // frame to frame.
    map_walk::CheckIfStuck(*agent, transform().position(), {isStuck, stuckCount, currentStuckTime, lastPos});
}

void MapPetBehaviour::UpdateMovingAnimation() {
    if (!petAnimationsController) return;
    bool running = isAdult && currentMovementSpeed > walkingSpeed + kRunMargin;
    petAnimationsController->SetAnimation(running ? runAnim : walkAnim, 0).SetLoop(true);
    // The time scale is left alone while two animations blend, and a target speed of zero would
    // divide by zero below.
    if (petAnimationsController->IsMixing() || targetMovementSpeed <= 0) return;
    glm::vec3 velocity = agent->velocity();
    // Scales the step rate to the ground covered. At target speed 2, moving 2 sideways gives 1 *
    // 1.4 * 1.5 = 2.1, and moving 2 in depth gives 1 * 0.6 * 1.5 = 0.9.
    float stride = (std::abs(velocity.z) / targetMovementSpeed * kDepthStride +
                    std::abs(velocity.x) / targetMovementSpeed * kSideStride) *
                   kStrideScale;
    petAnimationsController->SetTimeScale(std::max(MIN_ANIMATION_TIME_SCALE, stride));
}

// Also runs when a stuck pet gives up, so a meetup partner is reported as arrived even if it
// stopped short. A flight is landed before the state is looked at.
void MapPetBehaviour::OnTargetReached() {
    StopWalking(true);
    if (isFlying) {
        LandFlight();
        return;
    }
    if (currentState == MapPetState::WalkingToAction && currentAction == MapPetAction::InteractWithPets) {
        SetToSpecificIdleLoop("adult00idle1");
        if (MeetupController* meetups = MeetupController::instance()) meetups->MeetupTargetReached(*this);
        return;
    }
    SetToIdle(true);
}

void MapPetBehaviour::StopWalking(bool _setToObstacle) {
    // A walk still waiting to start sees the obstacle and starts over: what stops a pet only holds it.
    isWalking = false;
    if (agent && agent->enabled()) agent->isStopped = true;
    // Gives back the radius and avoidance that the stuck check may have taken away.
    ResetAgent();
    if (_setToObstacle) {
        // Agent off before obstacle on: the two take turns, and WalkRoutine swaps them back.
        if (agent) agent->SetEnabled(false);
        if (obstacle) obstacle->SetEnabled(true);
    }
    if (petAnimationsController) petAnimationsController->SetTimeScale(1.0f);
}

void MapPetBehaviour::ResetAgent() {
    if (agent) map_walk::ResetAgent(*agent, DEFAULT_ACCELERATION);
}

// Turns at once, without regard to the flip timer, though Flip restarts it. A position at the same
// x counts as left.
void MapPetBehaviour::SetRotationToLookAt(glm::vec3 _position) {
    float yaw = transform().position().x >= _position.x ? kFacingLeft : kFacingRight;
    if (Yaw() != yaw) Flip(yaw);
}

float MapPetBehaviour::Yaw() const {
    return containerYaw_;
}

// Must be called just for a real change of facing, as both callers here check: the figure's
// rotation is inverted on each call, so a repeat with the same yaw would leave it wrong. The
// inversion makes up for the container's half turn, which would otherwise tip a figure tilted
// about x the other way.
void MapPetBehaviour::Flip(float _yaw) {
    containerYaw_ = _yaw;
    timeSinceLastFlip = 0;
    if (kidAdultStageContainer) kidAdultStageContainer->transform().SetLocalEulerAngles({0.0f, _yaw, 0.0f});
    if (kidAdultStage) {
        engine::Transform& figure = kidAdultStage->transform();
        figure.SetLocalRotation(glm::inverse(figure.localRotation()));
    }
}
