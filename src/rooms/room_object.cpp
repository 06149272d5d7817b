/*
 * Meetings between pets and room objects become pet states here. A pet put down on the object
 * comes in through OnTriggerEnter, and a dropped object uses the PerformAction without arguments;
 * both ask CanPerformAction before SetState. The two sides are linked by assignedPet, so code that
 * withdraws or uses an offer must read it before clearing it.
 */
#include "rooms/room_object.hpp"

#include "engine/core/object.hpp"
#include "pets/pet_drag_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "rooms/object_drag_controller.hpp"

#include <algorithm>

namespace {
using State = Pet::PetBehaviour::State;
using Stage = Pet::PetBehaviour::Stage;
}  // namespace

void RoomObject::Awake() {
    dragController = engine::Ref<ObjectDragController>(object().GetComponentInParent<ObjectDragController>());
}

void RoomObject::OnTriggerEnter(engine::Collider& other) {
    if (!other.object().CompareTag(ACTION_COLLIDER_TAG)) return;
    Pet::PetBehaviour* pet = other.object().GetComponentInParent<Pet::PetBehaviour>();
    assignedPet = engine::Ref<Pet::PetBehaviour>(pet);
    // The previous state must be Dragged, so an idling pet that merely wanders into the trigger
    // starts nothing.
    if (!pet || !CanPerformAction(pet) || pet->prevState != State::Dragged) return;
    PetDragController* drag = pet->petDragController.get();
    if (!drag || !drag->DraggedLongEnough()) return;
    drag->canDrag = false;
    PerformAction(*pet);
}

void RoomObject::AssignPet(Pet::PetBehaviour* pet) {
    // Withdrawal reaches the old pet through assignedPet, so it has to come before the overwrite
    // below.
    if (!pet) RemoveAssignedPet();
    assignedPet = engine::Ref<Pet::PetBehaviour>(pet);
    if (pet) pet->AddSnappingState(GetActionType(), dragController);
}

void RoomObject::RemoveAssignedPet() {
    if (assignedPet) assignedPet->RemoveSnappingState(GetActionType());
    assignedPet = nullptr;
}

void ActionObject::PerformAction(Pet::PetBehaviour& pet) {
    if (CanPerformAction(&pet)) pet.SetState(type);
}

void ActionObject::PerformAction() {
    Pet::PetBehaviour* pet = assignedPet.get();
    // Cleared before the checks, so the offer ends even when the pet may no longer act.
    assignedPet = nullptr;
    if (!pet || !CanPerformAction(pet)) return;
    pet->ResetSnappingState();
    pet->SetState(type);
}

bool ActionObject::CanPerformAction(const Pet::PetBehaviour* pet) const {
    if (!pet) return false;
    if (pet->currentStage != Stage::Adult && minStageRequired != Stage::Child) return false;
    if (pet->ignoreActionObjects) return false;
    // A pet already busy with another action is refused; only a dragged or idling one can start.
    return pet->currentState == State::Dragged || pet->currentState == State::Idling;
}

void ActionObject::OnNeedObjectClicked() {
    Pet::PetBehaviour* pet = Pet::PetBehaviour::GetPetWithNeed(type);
    // Occupancy is judged by the kind of action, so one pet eating blocks every object of that
    // type.
    if (!pet || IsOccupied()) return;
    PetUiModule* ui = pet->GetUiModule();
    if (ui && ui->CanShowNeedsBubble()) pet->PerformNeedTagAction();
}

bool ActionObject::IsState(std::initializer_list<State> states) const {
    return std::find(states.begin(), states.end(), type) != states.end();
}

bool ActionObject::IsOccupied() const {
    const auto& occupied = Pet::PetBehaviour::occupiedStates;
    return std::find(occupied.begin(), occupied.end(), type) != occupied.end();
}
