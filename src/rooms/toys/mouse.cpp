/*
 * Takes the mouse through one round in steps: PrepareForSequence sets it in the house,
 * StartSequence tweens it out, StartMoving starts the run, and TargetReachedActions first turns it
 * home and then tweens it back inside. isActive holds only from StartMoving until the arrival home
 * or a cancel, so Update and ShouldCatch ignore the mouse during both tweens. isReturning tells
 * the outward leg from the way home. assignedCat is the chaser, and while it is empty Update keeps
 * looking for one.
 */
#include "rooms/toys/mouse.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sorting_group.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "pets/cat.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/toys/mouse_house_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr int kBodyTrack = 0;
using State = Pet::PetBehaviour::State;

glm::vec3 PositionOf(const engine::Ref<engine::Object>& marker) {
    return marker ? marker->transform().position() : glm::vec3(0.0f);
}
}  // namespace

void Mouse::Awake() {
    NavmeshMovable::Awake();
    // The starting scale is the size inside the house; it is stored before a ride can change it.
    // Outside, the mouse has scale 1.
    inHouseScale = transform().localScale();
    if (containerTransform && containerTransform->transform().parent())
        containerTransformParent = containerTransform->transform().parent()->object();
    object().SetActive(false);
}

void Mouse::Update() {
    NavmeshMovable::Update();
    if (!isActive) return;
    if (!assignedCat) {
        TryAssignCatToChase();
        return;
    }
    Pet::Cat& cat = *assignedCat;
    // A cat already in its jump is left alone, or the catch sequence would start again on every
    // frame it stays in range.
    if (cat.IsState({State::MouseJump})) return;
    if (glm::distance(cat.transform().position(), transform().position()) >= catJumpDistance) return;
    Log::Message(fmt::format("In mouse proximity... cat state: {}", Pet::StateName(cat.GetCurrentState())));
    cat.ExecuteMouseCatchSequence();
}

void Mouse::PrepareForSequence(Pet::Cat* cat) {
    DisableAgent();
    SetDirection(Direction::Left);
    object().SetActive(true);
    // Off while the container hangs under the house's sorting group; StartMoving undoes both.
    if (sortingGroup) sortingGroup->SetEnabled(false);
    transform().SetPosition(GetInsideHousePosition());
    if (containerTransform && houseSortingGroupTransform)
        containerTransform->transform().SetParent(&houseSortingGroupTransform->transform(), true);
    wasCaught = false;
    PlayIdleAnim();
    assignedCat = cat ? engine::Ref<Pet::Cat>(cat) : engine::Ref<Pet::Cat>();
}

// The return target is only the fallback: a navmesh point found near the inside spot replaces it.
// Either one is raised by the agent's offset when there is an agent.
glm::vec3 Mouse::HouseExitPoint() const {
    glm::vec3 inside = GetInsideHousePosition();
    glm::vec3 exit = PositionOf(returnTarget);
    if (auto* navigation = NavMeshController::instance())
        if (auto found = navigation->FindPositionWithinNavmesh(inside, HOUSE_EXIT_SEARCH_RADIUS)) exit = *found;
    exit.y += agent ? GetAgentOffset() : 0.0f;
    return exit;
}

void Mouse::StartSequence() {
    PlayRideAnim();
    glm::vec3 start = GetInsideHousePosition();
    engine::Ref<Mouse> self(this);
    RideBetween(start, HouseExitPoint(), inHouseScale, glm::vec3(1.0f), [self] {
        if (self) self->StartMoving();
    });
}

void Mouse::RideBetween(glm::vec3 from, glm::vec3 to, glm::vec3 fromScale, glm::vec3 toScale,
                        std::function<void()> arrived) {
    // The length is measured from where the mouse stands, so callers pass its present position as
    // `from`. At 1.85 s per unit, a ride of 2 units takes 3.7 s.
    float duration = std::max(glm::distance(transform().position(), to) * HOUSE_RIDE_SECONDS_PER_UNIT, 0.0f);
    engine::Ref<Mouse> self(this);
    engine::tween::Value(object(), 0.0f, 1.0f, duration, [self, from, to, fromScale, toScale](float v) {
        if (!self) return;
        float t = std::clamp(v, 0.0f, 1.0f);
        self->transform().SetPosition(from + (to - from) * t);
        self->transform().SetLocalScale(fromScale + (toScale - fromScale) * t);
    }).OnComplete(std::move(arrived));
}

void Mouse::StartMoving() {
    if (sortingGroup) sortingGroup->SetEnabled(true);
    if (containerTransform)
        containerTransform->transform().SetParent(
            containerTransformParent ? &containerTransformParent->transform() : nullptr, true);
    isActive = true;
    isReturning = false;
    float angle = engine::random::Range(0.0f, glm::two_pi<float>());
    // The square root spreads targets evenly over the disc; a plain draw would crowd them near the
    // centre. A draw of 0.25 gives reach 0.5, which at radius 2 is 1 unit out.
    float reach = std::sqrt(engine::random::Value());
    glm::vec2 c{std::cos(angle) * reach, std::sin(angle) * reach};
    target = PositionOf(moveTarget) + glm::vec3(c.x * moveTargetRadius, 0.0f, c.y * moveTargetRadius);
    MoveToTarget(target);
    TryAssignCatToChase();
}

