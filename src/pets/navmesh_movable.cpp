/*
 * Walks an object to a target with a navigation agent and turns it to face its way. MoveToTarget
 * starts a routine that prepares the agent, Update then watches the walk each frame, and an
 * arrival or a hopeless jam ends it through StopMovement and TargetReachedActions. Where the
 * object also has an obstacle, agent and obstacle take turns: the obstacle is on while it stands
 * and the agent while it walks.
 */
#include "pets/navmesh_movable.hpp"

#include "engine/core/time.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "pets/stuck_check.hpp"
#include "pets/vector_text.hpp"

#include <algorithm>
#include <limits>

namespace {
constexpr float kWalkRadius = 0.5f;
// Below this sideways speed the walker moves in depth and faces its target's side instead...
constexpr float kDepthWalkSideSpeed = 0.05f;
// ... provided it walks at least its speed divided by this.
constexpr float kDepthWalkSpeedDivisor = 3.5f;
// Positions in the log have this many decimals.
constexpr int kLogDecimals = 3;
}  // namespace

void NavmeshMovable::Awake() {
    agent = object().GetComponent<engine::NavMeshAgent>();
    obstacle = object().GetComponent<engine::NavMeshObstacle>();
    if (!rotationTransform) rotationTransform = object();
}

void NavmeshMovable::Update() {
    if (!isMoving) return;
    // Must run before the BoxedIn test below, which reads the stuck state it refreshes.
    CheckIfStuck();
    SetDirectionByVelocity();
    if (Pet::BoxedIn(isStuck, stuckCount)) {
        // Boxed in for good (the toy mouse behind a pet that stands in its way home): what follows the walk's end
        // must still come, or whatever waits for it waits for ever.
        Log::MessageFormat(LogArea::Movement, "[{0}] is boxed in and gives its walk up at {1}", name(),
                           VectorText(transform().position(), kLogDecimals));
    } else {
        // While the path is still being computed the remaining distance says nothing about
        // arrival, so a pending path counts as walking.
        if (!agent->enabled() || agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance) return;
        Log::MessageFormat(LogArea::Movement, "[{0}] Finish walk! Target: {1} | Position: {2}", name(),
                           VectorText(walkTarget, kLogDecimals), VectorText(transform().position(), kLogDecimals));
    }
    // Stopping comes first: the arrival actions may start a new walk, which a later stop would
    // cancel.
    StopMovement(false);
    TargetReachedActions();
}

// Cancels a start that is still waiting for its frame, so that an older target cannot take over
// from the new one.
void NavmeshMovable::MoveToTarget(glm::vec3 _target, float _stoppingDistance) {
    agent->stoppingDistance = _stoppingDistance;
    CancelMoveCoroutine();
    moveCoroutine = StartRoutine(StartWalking(_target));
}

engine::Routine NavmeshMovable::StartWalking(glm::vec3 _target) {
    if (obstacle) {
        // The obstacle's hole must be gone before the agent steps onto the floor.
        obstacle->SetEnabled(false);
        co_await engine::EndOfFrame();
        // Something switched the obstacle back on during the wait, so the start begins again with
        // the same target.
        if (obstacle->enabled()) {
            moveCoroutine = StartRoutine(StartWalking(_target));
            co_return;
        }
    }
    isMoving = true;
    agent->SetEnabled(true);
    agent->isStopped = false;
    // The stuck record of the last walk must not count against this one, or a walker that was
    // boxed in before could give up at once.
    isStuck = false;
    stuckCount = 0;
    currentStuckTime = 0;
    walkTarget = _target;
    // No real position is near infinity, so the first stuck check cannot take the walker for
    // standing still.
    lastPos = glm::vec3(std::numeric_limits<float>::infinity());
    agent->radius = kWalkRadius;
    agent->speed = moveSpeed;
    moveCoroutine = {};
    // Lets the walker turn on its first frame instead of waiting out the flip interval.
    timeSinceLastFlip = FLIP_MIN_TIME;
    Log::MessageFormat(LogArea::Movement, "[{0}] Walk to {1}", CustomColors::orange, name(),
                       VectorText(_target, kLogDecimals));
    agent->SetDestination(_target);
}

// With an obstacle the agent is switched off whatever `_disableAgent` says, and before the
// obstacle comes on, so the two are never active together here. Without one, the agent stays
// enabled but halted unless the caller asks for more.
void NavmeshMovable::StopMovement(bool _disableAgent) {
    isMoving = false;
    CancelMoveCoroutine();
    // A disabled agent is not told to stop; it has no walk to halt.
    if (agent->enabled()) agent->isStopped = true;
    if (obstacle) {
        agent->SetEnabled(false);
        obstacle->SetEnabled(true);
    }
    if (_disableAgent) agent->SetEnabled(false);
}

void NavmeshMovable::TargetReached() {
    StopMovement(false);
    TargetReachedActions();
}

void NavmeshMovable::SetDirection(Direction _dir) {
    auto entry = std::find_if(directionRotations.begin(), directionRotations.end(),
                              [_dir](const DirectionRotation& rotation) { return rotation.dir == _dir; });
    // A direction without an entry changes neither the rotation nor currentDirection, so the two
    // stay in agreement.
    if (entry == directionRotations.end()) return;
    rotationTransform->transform().SetLocalEulerAngles(entry->rotation);
    currentDirection = _dir;
}

void NavmeshMovable::CancelMoveCoroutine() {
    if (moveCoroutine) StopRoutine(moveCoroutine);
    moveCoroutine = {};
}

void NavmeshMovable::CheckIfStuck() {
    if (Pet::CheckIfStuck(*agent, transform().position(), STUCK_TIMER,
                          {isStuck, stuckCount, currentStuckTime, lastPos}))
        Log::MessageFormat(LogArea::Movement, "[{0}] Got stuck while moving!", name());
}

void NavmeshMovable::SetDirectionByVelocity() {
    glm::vec3 velocity = agent->velocity();
    // A minimum time between flips keeps the walker from flickering when its sideways speed
    // wavers. Speeds between the depth-walk limit and the flip threshold keep the present side. In
    // depth it looks toward the target: with a moveSpeed of 3.5 it must move at 1 or more, and a
    // target at the same x counts as left.
    if (timeSinceLastFlip >= FLIP_MIN_TIME) {
        Direction wanted = currentDirection;
        if (velocity.x > FLIP_THRESHOLD)
            wanted = Direction::Right;
        else if (velocity.x < -FLIP_THRESHOLD)
            wanted = Direction::Left;
        else if (std::abs(velocity.x) < kDepthWalkSideSpeed &&
                 glm::length(velocity) >= moveSpeed / kDepthWalkSpeedDivisor)
            wanted = walkTarget.x > transform().position().x ? Direction::Right : Direction::Left;
        if (wanted != currentDirection) {
            SetDirection(wanted);
            timeSinceLastFlip = 0;
        }
    }
    timeSinceLastFlip += engine::Time::delta();
}
