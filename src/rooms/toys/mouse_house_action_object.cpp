/*
 * Adds one veto to ActionObject's own check; with no house controller present, the base check
 * alone decides.
 */
#include "rooms/toys/mouse_house_action_object.hpp"

#include "rooms/toys/mouse_house_controller.hpp"

bool MouseHouseActionObject::CanPerformAction(const Pet::PetBehaviour* pet) const {
    if (MouseHouseController* house = MouseHouseController::instance(); house && house->houseOpen) return false;
    return ActionObject::CanPerformAction(pet);
}
