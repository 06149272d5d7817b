// The bears room's toys. The furniture data stands them in the room; the species makes them toys here, with the
// pieces of `room_toy_parts.hpp`.
#include "engine/core/scene.hpp"
#include "scenes/bears_room/bears_room_prefabs.hpp"

namespace scenes::bears_room {

void PlaceToys(engine::Scene&) {}

void ConnectToysToCoins(engine::Scene&) {}

void ConnectBearsToToys(engine::Scene&) {}

}  // namespace scenes::bears_room
