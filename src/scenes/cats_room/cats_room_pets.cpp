// The cats room's six cats, placed by the room kit: the first cat of the room is the tutorial's own kind. The
// special cat vanishes and reappears in a puff of sparkles, and a petted cat purrs its delight.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "pets/cat.hpp"
#include "pets/teleport_controller.hpp"
#include "pets/tutorial_cat.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/pet_prefab.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_pets.hpp"
#include "scenes/room/rooms.hpp"

namespace scenes::cats_room {
namespace {
constexpr const char* kTeleportSparkle = "particle_sparkle";
constexpr float kTeleportSparklesPerSecond = 40.0f;
// The puff is placed at the cat's feet and sparkles round its body.
constexpr glm::vec3 kTeleportPuffCentre{0.0f, 1.2f, -0.1f};

void PlaceTeleport(engine::Scene& scene) {
    engine::Object& teleport = scene.Create("TeleportController");
    engine::Object& puff = scene.Create("TeleportParticles", &teleport.transform());
    auto& particles = puff.AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(particles, engine::Sprites::Find(kTeleportSparkle));
    particles.playOnAwake = false;
    particles.rateOverTime = kTeleportSparklesPerSecond;
    puff.transform().SetLocalPosition(kTeleportPuffCentre);
    teleport.AddComponent<TeleportController>().teleportParticles = particles;
}

Pet::PetBehaviour& AddCat(engine::Object& object, Pet::Breed breed, const prefabs::RoomPetsData& data) {
    if (!Pet::IsTutorialBreed(breed)) return object.AddComponent<Pet::Cat>();
    auto& tutorial = object.AddComponent<Room::Pet::TutorialCat>();
    tutorial.tutorialNeedsSequence = room::TutorialNeeds(data);
    return tutorial;
}
}  // namespace

void PlacePets(engine::Scene& scene) {
    // A petted cat's delight at the end of its close-up.
    prefabs::AddSceneClips(scene, {"QV-adult00closeUpIdleReaction", "QV-child00closeUpIdleReaction"});
    PlaceTeleport(scene);
    room::PlaceRoomPets(scene, CatsRoom(), AddCat);
}

}  // namespace scenes::cats_room
