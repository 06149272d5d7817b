// The arrows beside a sideways scroll list: each lights up while there is more to see on its side.
#pragma once

#include "engine/core/component.hpp"

#include <glm/vec2.hpp>

namespace engine {
class Image;
class ScrollRect;
struct Sprite;
}  // namespace engine

class ArrowsController : public engine::Component {
public:
    engine::Ref<engine::ScrollRect> scrollRect;
    // The normalised scroll positions at which the left and the right arrow go dark.
    glm::vec2 bounds{0.01f, 0.99f};
    engine::Ref<engine::Image> leftArrow;
    engine::Ref<engine::Image> rightArrow;
    const engine::Sprite* offSprite = nullptr;
    const engine::Sprite* onSprite = nullptr;

    void Update() override;
};
