// A neon sign whose glow switches on and off: the glow picture fades in or out over a short while whenever the
// scene's control for it calls `ChangeGlowState`.
#pragma once

#include "engine/core/component.hpp"

namespace engine {
class SpriteRenderer;
}  // namespace engine

class NeonSignController : public engine::Component {
public:
    bool glowOnStart = true;
    float glowChangeDuration = 0.25f;
    // The glow picture, over the sign's tubes.
    engine::Ref<engine::SpriteRenderer> glowOnSr;
    bool glowOn = false;

    void Start() override;
    void ChangeGlowState();
};
