/*
 * Places the shadow in LateUpdate, after the frame's updates, and sets its alpha from the distance
 * to its owner. While fadeOut is set the alpha belongs to the fade tweens, and LateUpdate only
 * moves the shadow.
 */
#include "rooms/custom_shadow.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

#include <glm/geometric.hpp>

#include <algorithm>

void CustomShadow::Start() {
    if (!sr) sr = engine::Ref<engine::SpriteRenderer>(object().GetComponent<engine::SpriteRenderer>());
    if (sr) shadowColor = sr->color;
    initialY = 0;
}

void CustomShadow::LateUpdate() {
    engine::Transform& own = transform();
    if (followParent && parentTransform) {
        if (isInShelf) {
            own.SetLocalPosition(shelfOffset);
        } else {
            glm::vec3 parent = parentTransform->transform().position();
            own.SetPosition({parent.x + offset.x, initialY + offset.y, parent.z + offset.z});
        }
    }
    if (fadeOut || !parentTransform) return;
    float distance = glm::distance(parentTransform->transform().position(), own.position());
    // With the default values a distance of 1 gives 0.3, 0.5 gives 0.6 and is cut to 0.45, and 5
    // gives 0.06 and is raised to 0.1. Distance zero cannot be divided by, so it takes the
    // maximum.
    float alpha = distance > 0 ? alphaModifier / distance : maxAlpha;
    SetAlpha(std::clamp(alpha, minAlpha, maxAlpha));
}

void CustomShadow::SetAlpha(float _alpha) {
    engine::Color color = shadowColor.WithAlpha(_alpha);
    if (sr) sr->color = color;
    for (engine::Ref<engine::SpriteRenderer>& extra : optionalExtraRenderers)
        if (extra) extra->color = color;
}

void CustomShadow::FadeOut(float _duration) {
    fadeOut = true;
    if (!sr) return;
    engine::tween::Cancel(*sr);
    engine::tween::Fade(*sr, 0.0f, _duration);
}

void CustomShadow::FadeIn(float _duration) {
    if (!sr) return;
    engine::tween::Cancel(*sr);
    engine::Ref<CustomShadow> self(this);
    // fadeOut is cleared only when the fade ends; any earlier, LateUpdate would overwrite the
    // tween's alpha each frame.
    engine::tween::Fade(*sr, maxAlpha, _duration).OnComplete([self] {
        if (self) self->fadeOut = false;
    });
}
