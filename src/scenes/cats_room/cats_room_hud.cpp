// The cats room's HUD and its announcement of new content, as every room has them.
#include "engine/core/scene.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/hud.hpp"

namespace scenes::cats_room {

void PlaceHud(engine::Scene& scene) {
    prefabs::PlaceRoomHud(scene, RoomsEnum::CatsRoom);
}

void PlaceNewContent(engine::Scene& scene) {
    prefabs::PlaceNewContentPanel(scene);
}

}  // namespace scenes::cats_room
