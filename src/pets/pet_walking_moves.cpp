// A room pet's moves without its agent: the last short glide onto an action's exact spot, glides and bone-led jumps
// of fixed length for toy and bed sequences, the jump into bed after a walk, the step to a free spot after a sequence,
// and the nudge that sends idle pets out of a walking pet's way.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/bed_anim_controller.hpp"
#include "rooms/bed_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <cmath>

namespace Pet {
namespace {
// Units per second of the last glide onto a spot.
// Closer than this counts as at the target.
constexpr float kArrivedWithin = 1e-4f;
// Units per second of the glide onto a spot: half a unit takes about half a second.
constexpr float kAdjustSpeed = 1.0f;
// A glide that starts this close faces the action's object instead of the spot.
constexpr float kFaceObjectWithin = 0.16f;
// The free spot after a sequence is looked for this far around the wanted point.
constexpr float kFreeSpotSearch = 4.0f;
// The largest sideways offset, in either direction, of a randomly chosen free spot.
constexpr float kSideStepRange = 1.5f;
// Keeps a random side step from being so small that the pet would hardly move.
constexpr float kSmallestSideStep = 0.4f;
// Idle pets nearer than this to a pet walking to an action are sent away.
constexpr float kTooClose = 2.0f;
// The pet is re-parented into the bed half-way through its jump.
constexpr float kJumpReparentShare = 0.5f;

// Goes at most one step along the straight line. From x 0 to x 1 with a step of 0.25 it gives
// 0.25; with 0.1 left it returns the target itself, so it never overshoots. The same test keeps a
// zero length out of the division.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float step) {
    glm::vec3 offset = to - from;
    float length = glm::length(offset);
    return length <= step ? to : from + offset / length * step;
}

// Faces a point that lies to one side; a point straight ahead or behind keeps the facing.
void Face(PetBehaviour& pet, glm::vec3 point) {
    // SetRotationToLookAt turns right on equal x, which is why that case is kept away from it.
    if (point.x != pet.transform().position().x) pet.SetRotationToLookAt(point);
}
}  // namespace

// A pet has one glide at a time: a new call stops the one under way, and the callback of that one
// is not run.
void PetBehaviour::AnimateMovementToPosition(glm::vec3 _target, bool _startWalkAnimation,
                                             std::function<void()> _onFinish) {
    CancelPositionAdjustment();
    walkAdjustmentCoroutine =
        StartRoutine(PositionAdjustmentRoutine(_target, _startWalkAnimation, std::move(_onFinish)));
}

// Stops the glide where the pet is. Its _onFinish does not run, so whatever state change or
// cleanup the callback held has to come from the caller.
void PetBehaviour::CancelPositionAdjustment() {
    if (!walkAdjustmentCoroutine) return;
    Log::MessageFormat(LogArea::Movement, "CANCELED position adjustment for [{0}]  |  current state: {1}", name(),
                       StateName(currentState));
    StopRoutine(walkAdjustmentCoroutine);
    walkAdjustmentCoroutine = {};
}

// Moves the pet frame by frame at a constant speed, then runs _onFinish. For a baby it logs an
// error and ends without calling _onFinish.
engine::Routine PetBehaviour::PositionAdjustmentRoutine(glm::vec3 _target, bool _startWalkAnimation,
                                                        std::function<void()> _onFinish) {
    if (IsBaby()) {
        Log::ErrorFormat(&object(), "[{0}] cannot animate movement because stage is: {1}", name(),
                         StageName(currentStage));
        co_return;
    }
    Log::MessageFormat(LogArea::Movement, "Adjusting position for [{0}]  |  current state: {1}", name(),
                       StateName(currentState));
    if (_startWalkAnimation) petAnimationsController->SetAnimation(animNames.walk.walk1, 0).SetLoop(true);
    // An enabled agent would move the pet too and work against the positions written below. The
    // glide does not switch it on again; the next WalkRoutine does.
    if (agent->enabled()) DisableAgent();
    // Measured once, before the first step, so the choice of what to face does not change as the
    // pet comes nearer. A glide of 0.1 units faces the action's object, one of 0.5 faces the spot.
    float initialDistance = glm::distance(transform().position(), _target);
    bool faceObject = initialDistance < kFaceObjectWithin && currentAction && currentAction->GetTargetObject() &&
                      currentAction->GetActionType() == currentState;
    // Under a scaled parent the world position rounds, so the slide ends when the pet is as good as there.
    while (glm::distance(transform().position(), _target) > kArrivedWithin) {
        Face(*this, faceObject ? currentAction->GetTargetObject()->transform().position() : _target);
        // The step follows the frame time, so the speed is the same at any frame rate: a frame of
        // 0.02 seconds moves the pet 0.02 units.
        SetPosition(MoveTowards(transform().position(), _target, kAdjustSpeed * engine::Time::delta()));
        co_await engine::NextFrame();
    }
    Log::MessageFormat(LogArea::Movement, "Finished adjusting position for [{0}]. Starting action: {1}", name(),
                       StateName(currentState));
    // Emptied before the callback, which may start another glide. CancelPositionAdjustment would
    // otherwise find this handle and try to stop the routine that is just running.
    walkAdjustmentCoroutine = {};
    if (_onFinish) _onFinish();
}

