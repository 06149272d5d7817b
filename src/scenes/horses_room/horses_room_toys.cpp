// The horses room's toys. The furniture data stands them in the room; the species makes them toys here, with the
// pieces of `room_toy_parts.hpp`.
#include "engine/core/scene.hpp"
#include "scenes/horses_room/horses_room_prefabs.hpp"

namespace scenes::horses_room {

void PlaceToys(engine::Scene&) {}

void ConnectToysToCoins(engine::Scene&) {}

void ConnectHorsesToToys(engine::Scene&) {}

}  // namespace scenes::horses_room
