// The raccoon's walks over the map's floor: the start that waits for its obstacle to clear, turning by velocity, the
// stuck check, the gait animation for its heading, and idle map pets sent out of its way.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "map/map_manager.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "map/pets/map_walking.hpp"
#include "map/raccoon/racoon_behaviour.hpp"
#include "shell/animation/animations_controller.hpp"

#include <cmath>
#include <limits>

namespace {
// Sideways enough, by the ratio of the sideways to the depthwise speed, to show the side walk.
constexpr float kSideRatio = 0.6f;
constexpr float kFaceMix = 0.25f;
// TurnByVelocity compares containerYaw_ with these two values for exact equality, so a yaw of any
// other value would match neither turn.
constexpr float kFacingRight = 0.0f;
constexpr float kFacingLeft = 180.0f;
}  // namespace

// The parts are joined as they are, so back with Run gives "backRun". The skeleton must have an
// animation under each name that can be built here.
std::string RacoonBehaviour::WalkAnimationName(WalkDirection _side, WalkTypeEnum _walkType) {
    std::string heading = _side == WalkDirection::back ? "back" : _side == WalkDirection::front ? "front" : "side";
    std::string gait = _walkType == WalkTypeEnum::Crawl ? "Crawl" : _walkType == WalkTypeEnum::Run ? "Run" : "Walk";
    return heading + gait;
}

// The test for zero depth speed avoids a division by zero and makes a standing raccoon count as
// sideways. With z at 1, an x of 0.5 still gives back, while 0.7 is over the ratio and gives side.
RacoonBehaviour::WalkDirection RacoonBehaviour::HeadingOf(glm::vec3 _velocity) {
    if (_velocity.z == 0 || std::abs(_velocity.x / _velocity.z) > kSideRatio) return WalkDirection::side;
    return _velocity.z > 0 ? WalkDirection::back : WalkDirection::front;
}

// Walk leaves the switch for the last return, so walkingSpeed is also the answer for a value
// outside the enum.
float RacoonBehaviour::GetSpeedByType(WalkTypeEnum _walkType) const {
    switch (_walkType) {
        case WalkTypeEnum::Crawl:
            return crawlSpeed;
        case WalkTypeEnum::Run:
            return runningSpeed;
        case WalkTypeEnum::Walk:
            break;
    }
    return walkingSpeed;
}

RacoonBehaviour::WalkTypeEnum RacoonBehaviour::GetRandomWalkType() const {
    // The draw gives 0, 1 or 2, so the three gaits must keep these numbers for each to be
    // reachable.
    return WalkTypeEnum(engine::random::Range(0, 3));
}

const std::string& RacoonBehaviour::GetRandomReactionAnimName() const {
    return REACTION_ANIM_NAMES[std::size_t(engine::random::Range(0, int(REACTION_ANIM_NAMES.size())))];
}

// Stores what to do on arrival and starts the walk through a routine, so the raccoon does not set
// off within this call. A finish action still waiting from an earlier walk is replaced without
// being run.
void RacoonBehaviour::WalkToTarget(glm::vec3 _target, WalkTypeEnum _walkType, bool _setToIdleAfterWalk,
                                   std::function<void()> _onFinishAction) {
    onWalkFinishAction = std::move(_onFinishAction);
    setToIdleAfterWalk = _setToIdleAfterWalk;
    currentWalkType = _walkType;
    // A start still waiting must be stopped, or it would later send the agent to the old target.
    if (walkRoutine_) StopRoutine(walkRoutine_);
    walkRoutine_ = StartRoutine(WalkRoutine(_target));
}

engine::Routine RacoonBehaviour::WalkRoutine(glm::vec3 _target) {
    while (true) {
        // The obstacle goes off first and gets waitForSeconds to clear before the agent is turned
        // on. Each retry turns it off again, in case it was set during the wait.
        if (obstacle) obstacle->SetEnabled(false);
        co_await engine::Seconds(waitForSeconds);
        // Retry until the raccoon can go: its obstacle was set again, or the game is paused.
        if (!(obstacle && obstacle->enabled()) && !isPaused) break;
    }
    targetMovementSpeed = GetSpeedByType(currentWalkType);
    if (petAudioSource) petAudioSource->Stop();
    currentStuckTime = 0;
    stuckCount = 0;
    isStuck = false;
    // No real position is near infinity, so the first stuck check cannot take the starting point
    // for a place where the raccoon has been standing.
    lastPos = glm::vec3(std::numeric_limits<float>::infinity());
    isWalking = true;
    if (!agent) co_return;
    agent->SetEnabled(true);
    agent->radius = map_walk::WALK_RADIUS;
    agent->speed = targetMovementSpeed;
    agent->isStopped = false;
    // Starting at the full minimum time lets the raccoon turn at once if the new target lies
    // behind it.
    timeSinceLastFlip = FLIP_MIN_TIME;
    Log::MessageFormat(LogArea::Movement, "[{0}] Walk to: {1:F2}", CustomColors::green, object().name(), _target.x);
    agent->SetDestination(_target);
}

// One step of a walk: turn, look for being stuck, choose the animation, clear the way, then test
// for the end. The flip timer runs on even when the raccoon is not walking.
void RacoonBehaviour::WalkStep() {
    timeSinceLastFlip += engine::Time::delta();
    if (!isWalking || !agent) return;
    TurnByVelocity();
    CheckIfStuck();
    UpdateWalkAnimation();
    PushIdlePetsAside();
    // While a path is still being worked out, the remaining distance says nothing about the new
    // target, so arrival is not judged until then.
    bool arrived = agent->enabled() && !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance;
    // A raccoon that has not moved for a good while goes on with its scene from where it stands.
    if (arrived || stuckCount >= GIVE_UP_STUCK_FINDINGS) {
        Log::MessageFormat(LogArea::Movement, "Target reached! [{0}]", CustomColors::green, object().name());
        // The walk is closed before the finish action runs, so that action finds the raccoon
        // stopped and can start another walk.
        StopWalking();
        if (setToIdleAfterWalk) SetToIdle();
        if (onWalkFinishAction) {
            // The action is moved out and the field cleared before the call, because the action
            // may itself call WalkToTarget and store a new one. Clearing afterwards would wipe
            // that out.
            std::function<void()> next = std::move(onWalkFinishAction);
            onWalkFinishAction = nullptr;
            next();
        }
    }
}

