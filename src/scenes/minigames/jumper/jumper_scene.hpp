// The platform jumper's scene: the backdrop stack, the platform templates, the pet, the camera that follows it, a
// tap area over the whole screen, the level text and the money panel, the first level's hints, and the shared
// frame's pop-ups.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Scene;
}

namespace scenes::jumper {

void BuildJumperScene(engine::Scene& scene);

// What the scripted runs' bot taps now, if anything: the tap area when a jump would land (or, `careless`, when it
// would miss, to lose on purpose).
std::optional<std::string> BotTap(bool careless);

}  // namespace scenes::jumper
