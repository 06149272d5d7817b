// The mouse house as a room object: it offers a cat the mouse game, but not while the house is open.
#pragma once

#include "rooms/room_object.hpp"

class MouseHouseActionObject : public ActionObject {
public:
    MouseHouseActionObject() { type = Pet::PetBehaviour::State::MouseHouse; }

    bool CanPerformAction(const Pet::PetBehaviour* pet) const override;
};