void RacoonBehaviour::TurnByVelocity() {
    float vx = agent->velocity().x;
    if (timeSinceLastFlip < FLIP_MIN_TIME) return;
    // A turn needs the raccoon to face the other way and to move faster than the threshold. Speeds
    // between the negative and positive threshold keep the present facing, which stops it
    // flickering on a nearly straight path.
    bool turnRight = containerYaw_ == kFacingLeft && vx > FLIP_THRESHOLD;
    bool turnLeft = containerYaw_ == kFacingRight && vx < -FLIP_THRESHOLD;
    if (!turnRight && !turnLeft) return;
    containerYaw_ = turnRight ? kFacingRight : kFacingLeft;
    // A half turn about y reverses the x axis, so the tilt changes sign with it and the body leans
    // the same way on the map in both facings.
    if (visualContainerTransform)
        visualContainerTransform->transform().SetLocalEulerAngles(turnRight ? glm::vec3(BODY_TILT, 0, 0)
                                                                            : glm::vec3(-BODY_TILT, 180, 0));
    timeSinceLastFlip = 0;
}

void RacoonBehaviour::CheckIfStuck() {
    // These four fields belong to one walk and are reset by WalkRoutine; WalkStep ends the walk
    // when stuckCount reaches its limit.
    map_walk::CheckIfStuck(*agent, transform().position(), {isStuck, stuckCount, currentStuckTime, lastPos});
}

void RacoonBehaviour::UpdateWalkAnimation() {
    WalkDirection heading = HeadingOf(agent->velocity());
    if (heading != currentWalkSide) {
        currentWalkSide = heading;
        Log::Message(heading == WalkDirection::front  ? "FRONT \\/ "
                     : heading == WalkDirection::back ? "BACK  /\\ "
                                                      : "SIDE <> ",
                     LogArea::Movement);
    }
    // Requested on each step, not just on a new heading, so a change of currentWalkType shows
    // without a turn. Only the log above waits for a change.
    if (animControl) animControl->SetAnimation(WalkAnimationName(heading, currentWalkType), 0).SetLoop(true);
}

void RacoonBehaviour::PushIdlePetsAside() {
    MapManager* map = MapManager::instance();
    if (!map) return;
    glm::vec3 here = transform().position();
    for (const engine::Ref<engine::Component>& listed : map->GetActivePetsList()) {
        auto* pet = dynamic_cast<MapPetBehaviour*>(listed.get());
        // The list holds plain components, so entries that are not map pets are passed over, as
        // are pets in a state other than idling.
        if (!pet || !pet->IsState({MapPetBehaviour::MapPetState::Idling})) continue;
        if (glm::distance(pet->transform().position(), here) >= PUSH_ASIDE_DISTANCE) continue;
        Log::MessageFormat(LogArea::Movement, "MOVE [{0}] because it's too close to [{1}]", CustomColors::cyan,
                           pet->object().name(), CustomColors::green, object().name());
        pet->SetToRoaming();
    }
}

// Track 0 is left alone, so the walk loop plays on until something else is set there. SetToIdle
// does that; a walk started without idling afterwards leaves it to the finish action.
void RacoonBehaviour::StopWalking() {
    isWalking = false;
    if (agent && agent->enabled()) agent->isStopped = true;
    ResetAgent();
    if (animControl) {
        animControl->SetEmptyAnimation(1, kFaceMix);
        animControl->SetTimeScale(1.0f);
    }
}

void RacoonBehaviour::ResetAgent() {
    if (agent) map_walk::ResetAgent(*agent, DEFAULT_ACCELERATION);
}

// The order matters: StopWalking halts the agent only while it is enabled, and SetToObstacle then
// disables it.
void RacoonBehaviour::SetToIdle() {
    StopWalking();
    SetToObstacle();
    if (animControl) animControl->SetAnimation("idle1", 0).SetLoop(true);
}

// The agent is turned off before the obstacle comes on, so that the raccoon does not try to
// navigate out of its own obstacle.
void RacoonBehaviour::SetToObstacle() {
    if (agent) agent->SetEnabled(false);
    if (obstacle) obstacle->SetEnabled(true);
}

void RacoonBehaviour::PlaceToRandomPosition() {
    glm::vec3 spot = map_walk::RandomPointIn(walkBounds, transform().position().y);
    transform().SetPosition(spot);
    StartRoutine(PlacementRoutine());
}

engine::Routine RacoonBehaviour::PlacementRoutine() {
    // Tested again after each frame, because other code may turn the obstacle back on in between.
    while (obstacle && obstacle->enabled()) {
        obstacle->SetEnabled(false);
        co_await engine::NextFrame();
    }
    if (agent) agent->SetEnabled(true);
    co_await engine::Seconds(waitForSeconds);
    // A walk may have begun during the wait. It needs the agent, which SetToObstacle would turn
    // off under it.
    if (!isWalking) SetToObstacle();
}

void RacoonBehaviour::WalkToRandomTarget() {
    WalkToTarget(map_walk::RandomPointIn(walkBounds, transform().position().y), WalkTypeEnum::Walk, true, nullptr);
}
