/*
 * Turns contact between a room object and a pet's highlight collider into an outline and an offer.
 * OnTriggerStay judges the pair while they touch and one of them is held; EnableOutlines shows the
 * verdict and tells the room object which pet it may serve. The outline ends on exit, on the pet's
 * put-down or once the held object is released. Repeated calls with an unchanged verdict return
 * early, so the pulses are not restarted.
 */
#include "rooms/highlight_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/room_object.hpp"

void HighlightController::Start() {
    if (!objectDragController)
        objectDragController = engine::Ref<ObjectDragController>(object().GetComponentInParent<ObjectDragController>());
    DisableOutlines();
}

Pet::PetBehaviour* HighlightController::PetOf(engine::Collider& other) const {
    if (!other.object().CompareTag(HIGHLIGHTER_TAG)) return nullptr;
    return other.object().GetComponentInParent<Pet::PetBehaviour>();
}

bool HighlightController::ObjectHeld() const {
    return objectDragController && objectDragController->clicked;
}

void HighlightController::OnTriggerStay(engine::Collider& other) {
    Pet::PetBehaviour* pet = PetOf(other);
    if (!pet || !roomObject) return;
    assignedPet = engine::Ref<Pet::PetBehaviour>(pet);
    bool dragged = pet->currentState == Pet::PetBehaviour::State::Dragged;
    if (!dragged && !ObjectHeld()) return;
    Pet::PetBehaviour::State type = roomObject->GetActionType();
    // Pet and object must both agree, except for DressUp, which shows the good outline whatever
    // they answer.
    bool can =
        (pet->CanPerformAction(type) && roomObject->CanPerformAction(pet)) || type == Pet::PetBehaviour::State::DressUp;
    EnableOutlines(can);
}

void HighlightController::OnTriggerExit(engine::Collider& other) {
    Pet::PetBehaviour* pet = PetOf(other);
    if (!pet) return;
    bool dragged = pet->currentState == Pet::PetBehaviour::State::Dragged;
    if (!dragged && !ObjectHeld()) return;
    if (roomObject) roomObject->RemoveAssignedPet();
    DisableOutlines();
}

void HighlightController::Update() {
    if (!assignedPet || !outlinesEnabled) return;
    if (assignedPet->currentState == Pet::PetBehaviour::State::Dragged) return;
    // Neither the pet nor the object is held any more. Without a drag controller this check does
    // nothing, and the put-down signal ends the outline.
    if (objectDragController && !objectDragController->clicked) DisableOutlines();
}

void HighlightController::EnableOutlines(bool _canPerform) {
    if (outlinesEnabled && canPerform == _canPerform) return;
    ActionObjectsHighlighter* highlighter = ActionObjectsHighlighter::instance();
    if (customMaterials && meshRend && highlighter) highlighter->AnimateSkeletonActionOutline(*meshRend, _canPerform);
    canPerform = _canPerform;
    // A bad verdict assigns no pet, so the object makes no offer to one that cannot use it.
    if (roomObject) roomObject->AssignPet(_canPerform ? assignedPet.get() : nullptr);
    if (highlighter)
        for (const ActionHighlight& highlight : highlights)
            highlighter->EnableActionOutline(highlight, _canPerform);
    // Drops the earlier subscription first: a verdict that turns from bad to good comes through
    // here again and would otherwise leave two listeners.
    StopListeningToPut();
    if (assignedPet && assignedPet->petDragController) {
        engine::Ref<HighlightController> self(this);
        putConnection = assignedPet->petDragController->SubscribeToOnPut(id(), [self] {
            if (self) self->DisableOutlines();
        });
        listenedPet = assignedPet;
    }
    outlinesEnabled = true;
}

// Leaves the object's assigned pet alone, so a pet put down on a good object keeps the offer;
// DisableHighlighter withdraws that too.
void HighlightController::DisableOutlines() {
    if (!outlinesEnabled) return;
    ActionObjectsHighlighter* highlighter = ActionObjectsHighlighter::instance();
    if (meshRend && highlighter) highlighter->StopAnimatingSkeletonActionOutline(*meshRend);
    if (customMaterials && meshRend) meshRend->material = engine::Material{};
    for (const ActionHighlight& highlight : highlights) {
        if (highlighter)
            highlighter->DisableActionOutline(highlight);
        else if (highlight.spriteRenderer)
            highlight.spriteRenderer->object().SetActive(false);
    }
    StopListeningToPut();
    outlinesEnabled = false;
}

void HighlightController::StopListeningToPut() {
    // Uses listenedPet, not assignedPet: OnTriggerStay may have stored another pet there since,
    // and the connection belongs to the first one's drag controller.
    if (listenedPet && listenedPet->petDragController)
        listenedPet->petDragController->RemoveListenerFromOnPut(putConnection);
    listenedPet = nullptr;
}

void HighlightController::DisableHighlighter() {
    if (roomObject) roomObject->RemoveAssignedPet();
    DisableOutlines();
}