// Here the time is fixed and the speed follows from it: 2 units in half a second is 4 units per
// second. The facing is set once at the start.
void PetBehaviour::SimulateMovementInFixedDuration(float _duration, glm::vec3 _targetPosition) {
    Face(*this, _targetPosition);
    glm::vec3 start = transform().position();
    engine::Ref<PetBehaviour> self(this);
    // The clamp keeps the pet on the line between start and target, even for a tween value outside
    // 0 to 1.
    engine::tween::Value(*this, 0.0f, 1.0f, _duration, [self, start, _targetPosition](float t) {
        self->SetPosition(glm::mix(start, _targetPosition, std::clamp(t, 0.0f, 1.0f)));
    });
}

// Follows an object that may move: its position is read at every tween step, so the pet ends where
// the object is then, not where it was at the start. A baby is refused with an error.
void PetBehaviour::SimulateMovementInFixedDuration(float _duration, engine::Object& _targetTransform) {
    if (IsBaby()) {
        Log::ErrorFormat(&object(), "[{0}] cannot simulate movement because stage is: {1}", name(),
                         StageName(currentStage));
        return;
    }
    Face(*this, _targetTransform.transform().position());
    glm::vec3 start = transform().position();
    engine::Ref<PetBehaviour> self(this);
    engine::Ref<engine::Object> target(_targetTransform);
    engine::tween::Value(*this, 0.0f, 1.0f, _duration, [self, start, target](float t) {
        // If the target disappears on the way, the pet stays where the last step put it.
        if (target) self->SetPosition(glm::mix(start, target->transform().position(), std::clamp(t, 0.0f, 1.0f)));
    });
}

// Two tweens share the pet's position. The vertical one takes y from the bone and keeps x and z;
// the horizontal one moves x and z and keeps y. Each reads the current position before it writes,
// so neither undoes the other's part.
void PetBehaviour::SimulateJumpAnimation(float _durationVertical, float _durationHorizontal,
                                         engine::Object& _boneTransform, glm::vec3 _targetPosition) {
    if (IsBaby()) {
        Log::ErrorFormat(&object(), "[{0}] cannot simulate jump because stage is: {1}", name(),
                         StageName(currentStage));
        return;
    }
    glm::vec3 start = transform().position();
    // Only the bone's change in depth since the start counts, not where it stood.
    glm::vec3 boneStart = _boneTransform.transform().position();
    engine::Ref<PetBehaviour> self(this);
    engine::Ref<engine::Object> bone(_boneTransform);
    // The depth correction the bone's own travel in depth asks for, fading out over the vertical part.
    auto correction = std::make_shared<float>(0.0f);
    // With the bone 0.4 deeper than at its start, the correction is 0.4 * (1 - t): 0.2 half-way
    // and 0 at the end. A horizontal part that lasts longer than the vertical one therefore still
    // ends on the target's z.
    engine::tween::Value(*this, 0.0f, 1.0f, _durationVertical, [self, bone, boneStart, correction](float t) {
        if (!bone) return;
        glm::vec3 at = bone->transform().position();
        glm::vec3 position = self->transform().position();
        self->SetPosition({position.x, at.y, position.z});
        *correction = glm::mix(at.z - boneStart.z, 0.0f, t);
    });
    engine::tween::Value(*this, 0.0f, 1.0f, _durationHorizontal, [self, start, _targetPosition, correction](float t) {
        float y = self->transform().position().y;
        self->SetPosition(
            {glm::mix(start.x, _targetPosition.x, t), y, glm::mix(start.z, _targetPosition.z, t) + *correction});
    });
}

