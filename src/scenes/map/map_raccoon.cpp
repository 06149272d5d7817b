// The raccoon on the map and its trashcan.
#include "engine/core/scene.hpp"
#include "scenes/map/map_prefabs.hpp"

namespace scenes::map {

void PlaceRaccoon(engine::Scene&) {}

}  // namespace scenes::map
