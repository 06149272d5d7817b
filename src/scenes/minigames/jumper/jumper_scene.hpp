// The platform jumper's scene: the backdrop stack, the platform templates, the pet, the camera that follows it, a
// tap area over the whole screen, the level text and the money panel, the first level's hints, and the shared
// frame's pop-ups.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace MiniGames::Jumper {
class LevelGenerator;
enum class Environment;
}  // namespace MiniGames::Jumper

namespace scenes::jumper {

// The pull of gravity on the pet (world units a second squared): with its jump's impulse, a hop of about 3 units.
inline constexpr float kPetGravity = 16.0f;
// The height of the pet's feet, the part of it that meets the platforms.
inline constexpr float kPetFeetHeight = 0.3f;

// A picture on a child of `parent`.
engine::Object& PlaceSprite(engine::Object& parent, const std::string& name, const char* sprite, int order,
                            float scale);
// The environments' pictures and their decorations (templates kept under `templates`), for the generator to build.
void PlaceBackground(engine::Scene& scene, MiniGames::Jumper::LevelGenerator& generator, engine::Object& templates);
std::string AmbienceClip(MiniGames::Jumper::Environment environment);
void PlaceAmbience(engine::Scene& scene, MiniGames::Jumper::LevelGenerator& generator);
// The developer canvas, while the cheats are on.
void PlaceDebugCanvas(engine::Scene& scene);

void BuildJumperScene(engine::Scene& scene);

// What the scripted runs' bot taps now, if anything: the tap area when a jump would land (or, `careless`, when it
// would miss, to lose on purpose).
std::optional<std::string> BotTap(bool careless);

}  // namespace scenes::jumper
