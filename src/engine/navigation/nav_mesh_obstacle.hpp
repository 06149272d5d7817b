// An obstacle on the surfaces: carving cuts its footprint out of every surface while it is enabled, so paths go round
// it; without carving, agents steer round it as they do round each other. A carving obstacle that moves further
// than `carvingMoveThreshold` is cut again at its new place.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/unshared.hpp"

#include <glm/glm.hpp>

namespace engine {

class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Capsule };
    Shape shape = Shape::Box;
    // In the object's own units; a capsule stands upright with `radius` and `height`.
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    bool carving = true;
    float carvingMoveThreshold = 0.1f;

    void OnEnable() override;
    void OnDisable() override;
    ~NavMeshObstacle() override;

private:
    friend class NavWorld;
    // Where it was last carved; a copy has not been carved yet.
    struct Placement {
        glm::vec3 at{0.0f};
    };
    Unshared<Placement> placed_;
};

}  // namespace engine
