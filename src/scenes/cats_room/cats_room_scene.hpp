// The cats room, "CatsRoom": a bright children's room wider than the screen, which the camera pans across. Its
// builder places one prefab after another; each part of the room (its backdrop, camera, hints, sound, and what
// later parts of the game add) comes from a prefab function of its own.
#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

void BuildCatsRoomScene(engine::Scene& scene);

}  // namespace scenes
