// A room's floor for walking: one plane across the room's whole width, from just in front of the camera's close-up
// plane back to the wall, baked when the scene starts, and the meetup service that walks two talking pets together.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "scenes/room/room_prefabs.hpp"

namespace scenes::room {
namespace {
// The walkable floor is this less the agents' radius all round: x from -23 to 23, the floor picture's whole width
// (the pets stroll between -18 and 14, but a toy's play may take a pet out to x 22), z from -0.1 to 5 (the wall).
constexpr glm::vec3 kFloorCentre{0.0f, kWalkableFloorTop, 2.45f};
constexpr glm::vec3 kFloorSize{47.0f, 0.0f, 6.1f};
}  // namespace

void PlaceNavigation(engine::Scene& scene) {
    engine::Object& floor = scene.Create("WalkableFloor");
    floor.transform().SetPosition(kFloorCentre);
    auto& source = floor.AddComponent<engine::NavMeshSource>();
    source.shape = engine::NavMeshSource::Shape::Plane;
    source.size = kFloorSize;

    engine::Object& navigation = scene.Create("NavMeshController");
    auto& surface = navigation.AddComponent<engine::NavMeshSurface>();
    auto& controller = navigation.AddComponent<NavMeshController>();
    controller.defaultSurface = surface;
    navigation.AddComponent<NavMeshAutoRebake>();

    scene.Create("MeetupController").AddComponent<MeetupController>();
}

}  // namespace scenes::room
