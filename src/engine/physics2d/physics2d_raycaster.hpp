// Pointer picking of 2D colliders: put on a camera's object, it follows the camera's ray through a screen point to
// the plane of each collider (the z of its object) and reports the enabled colliders found there on the layers of
// `eventMask` that the camera also sees, nearest first.
#pragma once

#include "engine/input/pointer.hpp"

#include <cstdint>

namespace engine {

class Physics2DRaycaster : public Raycaster {
public:
    // May change at any time, also in the middle of a drag; the next cast uses the new mask.
    std::uint32_t eventMask = 0xffffffffu;

    void Raycast(glm::vec2 screen_point, std::vector<RaycastHit>& hits) override;
};

}  // namespace engine
