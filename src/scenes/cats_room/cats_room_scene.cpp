#include "scenes/cats_room/cats_room_scene.hpp"

#include "scenes/cats_room/cats_room_prefabs.hpp"

namespace scenes {

void BuildCatsRoomScene(engine::Scene& scene) {
    cats_room::PlaceSound(scene);
    cats_room::PlaceCamera(scene);
    cats_room::PlaceBackdrop(scene);
    cats_room::PlaceHints(scene);
}

}  // namespace scenes
