/*
 * Shuts the player out of the trampoline during a pet's play by turning off its click collider and
 * its dragging together, and reports whether either toy is on the shelf.
 */
#include "rooms/toys/bears/bear_toys.hpp"

#include "engine/physics3d/collider.hpp"
#include "rooms/object_drag_controller.hpp"

void TrampolineController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

void TrampolineController::FinishSequence() {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
}

bool TrampolineController::IsInShelf() const {
    return dragController && dragController->inShelf;
}

bool BoxController::IsInShelf() const {
    return dragController && dragController->inShelf;
}
