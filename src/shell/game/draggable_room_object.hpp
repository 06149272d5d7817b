// What the game state needs of a room object that the player can drag: where it stands, whether it is held, and how
// to set it down. The room's drag controller implements it.
#pragma once

#include "rooms/pickup_object.hpp"

#include <glm/vec3.hpp>

class DraggableRoomObject : public PickupObject {
public:
    // The offset that keeps two objects apart has been given since the pets woke.
    bool wasProperlyPlaced = false;

    virtual glm::vec3 RoomPosition() const = 0;
    virtual bool IsHeld() const = 0;
    // Sets the object down as a release of the finger would.
    virtual void Place(bool released) = 0;
};
