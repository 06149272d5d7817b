// The horse's life outside its toys: waking with its record, its skin, the idle actions it offers, the toilet, the
// way back from the arcade, its first-time experience, and what it undoes when an action is broken off.
#include "pets/horse.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/horses/balloon_machine_controller.hpp"
#include "rooms/toys/horses/ice_machine_controller.hpp"
#include "rooms/toys/horses/kicker_controller.hpp"
#include "rooms/toys/horses/lantern_controller.hpp"
#include "rooms/toys/horses/massager_controller.hpp"
#include "rooms/toys/horses/trumpet_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/scenes.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;
}  // namespace

void Horse::Awake() {
    PetBehaviour::Awake();
    defaultSkin = DEFAULT_SKIN_NAME;
    // The horse joins the list before LoadRecord, which walks it. Its own started flag is still
    // false then, so a started horse found there is another one that was in the room earlier.
    horses.emplace_back(this);
    LoadRecord();
}

void Horse::OnDestroy() {
    // Empty references are dropped along with this horse, so the list does not gather dead
    // entries.
    std::erase_if(horses, [this](const engine::Ref<Horse>& horse) { return !horse || horse.get() == this; });
    PetBehaviour::OnDestroy();
}

void Horse::LoadRecord() {
    // A horse with a record of its own needs nothing more. Without one it counts as new: the grown
    // idle horses make room for its cradle, and the camera may move to it.
    if (LoadOwnRecord()) return;
    MovePetsFromHatchPos();
    // A horse bought during the visit shows its cradle, as does the first egg of the room; the other eggs of a room
    // opened for the first time leave the camera where the room starts.
    bool roomRunning = std::any_of(horses.begin(), horses.end(),
                                   [](const engine::Ref<Horse>& horse) { return horse && horse->started; });
    if (roomRunning || IsTutorialPet(breed))
        if (CameraMovementController* camera = CameraMovementController::instance())
            camera->UpdateHorizontalPosition(transform().position().x, CAMERA_TO_CRADLE_DURATION);
}

void Horse::Start() {
    PetBehaviour::Start();
    // Set before the early return below, so a baby also counts as started when a later horse looks
    // for a running room.
    started = true;
    if (IsBaby() || !petAnimationsController) return;
    WearStageSkin();
}

void Horse::MovePetsFromHatchPos() {
    // Babies and horses busy with something other than idling stay where they are, as does the new
    // horse itself.
    for (const engine::Ref<Horse>& horse : horses)
        if (horse && horse.get() != this && !horse->IsBaby() && horse->IsState({State::Idling}))
            horse->MakeSpaceForNewCradle();
}

int Horse::RoomLevel() {
    GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
    if (!handler) return 0;
    if (!handler->initialized) handler->Initialize();
    return handler->GetCurrentLevel();
}

bool Horse::TutorialFinished() {
    // Level 2 gives false and level 3 true. Without a gift box handler the level is 0, so the
    // tutorial counts as unfinished.
    return RoomLevel() >= TUTORIAL_END_LEVEL;
}

bool Horse::SetFullSleepTimer() {
    return RoomLevel() >= TUTORIAL_END_LEVEL;
}

bool Horse::CameBackFromMiniGame() {
    ScenesManagement* scenes = ScenesManagement::instance();
    return scenes && scenes->WasLastScene({Scenes::Runner, Scenes::FindMissingObjects});
}

void Horse::SetXpIfFirstAction(const std::string& _actionName) {
    // An action named "Eating" is kept under "Eating_completed". The key names no horse, so once
    // one horse has set it to 1, the same action by another horse returns at the check below and
    // adds no experience.
    std::string stat = _actionName + FIRST_ACTION_STAT_SUFFIX;
    if (SavedStats::GetStat(stat, 0) != 0) return;
    if (GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance()) handler->AddXp(1, false);
    SavedStats::SetStat(stat, 1);
}

void Horse::PrepareIdleActionsList() {
    // The entries are called later and return whether the action started. They capture this, so
    // the list must not be used after the horse is gone. Plays whose Start method always returns
    // false for horses, such as the pinata, have no entry.
    idleActions[State::InteractingWithPets] = [this] { return StartInteractingWithPets(); };
    idleActions[State::AskingBalloonMachine] = [this] { return StartAskingBalloonMachineSequence(); };
    idleActions[State::BalloonMachine] = [this] { return StartBalloonMachineSequence(); };
    idleActions[State::Massager] = [this] { return StartMassagerSequence(); };
    idleActions[State::Lantern] = [this] { return StartLanternSequence(); };
    idleActions[State::IceMachine] = [this] { return StartIceMachineSequence(); };
    idleActions[State::Trumpet] = [this] { return StartTrumpetSequence(); };
    idleActions[State::Kicker] = [this] { return StartKickerSequence(); };
}

void Horse::PerformWcSequence() {
    SitOnToilet(wcAnimationsController.get(), wcSkeletonRenderer.get(), wcSortingGroupTransform.get());
}

