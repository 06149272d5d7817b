// The horses room's pets. The room stands ready for them: its cradles, care objects and pet data; the species
// places them here through `room::PlaceRoomPets`, giving each its own component.
#include "engine/core/scene.hpp"
#include "scenes/horses_room/horses_room_prefabs.hpp"

namespace scenes::horses_room {

void PlacePets(engine::Scene&) {}

}  // namespace scenes::horses_room
