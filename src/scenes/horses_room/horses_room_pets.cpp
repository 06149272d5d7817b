// The horses room's six horses, placed by the room kit: the first horse of the room is the tutorial's own kind,
// which follows its own short needs until the room grows.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "pets/horse.hpp"
#include "pets/tutorial_horse.hpp"
#include "scenes/horses_room/horses_room_prefabs.hpp"
#include "scenes/prefabs/pet_prefab.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_pets.hpp"
#include "scenes/room/rooms.hpp"

namespace scenes::horses_room {
namespace {

Pet::PetBehaviour& AddHorse(engine::Object& object, Pet::Breed breed, const prefabs::RoomPetsData& data) {
    if (!Pet::IsTutorialBreed(breed)) return object.AddComponent<Pet::Horse>();
    auto& tutorial = object.AddComponent<Room::Pet::TutorialHorse>();
    tutorial.tutorialNeedsSequence = room::TutorialNeeds(data);
    return tutorial;
}

}  // namespace

void PlacePets(engine::Scene& scene) {
    // A petted horse's delight at the end of its close-up.
    prefabs::AddSceneClips(scene, {"QV-horse-adult00closeUpIdleReaction", "QV-horse-child00closeUpIdleReaction"});
    room::PlaceRoomPets(scene, HorsesRoom(), AddHorse);
}

}  // namespace scenes::horses_room
