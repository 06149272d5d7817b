// Play with a ball from the balls machine. The cats room has no balls machine yet, so no pet is ever handed a ball:
// the machine's idle action is never offered, and the steps that would drop a ball only clear the pet's ball state.
#include "pets/pet_behaviour.hpp"

#include "engine/core/object.hpp"

namespace Pet {

bool PetBehaviour::StartBallsMachineImplementation() {
    return false;
}

void PetBehaviour::ExecuteBallsMachineImplementation() {
    CancelActionAndSetToIdle("Balls Machine is not in the room");
}

void PetBehaviour::ExecuteMiniBallSequenceImplementation() {
    CancelActionAndSetToIdle("no mini ball to play with");
}

void PetBehaviour::ExecuteDropMiniBallSequence(bool _resetToIdleState) {
    ResetMiniBallParams();
    if (_resetToIdleState) {
        SetState(State::Idling);
        ExecuteState();
    }
}

bool PetBehaviour::HasMiniBall() const {
    return bool(assignedMiniBall);
}

bool PetBehaviour::ShouldDropMiniballBeforeSequence() const {
    if (IsState({State::Eating, State::Drinking, State::Bathing, State::Sleeping, State::BallsMachine, State::Pinata}))
        return true;
    return currentState == State::Closeup && GetSpecies() == Species::cat;
}

void PetBehaviour::ResetMiniBallParams() {
    wantsToDropMiniBall = false;
    assignedMiniBall = nullptr;
}

void PetBehaviour::RemoveAssignedMiniBall() {
    assignedMiniBall = nullptr;
}

}  // namespace Pet
