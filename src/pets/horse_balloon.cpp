// The horse at the balloon machine: the play in which it catches the machine's special balloon, the passive wait in
// which it stands by the machine asking for balloons, and its answer when the machine's button calls for a horse.
#include "economy/coins/coin_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "pets/horse.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/horses/balloon_machine_controller.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;
}  // namespace

// A missing, inactive or shelved machine refuses first, then a missing or inactive animations
// controller, and then a machine that is being dragged or clicked. The drag controller is
// optional: without it only isDragging tells whether the machine is held. The asking state is
// tested only when `_asking` is true, so that test never keeps a horse from going over from asking
// to playing.
bool Horse::MayTakeBalloonMachine(bool _asking) const {
    BalloonMachineController* machine = BalloonMachineController::instance();
    if (!machine || !machine->object().activeInHierarchy() || machine->IsInShelf()) return false;
    if (!ballonMachineAnimationsController || !ballonMachineAnimationsController->object().activeInHierarchy())
        return false;
    bool held = machine->isDragging || (ballonMachineDragController && ballonMachineDragController->clicked);
    if (held || IsOccupied(State::BalloonMachine) || HasActiveNeed()) return false;
    return !_asking || !IsOccupied(State::AskingBalloonMachine);
}

// Only puts the horse into the state, through TakeToy; the play itself runs in
// ExecuteBalloonMachineSequence. False means that nothing was changed.
bool Horse::StartBalloonMachineSequence() {
    if (!MayTakeBalloonMachine(false)) return false;
    TakeToy(State::BalloonMachine);
    return true;
}

bool Horse::StartAskingBalloonMachineSequence() {
    if (!MayTakeBalloonMachine(true)) return false;
    TakeToy(State::AskingBalloonMachine);
    return true;
}

// Not a pure question: an idle horse with an active need plays its refusal before the answer is
// false. A walking or asking horse with a need is turned down without that animation.
bool Horse::CanPlayWithBalloonMachine() {
    if (!IsState({State::Idling, State::Walking, State::AskingBalloonMachine})) return false;
    if (currentState == State::Idling && HasActiveNeed()) {
        canSetEmotion = true;
        engine::Ref<Horse> self(this);
        petAnimationsController->SetAnimation(animNames.sadEmotions.refuseAction, kBodyTrack)
            .SetOnComplete([self](engine::TrackEntry&) {
                // The horse may have taken up something else while it refused, so it goes back to
                // the idle animation only if it is still idling.
                if (self && self->currentState == State::Idling) self->SetToIdleAnimation();
            });
        return false;
    }
    return !HasActiveNeed();
}

// Makes no checks of its own and, unlike StartBalloonMachineSequence, executes the state at once.
void Horse::PlayWithBalloonMachine() {
    SetState(State::BalloonMachine);
    ExecuteState();
}

void Horse::ExecuteBalloonMachineSequence() {
    BalloonMachineController* machine = BalloonMachineController::instance();
    if (!machine) return;
    SetRotationToLookAt(machine->transform().position());
    SetBalloonMachineDragAllowed(false);
    machine->StartSequence();
    BeginToyPlay();
    engine::Ref<Horse> self(this);
    // The catch has two parts: the horse idles while balloons come, then one random index picks
    // both the machine's shot and the horse's catch. The machine counts from 1 and the animations
    // from 0, so index 1 gives shot 2 and the second catch animation.
    PlayThen(animNames.toys.horses.balloonMachine.balloonIdle, [self] {
        // Looked up again, because the machine may have gone while the idle animation played.
        BalloonMachineController* machine = BalloonMachineController::instance();
        if (!machine) return;
        machine->StopSpawningBalloons();
        int i = self->animNames.toys.horses.balloonMachine.GetRandomIndex();
        machine->ShootSequenceBalloon(i + 1);
        self->PlayThen(self->animNames.toys.horses.balloonMachine.GetByIndex(i), [self] {
            self->FindAvailablePositionAfterSequence(0.0f, 0.0f, false, [self] {
                if (self) self->FinishBallooonMachineSequence();
            });
        });
    });
}

// Gives back what the play took: the UI module, the machine's drag and the horse's own drag. The
// machine may be gone by now, and the horse still has to return to idling.
void Horse::FinishBallooonMachineSequence() {
    EnableUiModule();
    SetBalloonMachineDragAllowed(true);
    if (BalloonMachineController* machine = BalloonMachineController::instance()) machine->FinishSequence(false);
    SetDragAllowed(true);
    SetToObstacle();
    SetState(State::Idling);
    ExecuteState();
    if (CoinController* coins = CoinController::instance()) coins->SpawnCoins(false, int(State::BalloonMachine));
}

void Horse::ExecuteAskingBalloonMachineSequence() {
    if (BalloonMachineController* machine = BalloonMachineController::instance())
        SetRotationToLookAt(machine->transform().position());
    PlayAskingIdle(0);
}

// `_played` counts the idles finished before this one. With a limit of 3 the calls run with 0, 1
// and 2, and after the third idle the horse returns to Idling. The asking takes neither the UI nor
// the drag away, so there is nothing to give back.
void Horse::PlayAskingIdle(int _played) {
    engine::Ref<Horse> self(this);
    PlayThen(animNames.toys.horses.balloonMachine.balloonIdle, [self, _played] {
        if (_played + 1 < ASKING_BALLOON_IDLES) {
            self->PlayAskingIdle(_played + 1);
            return;
        }
        self->SetState(State::Idling);
        self->ExecuteState();
    });
}

}  // namespace Pet
