// A boat that sails back and forth along its course: it starts at a random place with a random speed, and at either
// end of the course it turns round, its pictures mirrored while it sails to the left.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class SpriteRenderer;
}

class MapBoat : public engine::Component {
public:
    std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
    glm::vec2 spawnXRange{0.0f};
    glm::vec2 speedRange{1.0f};
    // The course's ends in world x.
    glm::vec2 boundsX{-10.0f, 10.0f};
    float speed = 0;
    int dir = 1;

    void Start() override;
    void Update() override;

private:
    void SetMirrored(bool _mirrored);
};
