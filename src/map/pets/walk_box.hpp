// A random spot of one of the map's boxes, for the walkers' placements and strolls.
#pragma once

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "map/pets_action_manager.hpp"

#include <algorithm>

namespace map_walk {

// x drawn evenly between the corners' x and z between their z, at height `_y`; the origin while the box is unset.
inline glm::vec3 RandomPointIn(const PetsActionManager::WalkBounds& _bounds, float _y) {
    if (!_bounds.from || !_bounds.to) return {0.0f, _y, 0.0f};
    glm::vec3 from = _bounds.from->transform().position();
    glm::vec3 to = _bounds.to->transform().position();
    float x = engine::random::Range(std::min(from.x, to.x), std::max(from.x, to.x));
    float z = engine::random::Range(std::min(from.z, to.z), std::max(from.z, to.z));
    return {x, _y, z};
}

}  // namespace map_walk
