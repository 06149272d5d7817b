#include "scenes/room/room_description.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "scenes/prefabs/birthday_party.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/prefabs/special_breed_effects.hpp"
#include "scenes/prefabs/start_screen.hpp"
#include "scenes/room/room_furniture.hpp"
#include "scenes/room/room_prefabs.hpp"
#include "scenes/wardrobe/wardrobe_scene.hpp"
#include "shell/camera/camera_tuning.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::room {
namespace {
void Run(ScenePart part, engine::Scene& scene) {
    if (part) part(scene);
}
}  // namespace

void BuildRoom(engine::Scene& scene, const RoomDescription& room) {
    PlaceSound(scene, room);
    // The game's managers and the start screen, as every game scene has them; the wallet comes with the economy.
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();
    CameraTuning tuning = LoadCameraTuning(room);
    PlaceCamera(scene, room, tuning);
    Run(room.placeBackdrop, scene);
    PlaceRoomFurniture(scene, room);
    PlaceNavigation(scene);
    Run(room.placeToys, scene);
    PlaceNewContent(scene);
    PlaceEconomy(scene, room);
    Run(room.connectToysToCoins, scene);
    PlaceHints(scene, tuning);
    PlaceGifts(scene, room);
    Run(room.placePets, scene);
    prefabs::PlaceSpecialBreedEffects(scene);
    PlaceHud(scene, room);
    ConnectGiftsToHud(scene);
    // The wardrobe dresses the pets and hides the HUD while it is open: after both.
    wardrobe::PlaceWardrobe(scene, room.room);
    prefabs::ListEconomyPanels(scene);
    Run(room.connectPetsToToys, scene);
    Run(room.placeTutorial, scene);
    // The party hides the room's objects and dresses the pets through the wardrobe: after everything else.
    prefabs::PlaceBirthdayParty(scene, std::string(SceneName(room.scene)));
    if (Sounds::SoundsController* sounds = prefabs::SceneSounds(scene)) {
        prefabs::BuildStartScreen(scene, *sounds);
        // The sound manager woke with the room's own clips; it learns the start screen's too.
        sounds->UpdateDictionary();
    }
}

}  // namespace scenes::room
