/*
 * Shows or hides map objects by asking the player controller whether the rooms they need are
 * built.
 */
#include "map/hidden_content.hpp"

#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"

#include <algorithm>

void HiddenContentBase::UnlockIfAvailable() {
    // Works both ways: an answer of false hides content that is showing.
    object().SetActive(IsAvailable());
}

bool HiddenContentByRoom::IsAvailable() const {
    return PlayerController::IsRoomBuilt(roomNeeded);
}

bool HiddenContentByMultipleRooms::IsAvailable() const {
    return std::all_of(roomsNeeded.begin(), roomsNeeded.end(),
                       [](RoomsEnum room) { return PlayerController::IsRoomBuilt(room); });
}
