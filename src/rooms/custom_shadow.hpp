// The blob shadow under a coin or a draggable item: it stays on the floor under its owner, grows paler as the owner
// rises above it, and can fade out (a collected coin) and in again.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/color.hpp"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class CustomShadow : public engine::Component {
public:
    // The owner the shadow lies under.
    engine::Ref<engine::Object> parentTransform;
    bool followParent = true;
    // Alpha is this divided by the owner's distance to the shadow, kept between the two bounds.
    float alphaModifier = 0.3f;
    float minAlpha = 0.1f;
    float maxAlpha = 0.45f;
    glm::vec3 offset{0.0f};
    glm::vec3 shelfOffset{0.0f};
    std::vector<engine::Ref<engine::SpriteRenderer>> optionalExtraRenderers;
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Color shadowColor = engine::Color::Black();
    float initialY = 0;
    bool isInShelf = false;
    bool fadeOut = false;

    void Start() override;
    void LateUpdate() override;

    void FadeOut(float _duration);
    void FadeIn(float _duration);
    void OnEnterShelf() { isInShelf = true; }
    void OnExitShelf() { isInShelf = false; }
    void SetFollowParent(bool _value) { followParent = _value; }

private:
    void SetAlpha(float _alpha);
};
