// The wardrobe as a room object: a pet carried onto it and let go there is the first to be dressed, and the wardrobe
// opens.
#pragma once

#include "rooms/room_object.hpp"

namespace DressUp {

class DressUpObject : public RoomObject {
public:
    void PerformAction(Pet::PetBehaviour& _pet) override;
    Pet::PetBehaviour::State GetActionType() const override { return Pet::PetBehaviour::State::DressUp; }
    bool CanPerformAction(const Pet::PetBehaviour*) const override { return true; }
};

}  // namespace DressUp
