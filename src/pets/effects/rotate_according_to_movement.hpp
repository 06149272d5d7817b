// Rolls a room item about its depth axis in proportion to how far it moved since the last frame, as a ball rolls
// when it is pushed along the floor. The item's drag controller stops the rolling while the item is lifted and
// while it lies on the shelf.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

class RotateAccordingToMovement : public engine::Component {
public:
    // Degrees per unit moved, per second of the frame.
    float speed = 100;
    bool canRotate = true;
    bool inShelf = false;

    void SetCanRotate(bool _canRotate) { canRotate = _canRotate; }
    void SetInShelf(bool _inShelf) { inShelf = _inShelf; }

    void Start() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Object> cTransform;
    glm::vec3 prevPos{0.0f};
};
