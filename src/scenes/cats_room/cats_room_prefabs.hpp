// The prefabs of the cats room, one file each. A prefab places its objects in the scene and wires them; where one
// needs another's objects, it finds them by name.
#pragma once

#include <glm/glm.hpp>

struct CameraTuning;

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::cats_room {

// The room's far wall reaches from -kHalfWidth to kHalfWidth in X; the camera's limits keep the view inside it.
inline constexpr float kWallZ = 5.0f;
// Places on the wall kept free for room furniture that later parts of the game bring.
inline constexpr glm::vec3 kWindowSpot{0.0f, 3.9f, kWallZ};
inline constexpr glm::vec3 kShelfSpot{-9.0f, 2.2f, kWallZ};
inline constexpr glm::vec3 kCatDoorSpot{-16.5f, 0.0f, kWallZ};

// Wall, floor, rugs, window and furniture, in layers from the wall forwards, and the empty spots named above.
void PlaceBackdrop(engine::Scene& scene);
// The raccoon that now and then shows itself outside the big window.
void PlaceRaccoonWindow(engine::Scene& scene);
// The camera's rig (it shakes), the panning camera with its tuning, and the input module that tells the camera
// when a finger is on the interface.
void PlaceCamera(engine::Scene& scene);
// How the room's camera pans and where its hints take it, from the room's camera data.
CameraTuning LoadCameraTuning();
// Arrows at the screen's edges towards the tutorial's target and towards gifts out of view.
void PlaceHints(engine::Scene& scene);
// The room's experience, its level gifts and the boxes that queue up for it.
void PlaceGifts(engine::Scene& scene);
// Opening a level gift tells the awards list (placed with the HUD) to look for news, and a won clothes item flies
// to the HUD's wardrobe button.
void ConnectGiftsToHud(engine::Scene& scene);
// The wallet with its counter, the room's coins and the cats' shop with its button; before the pets, whose
// records the wallet's wake prepares.
void PlaceEconomy(engine::Scene& scene);
// The room's HUD: its buttons, the daily bonus, the arcade pop-up with the awards and the wardrobe's introduction;
// after the wallet, the shop and the gifts, which it uses.
void PlaceHud(engine::Scene& scene);
// The announcement of new content, before the wallet that decides whether it shows.
void PlaceNewContent(engine::Scene& scene);
// The walkable floor, baked when the scene starts, and the service that walks two talking pets together; before
// the pets, which stand on it from their start.
void PlaceNavigation(engine::Scene& scene);
// The six cats, after the furniture, the gifts and the wallet, whose wake prepares the pets' lists.
void PlacePets(engine::Scene& scene);
// The room's sound manager and its music.
void PlaceSound(engine::Scene& scene);
// The toys that the furniture stands in the room become toys the cats play with and the player taps: after the
// furniture.
void PlaceToys(engine::Scene& scene);
// The tutorial cat's needs, hands and the wrapped bed and arcade it leads to: after the pets and the gifts.
void PlaceTutorial(engine::Scene& scene);
// The level gifts that hold the room's bed and arcade machine, which the tutorial points at.
inline constexpr const char* kBedGiftName = "CatsRoomBed";
inline constexpr const char* kArcadeGiftName = "CatsRoomArcade";
// Each cat learns where it stands to play with each toy, and meets the room's mouse and litter box: after the pets.
void ConnectCatsToToys(engine::Scene& scene);
// A cat's play with a toy pays coins from the toy: after the economy, whose coins these are.
void ConnectToysToCoins(engine::Scene& scene);

}  // namespace scenes::cats_room
