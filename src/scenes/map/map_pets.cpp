// The map's pet figures.
#include "engine/core/scene.hpp"
#include "scenes/map/map_prefabs.hpp"

namespace scenes::map {

void PlacePets(engine::Scene&) {}

}  // namespace scenes::map
