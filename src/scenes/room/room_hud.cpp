// A room's HUD and its announcement of new content.
#include "engine/core/scene.hpp"
#include "scenes/prefabs/hud.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_prefabs.hpp"

namespace scenes::room {

void PlaceHud(engine::Scene& scene, const RoomDescription& room) {
    prefabs::PlaceRoomHud(scene, room.room);
}

void PlaceNewContent(engine::Scene& scene) {
    prefabs::PlaceNewContentPanel(scene);
}

}  // namespace scenes::room
