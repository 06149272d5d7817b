// The map, "MainMap": a bright landscape wider than the screen, with the three room houses, a pond, a river and
// trees, over which the camera pans; a tap on a built house dives into its room. Its builder places one prefab after
// another, as the rooms' builders do.
#pragma once

namespace engine {
class Scene;
}  // namespace engine

namespace scenes {

void BuildMainMapScene(engine::Scene& scene);

}  // namespace scenes