// Runs a chain of four animations, jumpStart, jump, jumpEnd and sleepPrepare, each started when
// the one before completes, and calls IncreaseNeed at the end. Unlike PlayThen, it listens to
// completion only and not to interruption. Without a bed controller IncreaseNeed is called at
// once.
void PetBehaviour::JumpIntoBedAfterWalking() {
    BedController* beds = BedController::instance();
    if (!beds) {
        IncreaseNeed();
        return;
    }
    if (BedAnimController* bed = BedAnimController::instance()) bed->PlayJumpAnimation();
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(animNames.sleep.jumpStart, 0).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        // Looked up again instead of captured, since the controller found at the start of the jump
        // may be gone by now.
        BedController* beds = BedController::instance();
        engine::Transform* slot = beds ? beds->GetBedTransform(self->bedPositionIndex) : nullptr;
        // The movement lasts as long as the jump animation, so the pet reaches its slot as the
        // animation ends.
        float duration = self->petAnimationsController->GetAnimationDuration(self->animNames.sleep.jump);
        // Without a slot the pet plays the jump on the spot, and the chain still goes on to its
        // end.
        if (slot) {
            // The overload for objects is used because the bed plays its own animation and the
            // slot may move with it.
            self->SimulateMovementInFixedDuration(duration, slot->object());
            // The pet is hung under the slot's parent, not under the slot itself; a slot without a
            // parent leaves the pet's parent as it is.
            engine::Ref<engine::Object> bedObject(slot->parent() ? &slot->parent()->object() : nullptr);
            // In a jump of 0.8 seconds the pet is re-parented after 0.4 and has the remaining 0.4
            // to take the bed's scale.
            engine::tween::DelayedCall(*self, duration * kJumpReparentShare, [self, bedObject, duration] {
                if (!bedObject) return;
                self->SetParent(*bedObject);
                self->FitToBedScale(duration * (1.0f - kJumpReparentShare));
                self->SetSleepSortingOrder();
            });
        }
        self->petAnimationsController->SetAnimation(self->animNames.sleep.jump, 0)
            .SetOnComplete([self](engine::TrackEntry&) {
                if (!self) return;
                // Waits for the end of the jump, because until then the movement tween writes the
                // position.
                self->EnableBedBoneFollower();
                self->petAnimationsController->SetAnimation(self->animNames.sleep.jumpEnd, 0)
                    .SetOnComplete([self](engine::TrackEntry&) {
                        if (!self) return;
                        if (BedController* beds = BedController::instance())
                            self->SetRotation(beds->GetBedRotation(self->bedPositionIndex));
                        // The pet has taken the bed's facing by now; if the controller is gone, it
                        // keeps the one it landed with.
                        self->petAnimationsController->SetAnimation(self->animNames.sleep.sleepPrepare, 0)
                            .SetOnComplete([self](engine::TrackEntry&) {
                                if (self) self->IncreaseNeed();
                            });
                    });
            });
    });
}

// The shorter overloads only fill in offsets: this one looks up to 1.5 units to either side and
// not in depth.
void PetBehaviour::FindAvailablePositionAfterSequence(bool _changeStateToAnimating, std::function<void()> _onFinish) {
    FindAvailablePositionAfterSequence(-kSideStepRange, kSideStepRange, 0, _changeStateToAnimating,
                                       std::move(_onFinish));
}

void PetBehaviour::FindAvailablePositionAfterSequence(float _xRandomOffsetFrom, float _xRandomOffsetTo,
                                                      bool _changeStateToAnimating, std::function<void()> _onFinish) {
    FindAvailablePositionAfterSequence(_xRandomOffsetFrom, _xRandomOffsetTo, 0, _changeStateToAnimating,
                                       std::move(_onFinish));
}

