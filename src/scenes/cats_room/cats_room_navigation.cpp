// The cats room's floor for walking: one plane across the room's whole width, from just in front of the camera's
// close-up plane back to the wall, baked when the scene starts; the meetup service that walks two talking pets
// together; the sound of a petted cat's delight; and the puff of sparkles the special cat vanishes and reappears in.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/teleport_controller.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"

namespace scenes::cats_room {
namespace {
// The walkable floor is this less the agents' radius all round: x from -23 to 23, the floor picture's whole width
// (the pets stroll between -18 and 14, but the hiding bush's play takes a cat out to x 22), z from -0.1 to 5 (the
// wall).
// The baked surface lies one voxel (a sixth of the agents' radius) above its source, so the source lies that much
// under the floor picture and pets stand right on it.
constexpr float kVoxelHeight = 0.5f / 6.0f;
constexpr glm::vec3 kFloorCentre{0.0f, -kVoxelHeight, 2.45f};
constexpr glm::vec3 kFloorSize{47.0f, 0.0f, 6.1f};
constexpr const char* kTeleportSparkle = "particle_sparkle";
constexpr float kTeleportSparklesPerSecond = 40.0f;
// The puff is placed at the cat's feet and sparkles round its body.
constexpr glm::vec3 kTeleportPuffCentre{0.0f, 1.2f, -0.1f};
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
    // A petted cat's delight at the end of its close-up.
    prefabs::AddSceneClips(scene, {"QV-adult00closeUpIdleReaction", "QV-child00closeUpIdleReaction"});

    engine::Object& teleport = scene.Create("TeleportController");
    engine::Object& puff = scene.Create("TeleportParticles", &teleport.transform());
    auto& particles = puff.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(particles, engine::Sprites::Find(kTeleportSparkle));
    particles.playOnAwake = false;
    particles.rateOverTime = kTeleportSparklesPerSecond;
    puff.transform().SetLocalPosition(kTeleportPuffCentre);
    teleport.AddComponent<TeleportController>().teleportParticles = particles;
}

}  // namespace scenes::cats_room
