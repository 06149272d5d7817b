// A pet dropped onto a room object that offered itself flies along a short arc onto the object's spot and starts
// the object's action there; the offers it collected while carried are kept in its snapping record.
#include "economy/gifts/gift_item.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/bed_controller.hpp"
#include "rooms/object_drag_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Pet {
namespace {
// Seconds in which a pet dropped on the bed shrinks to the bed's size, over the second half of its snap.
constexpr float kBedFitSeconds = 0.3f;
}  // namespace

// Carries a dropped pet onto the object that offered itself and starts that object's action.
// Offers gather in the snapping record while the pet is carried; SnapToAction picks one, locks the
// object and flies the pet over in an arc. FinishSnapping then releases the object and clears the
// record before the action begins, with a lie-down animation in between for sleep. Offering a
// state again replaces its earlier offer.
void PetBehaviour::SnappingAction::AddSnappingState(State _state, engine::Ref<ObjectDragController> _dragController) {
    RemovePlacementState(_state);
    currentStates.push_back({_state, _dragController});
}

// Erasing the first match is enough, because AddSnappingState leaves at most one entry per state.
// A state that was never offered is ignored.
void PetBehaviour::SnappingAction::RemovePlacementState(State _state) {
    auto offer = std::find_if(currentStates.begin(), currentStates.end(),
                              [_state](const SnappingState& entry) { return entry.state == _state; });
    if (offer != currentStates.end()) currentStates.erase(offer);
}

void PetBehaviour::AddSnappingState(State _state, engine::Ref<ObjectDragController> _objectDragController) {
    snappingAction.AddSnappingState(_state, _objectDragController);
}

void PetBehaviour::RemoveSnappingState(State _state) {
    snappingAction.RemovePlacementState(_state);
}

void PetBehaviour::ResetSnappingState() {
    snappingAction.ResetSnappingState();
}

void PetBehaviour::SnapToAction() {
    if (IsBaby()) {
        Log::ErrorFormat(&object(), "[{0}] cannot snap because stage is: {1}", name(), StageName(currentStage));
        return;
    }
    SetState(State::SnappingToAction);
    ExecuteState();
    double sinceGift = engine::Time::time() - GiftItem::lastGiftOpenTime;
    // Soon after a gift was opened the snap waits out the rest of the delay and calls itself
    // again, so everything from the baby check onwards is decided afresh. The wait shares
    // snappingTweenId with the flight, so CancelSnappingTween stops either.
    if (sinceGift < SNAP_GIFT_RETRY_DELAY) {
        engine::Ref<PetBehaviour> self(this);
        snappingTweenId = engine::tween::DelayedCall(*this, float(SNAP_GIFT_RETRY_DELAY - sinceGift), [self] {
            if (self) self->SnapToAction();
        });
        return;
    }
    if (!snappingAction.ShouldExecute()) {
        // The object withdrew its offer while the snap waited for a gift to open: the pet lands as any drop does.
        SetState(State::Idling);
        ExecuteState();
        PlacePetToAvailableSpot(false);
        return;
    }
    State actionState = snappingAction.GetPlacementState();
    if (!CanMultiplePetsPerformAction(actionState) && !IsOccupied(actionState)) AddOccupied(actionState);
    if (ObjectDragController* item = snappingAction.GetObjectDragController().get()) {
        // Dragging stays disabled during the flight so the player cannot pull the target away;
        // ResetSnappingAction enables it again. An object still in the player's hand is put down
        // first.
        item->DisableDrag();
        if (item->IsHeld()) item->Place(true);
    }
    PetAction* action = GetAction(actionState);
    if (!action) {
        FinishSnapping(actionState);
        return;
    }
    if (actionState == State::Sleeping) {
        // Set before the flight, so a save made in mid-air sees a sleeper and SaveAllPets can set
        // up its sleep if it is not yet in bed.
        currentState = State::Sleeping;
        if (PetNeed* sleep = GetNeed(State::Sleeping)) sleep->SetValue(0);
    }
    engine::Ref<engine::Object> follow(action->GetTargetTransform(*this));
    glm::vec3 fixedTarget = follow ? follow->transform().position() : action->GetPosition(*this);
    glm::vec3 start = transform().position();
    float distance = glm::distance(start, fixedTarget);
    // Long flights are shortened for the arc and duration only: a distance 9 units over the limit
    // counts as 6 over. The pet still travels the whole way.
    if (distance > SNAP_REF_MAX_DISTANCE) distance -= std::sqrt(distance - SNAP_REF_MAX_DISTANCE);
    float height = SNAP_ARC_HEIGHT * distance;
    float duration = SNAP_DURATION * distance;
    CancelSnappingTween();
    engine::Ref<PetBehaviour> self(this);
    // Shared by the update and completion callbacks, which each hold their own copy of the
    // captures; a plain bool would not carry the mark from one to the other.
    auto midDone = std::make_shared<bool>(false);
    snappingTweenId = engine::tween::Value(*this, 0.0f, 1.0f, duration,
                                           [self, start, fixedTarget, follow, height, action, midDone](float t) {
                                               // An object that moves during the flight is tracked
                                               // on every update; without one, the position taken
                                               // at the start is used.
                                               glm::vec3 target = follow ? follow->transform().position() : fixedTarget;
                                               glm::vec3 at = glm::mix(start, target, std::clamp(t, 0.0f, 1.0f));
                                               at.y += self->snapHeightCurve.Evaluate(t) * height;
                                               self->SetPosition(at);
                                               if (t > 0.5f && !*midDone) {
                                                   *midDone = true;
                                                   self->ExecuteMidSnapActions(action);
                                               }
                                           })
                          .Ease(engine::Ease::InSine)
                          .OnComplete([self, action, actionState, midDone] {
                              if (!self) return;
                              // With a very short flight or a long frame, no update may have run
                              // past the halfway point, so the step is made up here before
                              // finishing.
                              if (!*midDone) self->ExecuteMidSnapActions(action);
                              self->FinishSnapping(actionState);
                          });
}

