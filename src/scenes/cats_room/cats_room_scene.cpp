#include "scenes/cats_room/cats_room_scene.hpp"

#include "scenes/cats_room/cats_room_furniture.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/prefabs/start_screen.hpp"
#include "scenes/wardrobe/wardrobe_scene.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes {

void BuildCatsRoomScene(engine::Scene& scene) {
    cats_room::PlaceSound(scene);
    // The game's managers and the start screen, as every game scene has them; the wallet comes with the economy.
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();
    cats_room::PlaceCamera(scene);
    cats_room::PlaceBackdrop(scene);
    cats_room::PlaceRoomFurniture(scene);
    cats_room::PlaceNavigation(scene);
    cats_room::PlaceToys(scene);
    cats_room::PlaceNewContent(scene);
    cats_room::PlaceEconomy(scene);
    cats_room::ConnectToysToCoins(scene);
    cats_room::PlaceHints(scene);
    cats_room::PlaceGifts(scene);
    cats_room::PlacePets(scene);
    cats_room::PlaceHud(scene);
    cats_room::ConnectGiftsToHud(scene);
    wardrobe::PlaceWardrobe(scene, RoomsEnum::CatsRoom);
    prefabs::ListEconomyPanels(scene);
    cats_room::ConnectCatsToToys(scene);
    cats_room::PlaceTutorial(scene);
    if (Sounds::SoundsController* sounds = prefabs::SceneSounds(scene)) {
        prefabs::BuildStartScreen(scene, *sounds);
        // The sound manager woke with the room's own clips; it learns the start screen's too.
        sounds->UpdateDictionary();
    }
}

}  // namespace scenes
