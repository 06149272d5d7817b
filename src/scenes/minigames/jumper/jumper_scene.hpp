// The platform jumper's scene: the backdrop stack, the platform templates, the pet, the camera that follows it, a
// tap area over the whole screen, the level text and the money panel, the first level's hints, and the shared
// frame's pop-ups.
#pragma once

namespace engine {
class Scene;
}

namespace scenes::jumper {

void BuildJumperScene(engine::Scene& scene);

}  // namespace scenes::jumper