namespace {
// The floor point near the pet's place moved by the offsets, on the floor's height; the pet's own place when the
// floor is not near.
glm::vec3 FreeSpotNear(PetBehaviour& pet, float xOffset, float zOffset) {
    glm::vec3 position = pet.transform().position();
    NavMeshController* navigation = NavMeshController::instance();
    // Without navigation the offsets are ignored too, and the glide ends where it starts.
    if (!navigation) return position;
    std::optional<glm::vec3> found =
        navigation->FindPositionWithinNavmesh(position + glm::vec3(xOffset, 0, zOffset), kFreeSpotSearch);
    // Example: a pet at x 3 with an offset of 1.2 gets the floor point found near x 4.2, with y
    // set to 0.
    return found ? glm::vec3(found->x, 0, found->z) : position;
}
}  // namespace

// The spot is looked for from where the pet stands at the call, so a caller that wants another
// starting point moves the pet first, as LeaveToilet does. For equal offsets the random choice
// falls away: 0 and 0 means the nearest floor to the pet.
void PetBehaviour::FindAvailablePositionAfterSequence(float _xRandomOffsetFrom, float _xRandomOffsetTo, float _zOffset,
                                                      bool _changeStateToAnimating, std::function<void()> _onFinish) {
    glm::vec3 target = FreeSpotNear(*this, engine::random::Range(_xRandomOffsetFrom, _xRandomOffsetTo), _zOffset);
    // Set for the length of the glide only; the callback below returns the pet to idling.
    if (_changeStateToAnimating) SetState(State::AnimatingMovement);
    engine::Ref<PetBehaviour> self(this);
    AnimateMovementToPosition(target, true, [self, onFinish = std::move(_onFinish)] {
        if (!self) return;
        self->EnableUiModule();
        self->SetState(State::Idling);
        self->ExecuteState();
        // Comes after the pet has become idle, so a caller's callback can still give it another
        // state or animation.
        if (onFinish) onFinish();
    });
}

// Unlike FindAvailablePositionAfterSequence, it sets no state for the glide, leaves the UI module
// alone, and makes the pet idle at the end only if asked.
void PetBehaviour::AnimateWalkToAvailablePosition(bool _resetToIdle, std::function<void()> _onFinish) {
    float offset = engine::random::Range(-kSideStepRange, kSideStepRange);
    // Small offsets are widened and keep their side: 0.1 becomes 0.4, -0.2 becomes -0.4, and 0
    // goes to the right. This shapes the wanted point; the floor found there may still lie nearer.
    if (std::abs(offset) < kSmallestSideStep) offset = offset < 0 ? -kSmallestSideStep : kSmallestSideStep;
    glm::vec3 target = FreeSpotNear(*this, offset, 0);
    engine::Ref<PetBehaviour> self(this);
    AnimateMovementToPosition(target, true, [self, _resetToIdle, onFinish = std::move(_onFinish)] {
        if (!self) return;
        if (_resetToIdle) {
            self->SetState(State::Idling);
            self->ExecuteState();
        }
        if (onFinish) onFinish();
    });
}

// Works only while this pet is on its way to one of the listed states. Plain strolling is not
// among them, so a wandering pet sends nobody away.
void PetBehaviour::MovePetsThatAreTooClose() {
    if (!IsPetWalking()) return;
    if (!IsState({State::Eating,
                  State::Drinking,
                  State::Sleeping,
                  State::Arcade,
                  State::Bathing,
                  State::Wc,
                  State::Closeup,
                  State::InteractingWithPets,
                  State::BallsMachine,
                  State::Pinata,
                  State::HidingBush,
                  State::Fan,
                  State::Chimes,
                  State::MouseChasing,
                  State::MouseHouse,
                  State::BalloonMachine,
                  State::AskingBalloonMachine,
                  State::Massager,
                  State::Lantern,
                  State::IceMachine,
                  State::Trumpet,
                  State::Kicker}))
        return;
    glm::vec3 position = transform().position();
    for (PetBehaviour* other : Pets()) {
        // Pets busy with something else, or with birthdayEnabled set, keep their place even when
        // they stand in the way.
        if (other == this || other->currentState != State::Idling || other->birthdayEnabled) continue;
        if (glm::distance(other->transform().position(), position) < kTooClose) other->RandomizeWalkTarget();
    }
}

}  // namespace Pet
