/*
 * Start shows the first state at once; later changes fade from whatever alpha the glow has
 * reached.
 */
#include "rooms/scenery/neon_sign_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

void NeonSignController::Start() {
    glowOn = glowOnStart;
    if (glowOnSr) glowOnSr->color = engine::Color::White().WithAlpha(glowOn ? 1.0f : 0.0f);
}

void NeonSignController::ChangeGlowState() {
    glowOn = !glowOn;
    if (!glowOnSr) return;
    // Stops a fade still running, which would otherwise pull the alpha the other way.
    engine::tween::Cancel(*glowOnSr);
    engine::tween::Fade(*glowOnSr, glowOn ? 1.0f : 0.0f, glowChangeDuration);
}
