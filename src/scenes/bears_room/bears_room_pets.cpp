// The bears room's six bears, placed by the room kit: the koala bear is the tutorial's own kind, and every bear can
// play with the balls machine's mini balls.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "pets/bear.hpp"
#include "pets/tutorial_bear.hpp"
#include "rooms/toys/balls_machine_data.hpp"
#include "scenes/bears_room/bears_room_prefabs.hpp"
#include "scenes/prefabs/pet_prefab.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_pets.hpp"
#include "scenes/room/rooms.hpp"

namespace scenes::bears_room {
namespace {

Pet::PetBehaviour& AddBear(engine::Object& object, Pet::Breed breed, const prefabs::RoomPetsData& data) {
    Pet::Bear* bear = nullptr;
    if (Pet::IsTutorialBreed(breed)) {
        auto& tutorial = object.AddComponent<Room::Pet::TutorialBear>();
        tutorial.tutorialNeedsSequence = room::TutorialNeeds(data);
        bear = &tutorial;
    } else {
        bear = &object.AddComponent<Pet::Bear>();
    }
    bear->ballsMachineData = engine::Ref<BallsMachineData>(&object.AddComponent<BallsMachineData>());
    return *bear;
}

}  // namespace

void PlacePets(engine::Scene& scene) {
    // A petted bear's delight at the end of its close-up.
    prefabs::AddSceneClips(scene, {"QV-bear-adult00closeUpIdleReaction", "QV-bear-child00closeUpIdleReaction"});
    room::PlaceRoomPets(scene, BearsRoom(), AddBear);
}

}  // namespace scenes::bears_room
