/*
 * Builds the main map by calling one placing function after another, in an order that lets each
 * find what it needs already in the scene. The sound manager comes first; the map's manager and
 * the shop precede the houses, and the navigation and the manager precede the pets and the
 * raccoon. The start screen is built near the end, once the rest of the map stands.
 */
#include "scenes/map/map_scene.hpp"

#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "map/map_manager.hpp"
#include "map/room_handler.hpp"
#include "map/room_purchasable.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/prefabs/start_screen.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes {
namespace map {

void PlaceMapManager(engine::Scene& scene) {
    scene.Create("MapManager").AddComponent<MapManager>();
}

void PlaceShop(engine::Scene& scene) {
    scene.Create("ShopController").AddComponent<ShopController>();
}

}  // namespace map

void BuildMainMapScene(engine::Scene& scene) {
    map::PlaceSound(scene);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();
    map::PlaceCamera(scene);
    map::PlaceLandscape(scene);
    map::PlaceScenery(scene);
    map::PlaceNavigation(scene);
    prefabs::BuildWallet(scene);
    map::PlaceMapManager(scene);
    map::PlaceShop(scene);
    map::PlaceHouses(scene);
    map::PlacePets(scene);
    map::PlaceRaccoon(scene);
    map::PlaceHud(scene);
    // Without a sound manager the start screen is left out, while the play button's wiring and the
    // cheats are still called.
    if (Sounds::SoundsController* sounds = prefabs::SceneSounds(scene)) {
        prefabs::BuildStartScreen(scene, *sounds);
        // Comes after the raccoon has added its clips and the start screen is built.
        sounds->UpdateDictionary();
    }
    map::ConnectPlayButton(scene);
    prefabs::PlaceMapCheats(scene);
}

}  // namespace scenes
