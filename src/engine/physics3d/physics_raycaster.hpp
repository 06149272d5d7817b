// Pointer picking of 3D colliders: put on a camera's object, it casts the camera's ray through a screen point and
// reports every enabled collider on the layers of `eventMask` that the camera also sees, with its pick priority.
#pragma once

#include "engine/input/pointer.hpp"

#include <cstdint>

namespace engine {

class PhysicsRaycaster : public Raycaster {
public:
    // May change at any time, also in the middle of a drag; the next cast uses the new mask.
    std::uint32_t eventMask = 0xffffffffu;

    void Raycast(glm::vec2 screen_point, std::vector<RaycastHit>& hits) override;
};

}  // namespace engine
