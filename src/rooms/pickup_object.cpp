#include "rooms/pickup_object.hpp"

void PickupObject::Awake() {
    anyObjectIsClicked = false;
}
