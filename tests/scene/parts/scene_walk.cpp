// The ground of the test scene, the box that stands on it and the figure that walks round the box.
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "scene/parts/engine_scene.hpp"
#include "scene/parts/scene_parts.hpp"
#include "scene/parts/scene_pieces.hpp"

namespace scene {
namespace {
// The ground stops balls everywhere, but the figure walks only in the middle of the room.
constexpr glm::vec3 kGroundSize{40.0f, 1.0f, 20.0f};
constexpr glm::vec3 kWalkableSize{14.0f, 0.0f, 7.0f};
constexpr glm::vec3 kWalkableCentre{0.0f, 0.0f, 1.4f};

constexpr float kBoxScale = 1.5f;
// The box's footprint in its own units; its picture is 0.88 wide.
constexpr glm::vec3 kBoxFootprint{0.9f, 1.0f, 0.9f};

constexpr float kFigureScale = 1.5f;
constexpr float kFigureSpeed = 1.1f;
constexpr float kFigureAcceleration = 6.0f;
constexpr float kFigureRadius = 0.3f;
constexpr float kFigureHeight = 1.5f;
constexpr float kFigureStoppingDistance = 0.05f;
}  // namespace

void BuildWalk(engine::Scene& scene) {
    engine::Object& ground = scene.Create("Ground");
    auto& floor = ground.AddComponent<engine::BoxCollider>();
    floor.SetSize(kGroundSize);
    floor.SetCenter({0, -kGroundSize.y * 0.5f, 0});
    auto& walkable = ground.AddComponent<engine::NavMeshSource>();
    walkable.shape = engine::NavMeshSource::Shape::Plane;
    walkable.center = kWalkableCentre;
    walkable.size = kWalkableSize;
    auto& surface = ground.AddComponent<engine::NavMeshSurface>();

    auto& box = Picture(scene, std::string(names::kObstacle), "box", layout::kObstacle);
    box.transform().SetLocalScale(kBoxScale);
    auto& obstacle = box.object().AddComponent<engine::NavMeshObstacle>();
    obstacle.shape = engine::NavMeshObstacle::Shape::Box;
    obstacle.size = kBoxFootprint;
    obstacle.center = {0, kBoxFootprint.y * 0.5f, 0};
    obstacle.carving = true;

    engine::Object& figure = scene.Create(std::string(names::kFigure));
    figure.transform().SetPosition(layout::kWaypointLeft);
    figure.transform().SetLocalScale(kFigureScale);
    auto& skeleton = figure.AddComponent<engine::SkeletonAnimation>("figure");
    skeleton.initialAnimation = "idle";
    auto& agent = figure.AddComponent<engine::NavMeshAgent>();
    agent.speed = kFigureSpeed;
    agent.acceleration = kFigureAcceleration;
    agent.radius = kFigureRadius;
    agent.height = kFigureHeight;
    agent.stoppingDistance = kFigureStoppingDistance;
    auto& walker = figure.AddComponent<Walker>();
    walker.waypoints = {layout::kWaypointRight, layout::kWaypointLeft};

    // The floor is baked at once; the box cuts its footprint out as soon as it is switched on.
    surface.BuildNavMesh();
}

}  // namespace scene
