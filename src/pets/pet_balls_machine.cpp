// A grown cat or bear presses the balls machine by itself: it walks up to it, presses the button, and the machine
// shoots a ball that is the pet's at once; the press pays the machine's coins.
#include "economy/coins/coin_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "pets/pet_behaviour.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/balls_machine_controller.hpp"
#include "rooms/toys/balls_machine_data.hpp"
#include "shell/animation/animations_controller.hpp"

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;

// Answers null both when there is no machine and when its object is inactive in the hierarchy, so
// one null test covers both cases for the callers.
BallsMachineController* Machine() {
    BallsMachineController* machine = BallsMachineController::instance();
    return machine && machine->object().activeInHierarchy() ? machine : nullptr;
}
}  // namespace

// Every refusal returns before SetState, so a false answer leaves the state and the idle timer as
// they were.
bool PetBehaviour::StartBallsMachineImplementation() {
    BallsMachineController* machine = Machine();
    if (!machine || !ballsMachineData || machine->IsInShelf()) return false;
    if (machine->objectDragController && machine->objectDragController->IsHeld()) return false;
    if (IsOccupied(State::BallsMachine) || !IsAdult() || HasActiveNeed()) return false;
    SetState(State::BallsMachine);
    timeSinceLastIdleAction = 0;
    return true;
}

void PetBehaviour::ExecuteBallsMachineImplementation() {
    BallsMachineController* machine = Machine();
    // Looked up afresh, since the machine can vanish after the start. Giving up here comes before
    // the drag and the UI module are turned off, so neither needs restoring.
    if (!machine) {
        CancelActionAndSetToIdle("Balls Machine is not in the room");
        return;
    }
    SetRotationToLookAt(machine->transform().position());
    machine->StartSequence();
    if (machine->objectDragController) machine->objectDragController->DisableDrag();
    DisableUiModule();
    engine::Ref<PetBehaviour> self(this);
    petAnimationsController->SetAnimation(animNames.toys.ballsMachine.toy0, kBodyTrack)
        .SetOnComplete([self](engine::TrackEntry&) {
            // A pet that has left the state gets no ball and pays no coins here;
            // CancelBallsMachinePlay is what releases the machine then.
            if (!self || self->currentState != State::BallsMachine) return;
            self->SetToIdleAnimation();
            self->EnableUiModule();
            BallsMachineController* machine = Machine();
            // Without a machine there is no ball and no payment; the UI module is already back on,
            // and the pet just goes to idling.
            if (!machine) {
                self->SetState(State::Idling);
                self->ExecuteState();
                return;
            }
            if (machine->objectDragController) machine->objectDragController->EnableDrag();
            machine->ShootBallAndAssignToPet(*self);
            if (CoinController* coins = CoinController::instance()) coins->SpawnCoins(false, int(State::BallsMachine));
            machine->FinishSequence();
        });
}

void PetBehaviour::CancelBallsMachinePlay() {
    // Asks for the instance directly rather than through Machine(), so an inactive machine still
    // gets its drag back and its sequence finished.
    if (BallsMachineController* machine = BallsMachineController::instance()) {
        if (machine->objectDragController) machine->objectDragController->EnableDrag();
        machine->FinishSequence();
    }
    EnableUiModule();
    ResetMiniBallParams();
}

}  // namespace Pet
