// The cats room's HUD, as every room has it.
#include "engine/core/scene.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/hud.hpp"

namespace scenes::cats_room {

void PlaceHud(engine::Scene& scene) {
    prefabs::PlaceRoomHud(scene, RoomsEnum::CatsRoom);
}

}  // namespace scenes::cats_room
