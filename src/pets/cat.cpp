// The cat's life outside its toys: waking with its record, its skin, the idle actions it offers, the litter box,
// the way back from the arcade, and what it undoes when an action is broken off.
#include "pets/cat.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_drag_controller.hpp"
#include "rooms/bed_anim_controller.hpp"
#include "rooms/toys/chimes_controller.hpp"
#include "rooms/toys/fan_controller.hpp"
#include "rooms/toys/hiding_bush_controller.hpp"
#include "rooms/toys/mouse.hpp"
#include "rooms/toys/mouse_house_controller.hpp"
#include "rooms/toys/pinata_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/scenes.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;
}  // namespace

void Cat::Awake() {
    // The base wakes first. The cat then joins the list before its record is loaded, so the scan
    // in LoadRecord meets it too, but its own started flag is still false and cannot make the room
    // look as if it were running.
    PetBehaviour::Awake();
    defaultSkin = DEFAULT_SKIN_NAME;
    cats.emplace_back(this);
    LoadRecord();
}

void Cat::OnDestroy() {
    // Empty references are swept out along with this cat, so the list does not gather dead
    // entries.
    std::erase_if(cats, [this](const engine::Ref<Cat>& cat) { return !cat || cat.get() == this; });
    PetBehaviour::OnDestroy();
}

void Cat::LoadRecord() {
    // A cat whose own record loads is done here; what follows is for a cat without one, whose
    // cradle needs room and perhaps the camera.
    if (LoadOwnRecord()) return;
    MovePetsFromHatchPos();
    // A cat bought during the visit (its room already running) shows its cradle, as does the tutorial's first egg.
    bool roomRunning =
        std::any_of(cats.begin(), cats.end(), [](const engine::Ref<Cat>& cat) { return cat && cat->started; });
    // A missing stat reads as 0, so a first visit counts as the start of the tutorial.
    bool firstEgg = IsTutorialPet(breed) && SavedStats::GetStat("tutorial_progress", 0) == 0;
    if (cradleAnimationsController && (roomRunning || firstEgg))
        if (CameraMovementController* camera = CameraMovementController::instance())
            camera->UpdateHorizontalPosition(cradleAnimationsController->transform().position().x,
                                             CAMERA_TO_CRADLE_DURATION);
}

void Cat::Start() {
    PetBehaviour::Start();
    // Set before the baby check, so a room whose cats are all still babies counts as running when
    // another cat arrives.
    started = true;
    if (IsBaby() || !petAnimationsController) return;
    if (!mouse)
        if (MouseHouseController* house = MouseHouseController::instance()) mouse = house->mouse;
    WearStageSkin();
}

void Cat::MovePetsFromHatchPos() {
    // Cats busy with something other than idling stay where they are, so making room does not
    // break off a play or a sleep.
    for (const engine::Ref<Cat>& cat : cats)
        if (cat && cat.get() != this && !cat->IsBaby() && cat->IsState({State::Idling})) cat->MakeSpaceForNewCradle();
}

void Cat::PrepareIdleActionsList() {
    // Each entry reports whether its action really began: the toy starters return false and leave
    // the state alone when the toy or the cat is not ready.
    idleActions[State::InteractingWithPets] = [this] { return StartInteractingWithPets(); };
    idleActions[State::BallsMachine] = [this] { return StartBallsMachineSequence(); };
    idleActions[State::Pinata] = [this] { return StartPinataSequence(); };
    idleActions[State::HidingBush] = [this] { return StartHidingBushSequence(); };
    idleActions[State::Fan] = [this] { return StartFanSequence(); };
    idleActions[State::Chimes] = [this] { return StartChimesSequence(); };
    idleActions[State::MouseHouse] = [this] { return StartMouseHouseSequence(); };
}

bool Cat::StartBallsMachineSequence() {
    return StartBallsMachineImplementation();
}

void Cat::ExecuteBallsMachineSequence() {
    ExecuteBallsMachineImplementation();
}

void Cat::ExecuteMiniBallSequence() {
    ExecuteMiniBallSequenceImplementation();
}

