// The bear's life: waking with its record, its skin, the idle actions it offers, the potty, the way back from the
// arcade, the first-action experience and what it undoes when an action is broken off.
#include "pets/bear.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/scenes.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

namespace Pet {
namespace {
// Used on both the pet's own controller and the potty's.
constexpr int kBodyTrack = 0;
constexpr const char* kWcAnimation = "wc1";
}  // namespace

// Builds the key of a saved flag, so a changed prefix, suffix or action name makes the action
// count as new again.
std::string Bear::FirstActionStat(const std::string& _actionName) {
    return FIRST_ACTION_STAT_PREFIX + _actionName + FIRST_ACTION_STAT_SUFFIX;
}

// The bear joins the shared list before its record is loaded, so LoadRecord already finds it there
// and MovePetsFromHatchPos has to skip it.
void Bear::Awake() {
    PetBehaviour::Awake();
    bears.emplace_back(this);
    LoadRecord();
    SetAgentAcceleration(BEARS_ACCELERATION);
}

// Empty references are swept out together with this bear's own.
void Bear::OnDestroy() {
    std::erase_if(bears, [this](const engine::Ref<Bear>& bear) { return !bear || bear.get() == this; });
    PetBehaviour::OnDestroy();
}

// With a record of its own the bear is done. Otherwise it is new: the other bears make room, and
// the camera moves to its cradle if some bear in the room has already started.
void Bear::LoadRecord() {
    if (LoadOwnRecord()) return;
    MovePetsFromHatchPos();
    // A bear bought during the visit shows its cradle.
    bool roomRunning =
        std::any_of(bears.begin(), bears.end(), [](const engine::Ref<Bear>& bear) { return bear && bear->started; });
    if (cradleAnimationsController && roomRunning)
        if (CameraMovementController* camera = CameraMovementController::instance())
            camera->UpdateHorizontalPosition(cradleAnimationsController->transform().position().x,
                                             CAMERA_TO_CRADLE_DURATION);
}

void Bear::Start() {
    PetBehaviour::Start();
    // Set before the early return, so babies also count as started when LoadRecord asks whether
    // the room is running.
    started = true;
    if (IsBaby() || !petAnimationsController) return;
    WearStageSkin();
}

// Gives level 0 when there is no progress handler.
int Bear::RoomLevel() {
    GiftBoxProgressHandler* levels = GiftBoxProgressHandler::instance();
    return levels ? levels->GetCurrentLevel() : 0;
}

bool Bear::TutorialFinished() {
    return RoomLevel() >= TUTORIAL_END_LEVEL;
}

// Sets nothing itself; it makes the same level test as TutorialFinished.
bool Bear::SetFullSleepTimer() {
    return RoomLevel() >= TUTORIAL_END_LEVEL;
}

// The saved stat is 0 until the action is first done and 1 from then on, so the one point of
// experience is given once per action name.
void Bear::SetXpIfFirstAction(const std::string& _actionName) {
    const std::string stat = FirstActionStat(_actionName);
    if (SavedStats::GetStat(stat, 0) != 0) return;
    if (GiftBoxProgressHandler* levels = GiftBoxProgressHandler::instance()) levels->AddXp(1, false);
    SavedStats::SetStat(stat, 1);
}

// Only grown-up bears that are idling step aside; one busy with an action is not interrupted.
void Bear::MovePetsFromHatchPos() {
    for (const engine::Ref<Bear>& bear : bears)
        if (bear && bear.get() != this && !bear->IsBaby() && bear->IsState({State::Idling}))
            bear->MakeSpaceForNewCradle();
}

void Bear::PrepareIdleActionsList() {
    idleActions[State::InteractingWithPets] = [this] { return StartInteractingWithPets(); };
    idleActions[State::BallsMachine] = [this] { return StartBallsMachineSequence(); };
    // This action is offered to the special breed alone.
    if (breed == Breed::specialBear)
        idleActions[State::InvisibilityTransition] = [this] { return StartInvisibilityTransition(); };
}

void Bear::PerformWcSequence() {
    SitOnToilet(nullptr, wcSkeletonRenderer.get(), wcSortingGroupTransform.get());
    // The potty starts its half afresh, without blending from whatever it showed.
    if (wcAnimationsController) {
        wcAnimationsController->SetEmptyAnimation(kBodyTrack, DEFAULT_MIX_DURATION);
        wcAnimationsController->SetAnimation(kWcAnimation, kBodyTrack, true);
    }
}

void Bear::FinishWcSequence() {
    LeaveToilet(WC_STEP_FORWARD);
}

void Bear::HandleArcadeAnimations() {
    SetRotation(Rotation::Right);
    // The name comes from the catalogue, so the names must have been refreshed for the present
    // stage.
    petAnimationsController->SetAnimation(animNames.idle.idle3, kBodyTrack).SetLoop(true);
}

// True after either mini-game, and false when there is no scene manager.
bool Bear::CameBackFromMiniGame() {
    ScenesManagement* scenes = ScenesManagement::instance();
    return scenes && scenes->WasLastScene({Scenes::Jumper, Scenes::Match2});
}

void Bear::CompleteArcadeAction() {
    ReturnFromArcade(-ARCADE_EXIT_RANGE, ARCADE_EXIT_RANGE);
}

void Bear::CancelPetSpecificActionsOnDragging() {
    // Bears never enter the balloon machine's play, so only a claimed ball is let go.
    RemoveAssignedMiniBall();
}

// Does nothing if the bear has already left the given state. Idling is set here too because the
// default branch of CancelPetSpecificActions leaves the state as it is; ExecuteState then acts on
// it.
void Bear::CancelActionsOnObjectDrag(State _state) {
    if (currentState != _state) return;
    ResetState(true);
    CancelPetSpecificActions();
    SetState(State::Idling);
    ExecuteState();
}

// Wc and Arcade break out of the switch into the shared clean-up at the end, while the other
// branches return early and skip it.
void Bear::CancelPetSpecificActions() {
    switch (currentState) {
        case State::Wc:
            ResetParent(true);
            if (wcAnimationsController) {
                wcAnimationsController->StopAnimationOnTrack(kBodyTrack);
                // The setup pose follows the stop so that the potty is not left in the pose where
                // its animation broke off.
                wcAnimationsController->SetToSetupPose();
            }
            break;
        case State::Arcade:
            SetDragAllowed(true);
            break;
        case State::BallsMachine:
            // Returns at once, so neither the shared clean-up nor ResetMiniBallParams below runs
            // for this state.
            CancelBallsMachinePlay();
            return;
        default:
            // In other states only the ball's data is reset; parent, animation and state stay
            // untouched.
            ResetMiniBallParams();
            return;
    }
    // Reached only from Wc and Arcade: frees the bear from what held it, then puts it back to
    // idling as an obstacle with its UI on.
    DisableBoneFollower();
    ResetParent(true);
    EnableUiModule();
    SetToIdleAnimation();
    SetState(State::Idling);
    SetToObstacle();
    ResetMiniBallParams();
}

}  // namespace Pet
