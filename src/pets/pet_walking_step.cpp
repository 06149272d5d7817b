// A room pet's walk, frame by frame: it faces where it goes (turning no faster than its flip time), its walk or run
// animation plays at the speed of its feet, a stuck agent is loosened, and on arrival the pet is handed to the action
// of its state, checked against the action's spot.
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/stuck_check.hpp"
#include "pets/vector_text.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>
#include <cmath>

namespace Pet {
namespace {
constexpr const char* kFlyAnimation = "adult00fly";
// An adult runs once it moves this much faster than its walking speed.
constexpr float kRunAboveWalkingSpeed = 0.1f;
// Feet match the screen: sideways motion counts more than motion in depth.
constexpr float kFeetScale = 1.5f;
// Sideways motion of one unit per second counts as 1.4, the same motion in depth as 0.6.
constexpr float kSidewaysWeight = 1.4f;
constexpr float kDepthWeight = 0.6f;
// Below this sideways speed the pet moves in depth and faces its target object instead...
constexpr float kDepthWalkSideSpeed = 0.05f;
// ... provided it walks at least its strolling speed divided by this.
constexpr float kDepthWalkSpeedDivisor = 3.5f;
// Arrival distances: toys that need the exact spot, and needs that glide the rest of the way.
constexpr float kToySpotTolerance = 0.3f;
// Wide, because a pet within it is not sent off but glides the rest of the way; only beyond it is
// the action given up.
constexpr float kNeedSpotTolerance = 5.0f;
constexpr float kAlreadyThere = 0.01f;
constexpr int kLogDecimals = 4;

// Chooses the clip anew on each call: flying before running before walking. It relies on
// currentMovementSpeed, so SetCurrentSpeed has to run before it in the same frame.
void SetMovingAnimation(PetBehaviour& pet) {
    AnimationsController& animations = *pet.petAnimationsController;
    std::string name;
    if (pet.isFlying)
        name = kFlyAnimation;
    else if (pet.IsAdult() && pet.currentMovementSpeed > pet.walkingSpeed + kRunAboveWalkingSpeed)
        name = pet.animNames.run.run1;
    else
        name = pet.animNames.walk.GetByIndex(pet.walkAnimIndex - 1);
    animations.SetAnimation(name, 0).SetLoop(true);
    if (pet.GetSpecies() == Species::bear || pet.isFlying) return;
    bool mixing = animations.IsMixing();
    // While the walk is still being blended in after a pick-up, or after a state other than idling
    // or walking, the time scale is left as it was.
    if (mixing && (pet.wasRecentlyPickedUp || !pet.WasState({State::Idling, State::Walking}))) return;
    glm::vec3 velocity = pet.agent->velocity();
    float feet = kSidewaysWeight * std::abs(velocity.x) + kDepthWeight * std::abs(velocity.z);
    // Example: a velocity of 1 in x and 0.5 in z gives feet of 1.7; with a target speed of 2 the
    // scale is 1.5 * 1.7 / 2 = 1.275. A target speed of 0 gives 1 instead of a division by zero.
    float scale = pet.targetMovementSpeed > 0 ? kFeetScale * feet / pet.targetMovementSpeed : 1.0f;
    // The lower bound keeps the feet moving when the agent is almost at rest.
    animations.SetTimeScale(std::max(PetBehaviour::MIN_ANIMATION_TIME_SCALE, scale));
}
// A pet still standing in its talk this long after it reached its meeting point, without a talk that began in the
// last while (two lines of three seconds), lost its partner to something else: it gives the talk up.
constexpr float kMeetupPatience = 12.0f;
constexpr float kTalkLength = 8.0f;

// Looks once, after the patience has run out. It does nothing if the pet has left the meeting, is
// walking again, or has timeSinceLastAction still below the length of a talk.
void WaitForTalk(PetBehaviour& pet) {
    engine::Ref<PetBehaviour> self(&pet);
    engine::tween::DelayedCall(pet, kMeetupPatience, [self] {
        if (!self || self->currentState != State::InteractingWithPets || self->IsPetWalking()) return;
        if (self->timeSinceLastAction < kTalkLength) return;
        Log::MessageFormat(LogArea::Movement, "[{0}] waited in vain for its talk", self->name());
        self->CancelPetInteraction();
        // Cancelling the interaction may already have given the pet another state, which must not
        // be overwritten with idling.
        if (self->currentState != State::InteractingWithPets) return;
        self->SetState(State::Idling);
        self->ExecuteState();
    });
}
}  // namespace

// Takes the agent's real velocity, not the wanted speed, so an adult slowed down by the way falls
// back from running to walking.
void PetBehaviour::SetCurrentSpeed() {
    currentMovementSpeed = glm::length(agent->velocity());
}

// Does one frame of a walk and ends it when the agent has arrived or the pet is boxed in. Both
// ends take the same way: StopWalking, then Land for a flying pet or WalkTargetReached for the
// others.
void PetBehaviour::Walk() {
    if (!isWalking) return;
    SetRotationByVelocity();
    // Has to come before BoxedIn, which judges by the stuck values kept here.
    CheckIfStuck(*agent, transform().position(), STUCK_TIMER, {isStuck, stuckCount, currentStuckTime, lastPos});
    SetCurrentSpeed();
    SetMovingAnimation(*this);
    if (BoxedIn(isStuck, stuckCount)) {
        Log::MessageFormat(LogArea::Movement, "[{0}] is boxed in and gives its walk up at {1}  |  current state: {2}",
                           name(), VectorText(transform().position(), kLogDecimals), StateName(currentState));
    } else {
        // While a path is still being computed the remaining distance says nothing about arrival,
        // so the pending check comes first.
        if (!agent->enabled() || agent->pathPending() || agent->remainingDistance() > agent->stoppingDistance) return;
        Log::MessageFormat(LogArea::Movement, "Target reached! [{0}]  |  current state: {1}", name(),
                           StateName(currentState));
    }
    // Read before StopWalking, which clears isFlying.
    bool wasFlying = isFlying;
    StopWalking(true);
    if (wasFlying)
        Land();
    else
        WalkTargetReached();
}

// Decides by state what arrival means: a meeting is reported, some toys need the pet close to
// their spot, needs glide the rest of the way, and sleepers other than bears jump into bed.
// Whatever is not handled by then goes straight to IncreaseNeed.
void PetBehaviour::WalkTargetReached() {
    if (currentState == State::InteractingWithPets) {
        petAnimationsController->SetAnimation(animNames.idle.idle1, 0).SetLoop(true);
        // Started before the meeting is told, so the patience runs from the arrival itself.
        WaitForTalk(*this);
        if (MeetupController* meetups = MeetupController::instance()) meetups->MeetupTargetReached(*this);
        return;
    }
    if (IsState({State::BallsMachine, State::Massager, State::Lantern, State::Fan})) {
        if (!EnsureTargetReachedIsCorrect(kToySpotTolerance)) return;
    } else if (IsState({State::Eating, State::Drinking, State::Pinata, State::Bathing, State::Wc, State::Chimes,
                        State::IceMachine, State::Trumpet, State::Kicker}) ||
               (GetSpecies() == Species::horse && currentState == State::Arcade)) {
        // A horse at the arcade is measured against arcadePosition, not against its action.
        // Without an action the spot is the pet's own place, so the distance is 0 and IncreaseNeed
        // follows at once.
        bool arcade = currentState == State::Arcade;
        glm::vec3 spot =
            arcade ? arcadePosition : (currentAction ? currentAction->GetPosition(*this) : transform().position());
        float distance = CalculateDistanceFromTarget(spot);
        // Examples: 6 units away cancels the action, 2 units away glides for about two seconds,
        // and 0.005 counts as being there.
        if (distance > kNeedSpotTolerance) {
            CancelActionAfterWalk(distance, kNeedSpotTolerance);
            return;
        }
        if (distance > kAlreadyThere) {
            engine::Ref<PetBehaviour> self(this);
            AnimateMovementToPosition(spot, false, [self] {
                if (self) self->IncreaseNeed();
            });
            // IncreaseNeed is left to the glide's callback; going on here would start the action
            // before the pet is on its spot.
            return;
        }
    } else if (currentState == State::Sleeping && GetSpecies() != Species::bear) {
        JumpIntoBedAfterWalking();
        return;
    }
    IncreaseNeed();
}

// On false the pet has already been sent back to idling, so the caller must stop and not start the
// action.
bool PetBehaviour::EnsureTargetReachedIsCorrect(float _targetMagnitude) {
    float distance = CalculateDistanceFromTarget();
    if (distance <= _targetMagnitude) return true;
    CancelActionAfterWalk(distance, _targetMagnitude);
    return false;
}

float PetBehaviour::CalculateDistanceFromTarget() {
    // Without an action there is nothing to be away from, and 0 passes any tolerance.
    if (!currentAction) return 0;
    return CalculateDistanceFromTarget(currentAction->GetPosition(*this));
}

float PetBehaviour::CalculateDistanceFromTarget(glm::vec3 _position) {
    return glm::distance(transform().position(), _position);
}

void PetBehaviour::CancelActionAfterWalk(float _magnitude, float _targetMagnitude) {
    glm::vec3 target = currentAction ? currentAction->GetPosition(*this) : transform().position();
    Log::MessageFormat(LogArea::Movement,
                       "[{0}] target: {1} | [{0}] actual pos: {2}  | Magnitude: {3} (allowed <= {4})", name(),
                       VectorText(target, kLogDecimals), VectorText(transform().position(), kLogDecimals), _magnitude,
                       _targetMagnitude);
    // Logged before the state changes, so the message names the action that was given up.
    Log::MessageFormat(LogArea::Movement,
                       "[{0}] for [{1}] was canceled since pet is not in the right position! Switching to "
                       "idle...\nCurrent magnitude: {2} (allowed <= {3})",
                       StateName(currentState), name(), _magnitude, _targetMagnitude);
    SetState(State::Idling);
    // The pet then counts as coming from idling, not from the action it never began.
    prevState = State::Idling;
    ExecuteState();
    currentAction = nullptr;
}

// Turns the pet at most once per FLIP_MIN_TIME. Clear sideways motion decides the side; in a walk
// almost straight in depth the action's object decides. Speeds between the two limits keep the
// facing, so small swerves do not make the pet flicker.
void PetBehaviour::SetRotationByVelocity() {
    glm::vec3 velocity = agent->velocity();
    if (timeSinceLastFlip >= FLIP_MIN_TIME) {
        Rotation facing = GetCurrentRotation();
        Rotation wanted = facing;
        if (velocity.x > FLIP_THRESHOLD)
            wanted = Rotation::Right;
        else if (velocity.x < -FLIP_THRESHOLD)
            wanted = Rotation::Left;
        else if (std::abs(velocity.x) < kDepthWalkSideSpeed && currentAction && currentAction->GetTargetObject() &&
                 currentAction->GetActionType() == currentState &&
                 glm::length(velocity) >= wanderingSpeed / kDepthWalkSpeedDivisor) {
            // An object at exactly the pet's x gives no side, and the facing stays.
            float targetX = currentAction->GetTargetObject()->transform().position().x;
            float x = transform().position().x;
            if (targetX > x) wanted = Rotation::Right;
            if (targetX < x) wanted = Rotation::Left;
        }
        // Only a real turn restarts the flip time; confirming the present facing costs nothing.
        if (wanted != facing) {
            SetRotation(wanted);
            timeSinceLastFlip = 0;
        }
    }
    timeSinceLastFlip += engine::Time::delta();
}

// The facing is not stored but read from the stage's x angle: 270 degrees means right, 90 means
// left. The angles in petRotations have to agree with this split at 180. A pet without that stage
// counts as facing left.
Rotation PetBehaviour::GetCurrentRotation() const {
    if (!kidAdultStage) return Rotation::Left;
    return kidAdultStage->transform().localEulerAngles().x >= 180.0f ? Rotation::Right : Rotation::Left;
}

// Turns the picture and the colliders together, so that both face the same side. None is refused
// with an error and changes nothing.
void PetBehaviour::SetRotation(Rotation _rotation) {
    if (_rotation == Rotation::None) {
        Log::Error("ROTATION UNAVAILABLE!", &object());
        return;
    }
    if (kidAdultStage) kidAdultStage->transform().SetLocalEulerAngles(petRotations[_rotation]);
    if (collidersHolder) {
        collidersHolder->transform().SetLocalEulerAngles(collidersRotations[_rotation]);
        collidersHolder->transform().SetLocalScale(collidersScales[_rotation]);
    }
}

void PetBehaviour::SetRotationToLookAt(glm::vec3 _position) {
    // A pet at x 2 looking at x 5 gets -3 and turns right; equal x also means right.
    SetRotation(transform().position().x - _position.x > 0 ? Rotation::Left : Rotation::Right);
}

// A standing pet looks at the camera unless it is meeting another pet; a walking one looks ahead
// unless it is coming for a close-up. Without an eye constraint or the chosen target nothing
// changes.
void PetBehaviour::SetEyesTarget() {
    if (!eyeConstraint) return;
    bool standing = !IsPetWalking();
    bool atCamera =
        (standing && currentState != State::InteractingWithPets) || (IsPetWalking() && currentState == State::Closeup);
    engine::Object* target = atCamera ? cameraEyesTarget.get() : eyesTargetInFront.get();
    if (!target) return;
    glm::vec3 at = target->transform().position();
    // Written only when the target has moved, so a resting pet's constraint is left untouched.
    if (eyeConstraint->transform().position() != at) eyeConstraint->transform().SetPosition(at);
}

}  // namespace Pet