void Horse::FinishWcSequence() {
    LeaveToilet(WC_STEP_FORWARD);
}

void Horse::HandleArcadeAnimations() {
    if (GetCurrentRotation() == Rotation::Left) SetRotation(Rotation::Right);
    petAnimationsController->SetAnimation(animNames.idle.idle3, kBodyTrack);
}

void Horse::CompleteArcadeAction() {
    ReturnFromArcade(ARCADE_EXIT_OFFSET, ARCADE_EXIT_OFFSET);
}

void Horse::CancelPetSpecificActionsOnDragging() {
    // Looks at prevState, not currentState: the machine is told to finish when the balloon play
    // was the state just before the present one.
    if (prevState != State::BalloonMachine) return;
    if (BalloonMachineController* machine = BalloonMachineController::instance()) machine->FinishSequence(false);
}

// Called with the state that belongs to the dragged object. If a lantern is dragged, a horse in
// the Lantern state is freed and set idle, while a sleeping horse leaves at the currentState check
// untouched. The balloon machine differs: it is told to finish whatever this horse is doing.
void Horse::CancelActionsOnObjectDrag(State _state) {
    if (_state == State::BalloonMachine) {
        if (BalloonMachineController* machine = BalloonMachineController::instance()) {
            machine->FinishSequence(false);
            if (currentState != State::AskingBalloonMachine) {
                machine->TryToFinishSequence();
            } else {
                // A horse that was only asking is in AskingBalloonMachine, which the comparison
                // with _state further down would not match, so it is sent back to idling here.
                ResetState(true);
                SetState(State::Idling);
                ExecuteState();
            }
        }
    }
    if (currentState != _state) return;
    ResetState(true);
    // Lifted while the horse plays with it: the toy and the horse are freed as by any other cancel.
    CancelPetSpecificActions();
    // Must come after CancelPetSpecificActions, which chooses the toy to finish by currentState;
    // with Idling set earlier it would reach its default branch and leave the toy unfinished. It
    // also covers the states that the cancel does not handle.
    SetState(State::Idling);
    ExecuteState();
}

// Each handled state first ends its own toy or fixture, then breaks to the shared steps below the
// switch, which release the horse and set it idle. A new toy state needs a case here, or breaking
// it off changes nothing.
void Horse::CancelPetSpecificActions() {
    switch (currentState) {
        case State::Wc:
            DisableBoneFollower();
            // The toilet has an animations controller of its own, so resetting the horse's
            // animation below would not stop it.
            if (wcAnimationsController) {
                wcAnimationsController->StopAnimationOnTrack(kBodyTrack);
                wcAnimationsController->SetToSetupPose();
            }
            break;
        // Sleep has nothing of its own to undo, but the case is needed so that a sleeping horse
        // still gets the shared steps and does not fall to the default.
        case State::Sleeping:
            break;
        case State::BalloonMachine:
            if (BalloonMachineController* machine = BalloonMachineController::instance()) machine->FinishSequence(true);
            // The machine's drag controller is separate from the horse's own drag permission, so
            // both are given back.
            SetBalloonMachineDragAllowed(true);
            SetDragAllowed(true);
            break;
        case State::Arcade:
            SetDragAllowed(true);
            break;
        case State::Massager:
            if (MassagerController* massager = MassagerController::instance()) massager->FinishSequence(true);
            break;
        case State::Lantern:
            // Tweens on the horse are cancelled before the toy finishes, so that a movement under
            // way does not carry on after the horse has been set idle. The ice machine and the
            // trumpet do the same.
            engine::tween::Cancel(*this);
            if (LanternController* lantern = LanternController::instance()) lantern->FinishSequence();
            break;
        case State::IceMachine:
            engine::tween::Cancel(*this);
            if (IceMachineController* machine = IceMachineController::instance()) machine->FinishSequence();
            break;
        case State::Trumpet:
            engine::tween::Cancel(*this);
            if (TrumpetController* trumpet = TrumpetController::instance()) trumpet->FinishSequence(true);
            break;
        case State::Kicker:
            if (KickerController* kicker = KickerController::instance()) kicker->FinishSequence(true);
            break;
        default:
            // Returns instead of breaking, so a state not listed above, such as Eating, keeps its
            // parent, animation and drag permission.
            return;
    }
    // A play broken off also lets the player carry the horse again, whatever held it.
    SetDragAllowed(true);
    DisableBoneFollower();
    ResetParent(true);
    EnableSortingGroup();
    EnableUiModule();
    SetToIdleAnimation();
    // Only the state is set; ExecuteState is left to the caller, as CancelActionsOnObjectDrag
    // does.
    SetState(State::Idling);
    SetToObstacle();
}

void Horse::SetBalloonMachineDragAllowed(bool _allowed) {
    // A horse without a reference to the machine's drag controller can still be cancelled; this
    // step then does nothing.
    if (!ballonMachineDragController) return;
    if (_allowed)
        ballonMachineDragController->EnableDrag();
    else
        ballonMachineDragController->DisableDrag();
}

}  // namespace Pet
