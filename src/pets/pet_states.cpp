// The room pet's frame and its state machine: a request records the state, the next frame does the state's entry
// work (as a rule, walk to the action's spot), and on arrival the action starts.
#include "pets/pet_behaviour.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_drag_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/hud/panels_controller.hpp"

#include <algorithm>

namespace Pet {

// Runs one frame as a ladder of early exits: dress-up, pause, bath, close-up, egg and birthday
// each end it before the steps below. Where a new step is placed therefore decides in which of
// these modes it still runs.
void PetBehaviour::Update() {
    if (dressUpEnabled) return;
    if (GameManager::IsGamePaused() && !ignoreGamePause) {
        ApplyPausedTweens(true);
        return;
    }
    ApplyPausedTweens(false);
    // A pet waits at the arcade only while its games are offered: however the games panel went away, it comes back.
    if (currentState == State::Arcade && selectedMiniGamePet.get() == this)
        if (PanelsController* panels = PanelsController::instance())
            if (panels->miniGamesPanel && !panels->miniGamesPanel->activeSelf()) RemovePetFromArcade();
    if (!TutorialFinished()) UpdateTutorial();
    const float dt = engine::Time::delta();
    if (wasRecentlyPickedUp && engine::Time::time() - lastPickUpTime >= RECENT_PICK_UP_TIME)
        wasRecentlyPickedUp = false;
    if (bathSequenceIsActive) {
        timeSinceLastBathAction += dt;
        PerformBathSequence();
        // PerformBathSequence may end the bath itself, so the flag is tested again before the
        // timeout can finish it a second time.
        if (bathSequenceIsActive && timeSinceLastBathAction >= TIME_TO_EXIT_BATH) FinishBath();
        return;
    }
    if (closeUpIsActive) {
        PerformCloseUp();
        return;
    }
    if (currentState != State::Closeup && heartParticles) heartParticles->rateOverTime = 0;
    if (currentStage == Stage::Baby) {
        Hatch();
        return;
    }
    timeSinceLastAction += dt;
    UpdateAgeAlpha(false);
    // Placed after the age update, so a pet goes on ageing during its birthday while needs, state
    // entry and walking wait.
    if (birthdayEnabled) return;
    SetFeeling();
    SetCurrentNeed();
    if (petUiModule) {
        if (!currentNeed || !petUiModule->CanShowNeedsBubble()) {
            petUiModule->DisableNeedTagHolder();
        } else if (!petUiModule->NeedTagIsActive()) {
            if (ButtonsController* buttons = ButtonsController::instance()) buttons->DisableArcadeHint();
            UpdateNeedTag();
        }
    }
    if (currentNeed) timeSinceLastNeed += dt;
    if (currentState != State::Sleeping && currentState != State::Closeup) {
        DecreaseNeedsValues();
        UpdateDirt();
    }
    SetEyesTarget();
    // Entry runs before Walk, so a target set by it is followed in the same frame. The check for
    // Dragged comes afterwards because ExecuteState may have changed currentState.
    if (stateChanged) {
        CancelNeedsTween();
        ExecuteState();
    }
    if (currentState != State::Dragged) {
        MovePetsThatAreTooClose();
        if (adultCol) adultCol->SetActive(currentStage == Stage::Adult);
        if (childCol) childCol->SetActive(currentStage == Stage::Child);
        UpdateStateTimer();
        Walk();
        ChooseIdleAction();
    } else {
        PerformDragging();
    }
}

bool PetBehaviour::ApplyPausedTweens(bool _paused) {
    // Update calls this each frame, but the tweens are touched only when the pause flips. The
    // return value tells whether it did.
    if (_paused == tweensPaused_) return false;
    tweensPaused_ = _paused;
    // The pet's own moves and waits, and those kept on its object; its sounds' fades go on.
    if (_paused) {
        engine::tween::Pause(*this);
        engine::tween::Pause(object());
    } else {
        engine::tween::Resume(*this);
        engine::tween::Resume(object());
    }
    return true;
}

// Keeps curSleepTime equal to the time left while the pet lies asleep, and at 0 once the timer has
// run out. SetState reads it to decide whether the bed slot is given up.
void PetBehaviour::UpdateStateTimer() {
    if (remainingStateTime > 0) {
        remainingStateTime -= engine::Time::delta();
        if (currentState == State::Sleeping && !isWalking && !isFlying) curSleepTime = remainingStateTime;
    }
    if (remainingStateTime <= 0) curSleepTime = 0;
    if (petUiModule) petUiModule->UpdateTimer(remainingStateTime, *this);
}

// Names the states SetState does not put on the occupied list, so being in one of them never makes
// CanPerformAction refuse it as taken.
bool PetBehaviour::IsNeverOccupied(State _state) {
    switch (_state) {
        case State::Sleeping:
        case State::InteractingWithPets:
        case State::SnappingToAction:
        case State::PlayingWithMiniBall:
        case State::Teleport:
        case State::InvisibilityTransition:
        // The wardrobe takes every pet of the room at once.
        case State::DressUp:
            return true;
        default:
            return false;
    }
}

void PetBehaviour::AddOccupied(State _state) {
    occupiedStates.push_back(_state);
}

// Takes out one entry at most. From [Idling, Fan, Idling], removing Idling leaves [Fan, Idling]; a
// state that is not listed changes nothing.
void PetBehaviour::RemoveOccupied(State _state) {
    auto found = std::find(occupiedStates.begin(), occupiedStates.end(), _state);
    if (found != occupiedStates.end()) occupiedStates.erase(found);
}

bool PetBehaviour::IsOccupied(State _state) {
    return std::find(occupiedStates.begin(), occupiedStates.end(), _state) != occupiedStates.end();
}

// Only records the request; the entry work waits for ExecuteState. Asking for the present state is
// a no-op and does not restart it, and an egg is refused with an error in the log. A state tied to
// a need must also pass CanPerformAction, or the pet plays its refusal instead.
void PetBehaviour::SetState(State _state) {
    if (_state == currentState) return;
    if (currentStage == Stage::Baby) {
        engine::log::Error("[{}] cannot SetState because stage is: {}", object().name(), StageWord(currentStage));
        return;
    }
    // A refused need leaves everything as it was, the occupied list and the bed included.
    if (GetNeed(_state) && !CanPerformAction(_state)) {
        if (petDragController) petDragController->canDrag = true;
        PlayRefusal();
        return;
    }
    if (currentState == State::Dragged) dragFinishTime = float(engine::Time::time());
    if (_state != State::AnimatingMovement) CancelPositionAdjustment();
    RemoveOccupied(currentState);
    // The slot is freed only when the sleep is over. A pet taken out of bed with 5 seconds left
    // keeps it.
    if (currentState == State::Sleeping && curSleepTime <= 0) FreeBedSlot();
    if (_state == State::Sleeping) {
        // Sleep starts from an empty need. This comes after the check above, which has to judge
        // the value the pet really had.
        if (PetNeed* sleep = GetNeed(State::Sleeping)) sleep->SetValue(0);
        prevState = currentState;
        currentState = State::Sleeping;
        stateChanged = true;
        return;
    }
    prevState = currentState;
    currentState = _state;
    if (!IsNeverOccupied(_state)) AddOccupied(_state);
    stateChanged = true;
}

void PetBehaviour::PlayRefusal() {
    if (!petAnimationsController) return;
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(animNames.sadEmotions.refuseAction, 0).SetOnComplete([self](auto&) {
        // The pet may be gone by the time the animation ends. ExecuteState is called directly
        // because SetState ignores a pet that is already idling, which would otherwise stay
        // without its idle animation.
        if (!self) return;
        self->SetState(State::Idling);
        self->ExecuteState();
    });
}

// A state without a need gives false here, which is why SetState asks GetNeed first. Sleeping is
// not listed as occupied, so after the need checks the tutorial has the last word on it.
bool PetBehaviour::CanPerformAction(State _state) {
    PetNeed* need = GetNeed(_state);
    if (!need || !need->CanPerform()) return false;
    if (HasActiveNeed() && need->IsStatic()) return false;
    if (IsOccupied(_state)) return false;
    if (_state == State::Sleeping) return CanSleepDuringTutorial();
    return true;
}

bool PetBehaviour::IsBusy() const {
    if (UnskippableAnimationPlaying()) return true;
    switch (currentState) {
        case State::Dragged:
        case State::Idling:
        case State::Walking:
        case State::Arcade:
        case State::DressUp:
        case State::AskingBalloonMachine:
        case State::Fan:
        case State::Chimes:
            return false;
        // A state added to the enum counts as busy until it is listed above.
        default:
            return true;
    }
}

void PetBehaviour::CancelActionAndSetToIdle(const std::string& _reason) {
    engine::log::Info("Handle [{}] action canceled! {}", StateName(currentState), _reason);
    SetState(State::Idling);
    // SetState has just stored the cancelled state here. Overwriting it before ExecuteState keeps
    // the bowl and toilet closings from playing for an action that never took place.
    prevState = State::Idling;
    ExecuteState();
    currentAction = nullptr;
}

// Stops movement and its effects but does not itself write currentState.
void PetBehaviour::ResetState(bool _setToObstacle) {
    if (_setToObstacle) {
        StopWalking(true);
        ResetSnappingState();
    }
    CancelPositionAdjustment();
    CancelSnappingTween();
    isWalking = false;
    isFlying = false;
    if (petAnimationsController) petAnimationsController->SetTimeScale(1);
    StopFlyingEffects();
}

// Eggs are skipped; the other pets may go back to sleep or are set idling.
void PetBehaviour::ResetRoomPetActions() {
    for (PetBehaviour* pet : Pets())
        if (pet->currentStage != Stage::Baby) pet->ResetActions(true, true);
}

}  // namespace Pet