// A cat handed over by PrepareForSequence is taken without the CanPlayWithMouse test; otherwise
// the nearest willing cat wins, and on a tie the first in the list. With none, Update tries again
// each frame.
void Mouse::TryAssignCatToChase() {
    Pet::Cat* chosen = assignedCat.get();
    if (!chosen) {
        float best = std::numeric_limits<float>::infinity();
        for (const engine::Ref<Pet::Cat>& cat : Pet::Cat::cats) {
            if (!cat || !cat->CanPlayWithMouse()) continue;
            float distance = glm::distance(cat->transform().position(), transform().position());
            if (distance < best) {
                best = distance;
                chosen = cat.get();
            }
        }
    }
    if (!chosen) return;
    assignedCat = engine::Ref<Pet::Cat>(chosen);
    chosen->StartMouseChaseSequence();
    chosen->WalkToTarget(transform().position(), CAT_STOPPING_DISTANCE);
    if (petPositionUpdateRoutine) StopRoutine(petPositionUpdateRoutine);
    petPositionUpdateRoutine = StartRoutine(PetPositionUpdate());
}

engine::Routine Mouse::PetPositionUpdate() {
    while (assignedCat) {
        co_await engine::Seconds(positionUpdateWaitSeconds);
        // The cat may have been released during the wait, so it is tested again before use.
        if (!assignedCat) break;
        Pet::Cat& cat = *assignedCat;
        if (cat.IsState({State::MouseJump})) continue;
        // A jumping cat stays assigned but is not steered. One that has left the chase for another
        // state is dropped, and Update then looks for a new chaser.
        if (!cat.IsState({State::MouseChasing})) {
            assignedCat = {};
            break;
        }
        cat.UpdateAgentDestination(transform().position());
    }
    petPositionUpdateRoutine = {};
}

void Mouse::TargetReachedActions() {
    if (!isReturning) {
        ReturnToHouse();
        return;
    }
    if (assignedCat) assignedCat->ExecuteMouseEscapedSequence();
    // Cleared before the ride in, or Update could draw a new cat to a mouse that is entering its
    // house.
    isActive = false;
    isReturning = false;
    engine::Ref<Mouse> self(this);
    RideBetween(transform().position(), GetInsideHousePosition(), glm::vec3(1.0f), inHouseScale, [self] {
        if (!self) return;
        self->transform().SetPosition(self->GetInsideHousePosition());
        if (self->containerTransform && self->houseSortingGroupTransform)
            self->containerTransform->transform().SetParent(&self->houseSortingGroupTransform->transform(), true);
        self->DisableAgent();
        self->PlayIdleAnim();
        if (auto* house = MouseHouseController::instance()) house->CloseHouse();
    });
}

void Mouse::ContinueMoveSequence() {
    if (isReturning) {
        ReturnToHouse();
        return;
    }
    PlayRideAnim();
    MoveToTarget(target);
}

void Mouse::ReturnToHouse() {
    PlayRideAnim();
    isReturning = true;
    MoveToTarget(PositionOf(returnTarget), RETURN_STOPPING_DISTANCE);
}

void Mouse::ResetMouseOnCancelAction() {
    StopMovement(false);
    if (petPositionUpdateRoutine) StopRoutine(petPositionUpdateRoutine);
    petPositionUpdateRoutine = {};
    // A ride still under way would go on writing position and scale over the values set below.
    engine::tween::Cancel(object());
    if (assignedCat) assignedCat->ResetParent(true);
    assignedCat = {};
    wasCaught = false;
    isActive = false;
    isReturning = false;
    object().SetActive(false);
    transform().SetPosition(GetInsideHousePosition());
    transform().SetLocalScale(inHouseScale);
    if (auto* house = MouseHouseController::instance()) house->CloseHouse();
}

float Mouse::DistanceHome() const {
    return glm::distance(transform().position(), PositionOf(returnTarget));
}

bool Mouse::ShouldCatch() const {
    return isActive && DistanceHome() >= houseNoCatchRadius;
}

// On the way out the threshold falls with distance: 1 unit from home it is 0.7 - 0.5 * 0.2 = 0.6,
// about a 40% chance, and from 5 units on it is 0.2, about 80%. On the way home it stays 0.2. An
// earlier catch in the round adds 0.3, so 0.2 becomes 0.5. A zero radius counts as far away, which
// avoids dividing by zero.
float Mouse::CatchThreshold() const {
    float threshold = RETURNING_CATCH_THRESHOLD;
    if (!isReturning) {
        float t = moveCatchChanceRadius > 0.0f ? std::clamp(DistanceHome() / moveCatchChanceRadius, 0.0f, 1.0f) : 1.0f;
        threshold = NEAR_HOME_CATCH_THRESHOLD - CATCH_THRESHOLD_GAIN * t;
    }
    return threshold + (wasCaught ? CAUGHT_BEFORE_PENALTY : 0.0f);
}

// Not a plain query: success sets wasCaught, which makes later catches in the round harder, so ask
// once per pounce. Inside houseNoCatchRadius it fails without a draw.
bool Mouse::CanBeCatched() {
    if (!ShouldCatch()) return false;
    if (engine::random::Value() <= CatchThreshold()) return false;
    wasCaught = true;
    return true;
}

void Mouse::PlayCoughtAnim() {
    engine::Ref<Mouse> self(this);
    animControl->SetAnimation("cought", kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayRideAnim();
    });
}

void Mouse::PlayIdleAnim() {
    animControl->SetAnimation("idle", kBodyTrack).SetLoop(true);
}

void Mouse::PlayRideAnim() {
    animControl->SetAnimation("ride", kBodyTrack).SetLoop(true);
}

glm::vec3 Mouse::GetInsideHousePosition() const {
    return PositionOf(insideHouseTransform);
}

engine::Transform& Mouse::GetSortingGroupTransform() const {
    return sortingGroupTransform ? sortingGroupTransform->transform() : const_cast<Mouse*>(this)->transform();
}