// Only sleepers other than bears change parent in mid-flight. The shrink started here leaves a
// tween id behind, so EnableBedBoneFollower does not snap the scale while it is still running.
void PetBehaviour::ExecuteMidSnapActions(PetAction* _petAction) {
    if (!_petAction || _petAction->GetActionType() != State::Sleeping) return;
    if (GetSpecies() == Species::bear) return;
    BedController* beds = BedController::instance();
    engine::Transform* slot = beds ? beds->GetBedTransform(bedPositionIndex) : nullptr;
    if (!slot || !slot->parent()) return;
    SetParent(slot->parent()->object());
    FitToBedScale(kBedFitSeconds);
    SetSleepSortingOrder();
}

// The state comes in as an argument because the record that held it is cleared on the first line.
// Sleep begins only once the lie-down animation has ended; other actions begin at once.
void PetBehaviour::FinishSnapping(State _actionState) {
    ResetSnappingAction();
    currentAction = GetAction(_actionState);
    if (_actionState != State::Sleeping) {
        AfterSnappingActions(_actionState);
        return;
    }
    if (BedController* beds = BedController::instance()) SetRotation(beds->GetBedRotation(bedPositionIndex));
    EnableBedBoneFollower();
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(animNames.sleep.sleepPrepare, 0)
        .SetOnComplete([self, _actionState](engine::TrackEntry&) {
            if (self) self->AfterSnappingActions(_actionState);
        });
}

void PetBehaviour::AfterSnappingActions(State _actionState) {
    SetState(_actionState);
    stateChanged = false;
    IncreaseNeed();
}

void PetBehaviour::CancelSnappingTween() {
    if (snappingTweenId) engine::tween::Cancel(snappingTweenId);
    snappingTweenId = 0;
}

// Does nothing when no offer is ready to execute. The object and the occupied state are both read
// from the record, so they must be released before it is reset, or the object would stay locked
// and the state taken.
void PetBehaviour::ResetSnappingAction() {
    if (!snappingAction.ShouldExecute()) return;
    if (ObjectDragController* item = snappingAction.GetObjectDragController().get()) item->EnableDrag();
    RemoveOccupied(snappingAction.GetPlacementState());
    snappingAction.ResetSnappingState();
}

}  // namespace Pet
