/*
 * Clears the hold flag shared by all pickups as each wakes, and prefers touch to mouse.
 */
#include "rooms/pickup_object.hpp"

#include "engine/input/input.hpp"

void PickupObject::Awake() {
    anyObjectIsClicked = false;
}

glm::vec2 PickupObject::FingerPosition() {
    const auto& touches = engine::Input::touches();
    if (!touches.empty()) return touches.front().position;
    return engine::Input::mousePosition();
}
