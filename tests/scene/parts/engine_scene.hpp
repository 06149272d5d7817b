// The engine's test scene and its benchmark scene, built from the test pictures, rig and clips. The test scene is a
// small room under a perspective camera: a figure walks to and fro round a box, a ball bounces and can be dropped
// again with a tap, sparkles twinkle at a star-shaped window, a poster has a star cut out of it, and a button plays
// a click. Tests, the window program and the scripted journeys all build the same scene.
#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <string_view>

namespace engine {
class Scene;
}  // namespace engine

namespace scene {

// Where the baked test assets are: "test-assets" beside the running program.
std::filesystem::path TestAssetsFolder();
// Points the engine's sounds, rigs and pictures at that folder and loads its atlases.
void UseTestAssets(const std::filesystem::path& folder = TestAssetsFolder());

void BuildEngineScene(engine::Scene& scene);
// 400 sprites of one atlas moving about and 12 figures walking on the spot, under an orthographic camera.
void BuildBenchScene(engine::Scene& scene);

// Names of what the scene holds, for tests and journeys.
namespace names {
inline constexpr std::string_view kCamera = "Camera";
inline constexpr std::string_view kFigure = "Figure";
inline constexpr std::string_view kObstacle = "Box";
inline constexpr std::string_view kBall = "Ball";
inline constexpr std::string_view kStarWindow = "StarWindow";
inline constexpr std::string_view kPoster = "Poster";
inline constexpr std::string_view kTitle = "Title";
inline constexpr std::string_view kButton = "PlayButton";
inline constexpr std::string_view kClickClip = "TestClick";
}  // namespace names

// Where things stand in the room, in world units.
namespace layout {
inline constexpr glm::vec3 kObstacle{0.0f, 0.0f, 1.4f};
inline constexpr glm::vec3 kWaypointLeft{-3.2f, 0.0f, 1.4f};
inline constexpr glm::vec3 kWaypointRight{3.2f, 0.0f, 1.4f};
inline constexpr glm::vec3 kBallDrop{-4.4f, 3.2f, -0.6f};
inline constexpr float kBallRadius = 0.44f;
inline constexpr glm::vec3 kStarWindow{-3.6f, 2.85f, 5.9f};
inline constexpr glm::vec3 kPoster{3.8f, 2.85f, 5.9f};
}  // namespace layout

}  // namespace scene
