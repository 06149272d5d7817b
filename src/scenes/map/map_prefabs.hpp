// The prefabs of the map, one file each. A prefab places its objects in the scene and wires them; where one needs
// another's objects, it finds them by name.
#pragma once

#include <glm/glm.hpp>

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::map {

// The ground is the x/z plane at height 0. Pets stroll inside the walk box; the pond, in front on the left, is kept
// clear of their walks.
inline constexpr glm::vec2 kGroundHalfSize{40.0f, 15.0f};
inline constexpr float kGroundCentreZ = 4.5f;
inline constexpr glm::vec3 kWalkFrom{-20.0f, 0.0f, -2.5f};
inline constexpr glm::vec3 kWalkTo{20.0f, 0.0f, 6.5f};
// Pets start anywhere on the meadow right of the pond.
inline constexpr glm::vec3 kSpawnFrom{-11.0f, 0.0f, -1.5f};
inline constexpr glm::vec3 kSpawnTo{16.0f, 0.0f, 4.5f};
inline constexpr glm::vec3 kPondCentre{-15.0f, 0.0f, 0.5f};
inline constexpr glm::vec2 kPondHalfSize{3.4f, 1.8f};
inline constexpr glm::vec3 kPondHouse{-15.5f, 0.0f, 3.2f};
// Where the raccoon's trashcan stands, beside the lamp post on the left.
inline constexpr glm::vec3 kTrashcanSpot{-21.0f, 0.0f, 7.0f};

// The scene's sound manager and the map's own music.
void PlaceSound(engine::Scene& scene);
// The camera that pans across the landscape, tuned from the map's camera data, and the input module.
void PlaceCamera(engine::Scene& scene);
// Sky, hills, ground, pond, river, trees and the rest of the landscape, from the back forwards.
void PlaceLandscape(engine::Scene& scene);
// The river with its fish, a sailing boat and a leaping dolphin.
void PlaceScenery(engine::Scene& scene);
// The walkable ground, baked when the scene starts; the boxes the map pets walk, start and keep out of; the pond
// house; the meetup service. Before the pets.
void PlaceNavigation(engine::Scene& scene);
// The map's manager, before the houses and the pets that it lists.
void PlaceMapManager(engine::Scene& scene);
// The coin shop that knows the houses; it restores bought houses at its start, before the houses start.
void PlaceShop(engine::Scene& scene);
// The three room houses with their canvases, pop-ups and particles, listed with the map's manager and the shop, and
// the hint hand over the cats-room house: after the manager and the shop.
void PlaceHouses(engine::Scene& scene);
// The bar of buttons between the map and the rooms.
void PlaceHud(engine::Scene& scene);
// The start screen's play button shows a new player the hand over the cats-room house: after the start screen.
void ConnectPlayButton(engine::Scene& scene);
// The map's pet figures, one per breed, listed with the map's manager: after the navigation and the manager.
void PlacePets(engine::Scene& scene);
// The raccoon and its trashcan: after the navigation and the manager.
void PlaceRaccoon(engine::Scene& scene);

}  // namespace scenes::map
