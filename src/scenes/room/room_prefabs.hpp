// The prefabs every room is put together from, one file each. A prefab places its objects in the scene and wires
// them; where one needs another's objects, it finds them by name. The room's description says what differs.
#pragma once

#include <glm/glm.hpp>

struct CameraTuning;

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::room {

struct RoomDescription;

// The room's far wall; the camera's limits keep the view inside its width.
inline constexpr float kWallZ = 5.0f;

// The camera's rig (it shakes), the panning camera with its tuning, and the input module that tells the camera
// when a finger is on the interface.
void PlaceCamera(engine::Scene& scene, const RoomDescription& room, const CameraTuning& tuning);
// How the room's camera pans and where its hints take it, from the room's camera data.
CameraTuning LoadCameraTuning(const RoomDescription& room);
// Arrows at the screen's edges towards the tutorial's target and towards gifts out of view.
void PlaceHints(engine::Scene& scene, const CameraTuning& tuning);
// The room's experience, its level gifts and the boxes that queue up for it.
void PlaceGifts(engine::Scene& scene, const RoomDescription& room);
// Opening a level gift tells the awards list (placed with the HUD) to look for news, and a won clothes item flies
// to the HUD's wardrobe button.
void ConnectGiftsToHud(engine::Scene& scene);
// The wallet with its counter, the room's coins and the room's shop with its button; before the pets, whose
// records the wallet's wake prepares.
void PlaceEconomy(engine::Scene& scene, const RoomDescription& room);
// The room's HUD: its buttons, the daily bonus, the arcade pop-up with the awards and the wardrobe's introduction;
// after the wallet, the shop and the gifts, which it uses.
void PlaceHud(engine::Scene& scene, const RoomDescription& room);
// The announcement of new content, before the wallet that decides whether it shows.
void PlaceNewContent(engine::Scene& scene);
// The walkable floor, baked when the scene starts, and the service that walks two talking pets together; before
// the pets, which stand on it from their start.
void PlaceNavigation(engine::Scene& scene);
// The walkable floor's source lies this far under the floor picture: the baked surface lies one voxel (a sixth of
// the agents' radius) above its source, so that pets stand right on the picture.
inline constexpr float kWalkableFloorTop = -0.5f / 6.0f;
// The room's sound manager and its music.
void PlaceSound(engine::Scene& scene, const RoomDescription& room);

}  // namespace scenes::room
