// The map's ground for walking: one plane over the meadow, baked when the scene starts, with the pond cut out; the
// walk, spawn and avoid boxes and the pond house that the map pets use; and the meetup service that walks two
// talking pets together.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "map/pets_action_manager.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "scenes/map/map_prefabs.hpp"

namespace scenes::map {
namespace {
// The baked surface lies one voxel above its source, so the source lies that much under the ground picture.
constexpr float kVoxelHeight = 0.5f / 6.0f;
// The walkable ground reaches a little past the walk box on every side.
constexpr float kWalkableMargin = 2.0f;
constexpr float kPondBlockHeight = 1.0f;

engine::Object& Corner(engine::Scene& scene, const char* name, glm::vec3 at, engine::Transform& parent) {
    engine::Object& corner = scene.Create(name, &parent);
    corner.transform().SetPosition(at);
    return corner;
}
}  // namespace

void PlaceNavigation(engine::Scene& scene) {
    engine::Object& ground = scene.Create("WalkableGround");
    glm::vec3 centre = (kWalkFrom + kWalkTo) * 0.5f;
    ground.transform().SetPosition({centre.x, -kVoxelHeight, centre.z});
    auto& source = ground.AddComponent<engine::NavMeshSource>();
    source.shape = engine::NavMeshSource::Shape::Plane;
    source.size = {kWalkTo.x - kWalkFrom.x + 2 * kWalkableMargin, 0.0f, kWalkTo.z - kWalkFrom.z + 2 * kWalkableMargin};

    engine::Object& pond = scene.Create("PondNotWalkable");
    pond.transform().SetPosition({kPondCentre.x, kPondBlockHeight * 0.5f, kPondCentre.z});
    auto& water = pond.AddComponent<engine::NavMeshSource>();
    water.size = {2 * kPondHalfSize.x, kPondBlockHeight, 2 * kPondHalfSize.y};
    water.area = engine::NavMesh::kNotWalkable;

    engine::Object& navigation = scene.Create("NavMeshController");
    auto& surface = navigation.AddComponent<engine::NavMeshSurface>();
    auto& controller = navigation.AddComponent<NavMeshController>();
    controller.defaultSurface = surface;
    navigation.AddComponent<NavMeshAutoRebake>();

    engine::Object& actions = scene.Create("PetsActionManager");
    auto& manager = actions.AddComponent<PetsActionManager>();
    engine::Transform& boxes = actions.transform();
    manager.walkBounds = {Corner(scene, "WalkFrom", kWalkFrom, boxes), Corner(scene, "WalkTo", kWalkTo, boxes)};
    manager.spawnBounds = {Corner(scene, "SpawnFrom", kSpawnFrom, boxes), Corner(scene, "SpawnTo", kSpawnTo, boxes)};
    glm::vec3 avoidFrom{kPondCentre.x - kPondHalfSize.x, 0.0f, kPondCentre.z - kPondHalfSize.y};
    glm::vec3 avoidTo{kPondCentre.x + kPondHalfSize.x, 0.0f, kPondCentre.z + kPondHalfSize.y};
    manager.avoidBounds = {Corner(scene, "AvoidFrom", avoidFrom, boxes), Corner(scene, "AvoidTo", avoidTo, boxes)};
    manager.pondHousePos = Corner(scene, "PondHouse", kPondHouse, boxes);

    scene.Create("MeetupController").AddComponent<MeetupController>();
}

}  // namespace scenes::map