void Cat::PerformWcSequence() {
    SitOnToilet(wcAnimationsController.get(), wcSkeletonRenderer.get(), wcSortingGroupTransform.get());
}

void Cat::FinishWcSequence() {
    LeaveToilet(WC_STEP_FORWARD);
}

void Cat::HandleArcadeAnimations() {
    SetRotation(Rotation::Left);
    petAnimationsController->SetAnimation(animNames.idle.idle1, kBodyTrack).SetLoop(true);
}

bool Cat::CameBackFromMiniGame() {
    ScenesManagement* scenes = ScenesManagement::instance();
    return scenes && scenes->WasLastScene({Scenes::BubbleShooter, Scenes::FindCats});
}

void Cat::CompleteArcadeAction() {
    ReturnFromArcade(ARCADE_EXIT_OFFSET, ARCADE_EXIT_OFFSET);
}

void Cat::CancelPetSpecificActionsOnDragging() {
    RemoveAssignedMiniBall();
}

void Cat::CancelActionsOnObjectDrag(State _state) {
    // A cat doing something else is left alone when the toy is lifted.
    if (currentState != _state) return;
    ResetState(true);
    // Lifted while the cat plays with it (the pinata can be carried at any time): the toy and the cat are freed as
    // by any other cancel, so the toy takes taps again and the cat leaves its bone and parent.
    CancelPetSpecificActions();
    // The balls machine and default branches leave the cancel before its shared SetState, so
    // idling is set here whichever branch ran.
    SetState(State::Idling);
    ExecuteState();
}

void Cat::CancelPetSpecificActions() {
    // Cases that break fall through to the shared reset below the switch; those that return skip
    // it. A new toy that locks dragging, parents the cat or disables its UI module should break,
    // or the cat stays locked after a cancel.
    switch (currentState) {
        case State::Wc:
            // The cat is let go before the toilet's animation is stopped and its pose reset, so it
            // does not follow a bone that snaps back.
            DisableBoneFollower();
            if (wcAnimationsController) {
                wcAnimationsController->StopAnimationOnTrack(kBodyTrack);
                wcAnimationsController->SetToSetupPose();
            }
            break;
        case State::Sleeping:
            if (BedAnimController* bed = BedAnimController::instance()) bed->ResetJumpAnimation();
            break;
        case State::HidingBush:
            // Tweens tied to the cat are stopped before the bush is finished, so none of them runs
            // on into the reset. The fan and the chimes keep the same order.
            engine::tween::Cancel(*this);
            if (HidingBushController* bush = HidingBushController::instance()) bush->FinishSequence();
            break;
        case State::Fan:
            engine::tween::Cancel(*this);
            if (FanController* fan = FanController::instance()) fan->FinishSequence();
            break;
        case State::Chimes:
            engine::tween::Cancel(*this);
            // The true marks a broken-off play; the normal end in ExecuteChimesSequence passes
            // false. The pinata makes the same distinction.
            if (ChimesController* chimes = ChimesController::instance()) chimes->FinishSequence(true);
            break;
        case State::MouseHouse:
            if (MouseHouseController* house = MouseHouseController::instance()) house->CancelSequence();
            break;
        case State::MouseChasing:
        // Chase and pounce share one way back, since in both the mouse is out of its house and has
        // to be reset as well.
        case State::MouseJump:
            if (mouse) mouse->ResetMouseOnCancelAction();
            break;
        case State::Pinata:
            if (PinataController* pinata = PinataController::instance()) pinata->FinishSequence(true);
            break;
        case State::BallsMachine:
            CancelBallsMachinePlay();
            return;
        default:
            // Any other state gives up just its mini ball; drag permission, parent and state are
            // left as they were.
            ResetMiniBallParams();
            return;
    }
    // Undoes what the toy plays set up: the drag lock, the parent, the bone follower, the disabled
    // UI module and the missing obstacle. It resembles FinishToyPlay but spawns no coins, so a
    // cancelled play pays nothing.
    SetDragAllowed(true);
    ResetParent(true);
    DisableBoneFollower();
    EnableUiModule();
    SetToIdleAnimation();
    SetState(State::Idling);
    SetToObstacle();
    ResetMiniBallParams();
}

}  // namespace Pet
