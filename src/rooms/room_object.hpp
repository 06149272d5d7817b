// A thing in a room that offers a pet one action (a bowl Eating, the bed Sleeping, a toy its own state), and the
// standard object that does so. An offer is recorded on the pet while it is dragged over the object (or the object
// over it); a pet released onto the object's trigger starts the action at once.
#pragma once

#include "engine/core/component.hpp"
#include "engine/physics3d/collider.hpp"
#include "pets/pet_behaviour.hpp"

#include <initializer_list>

class ObjectDragController;

class RoomObject : public engine::Component, public engine::TriggerHandler {
public:
    // The collider tag of a pet's action collider, which the pet enables when it is put down.
    static constexpr const char* ACTION_COLLIDER_TAG = "ActionCollider";

    // The pet this object currently offers its action to.
    engine::Ref<Pet::PetBehaviour> assignedPet;
    // Found on the object or a parent on wake; none for objects that cannot be moved.
    engine::Ref<ObjectDragController> dragController;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    virtual void PerformAction(Pet::PetBehaviour& pet) = 0;
    virtual Pet::PetBehaviour::State GetActionType() const = 0;
    virtual bool CanPerformAction(const Pet::PetBehaviour* pet) const = 0;

    // Offers the action to the pet (none withdraws any offer first).
    void AssignPet(Pet::PetBehaviour* pet);
    // Withdraws the offer from the assigned pet and forgets it.
    void RemoveAssignedPet();
};

class ActionObject : public RoomObject {
public:
    Pet::PetBehaviour::State type = Pet::PetBehaviour::State::Idling;
    // Child opens the object to children; Adult and Baby admit only adults.
    Pet::PetBehaviour::Stage minStageRequired = Pet::PetBehaviour::Stage::Adult;

    void PerformAction(Pet::PetBehaviour& pet) override;
    // The dropped object has landed: the assigned pet starts the action when it still may; the offer is gone.
    void PerformAction();
    Pet::PetBehaviour::State GetActionType() const override { return type; }
    bool CanPerformAction(const Pet::PetBehaviour* pet) const override;

    // The object was tapped: the first pet whose need it meets now goes to it.
    void OnNeedObjectClicked();
    bool IsState(std::initializer_list<Pet::PetBehaviour::State> states) const;
    // Some pet uses or is heading to this kind of object.
    bool IsOccupied() const;
};
