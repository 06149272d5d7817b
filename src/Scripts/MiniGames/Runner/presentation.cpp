/*
 * Reacts to objects being shown and to the shield's state: a callback, a countdown step that
 * scales in and out, and a bubble that follows the movement controller's shieldEnabled every
 * frame.
 */
#include "Scripts/MiniGames/Runner/presentation.hpp"

#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace MiniGames::Runner {
namespace tween = engine::tween;

void PanelEnableHook::OnEnable() {
    if (onEnabled) onEnabled();
}

void CountdownStep::OnEnable() {
    if (!sound.empty())
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(sound);
    transform().SetLocalScale(glm::vec3(0.0f));
    tween::Scale(object(), 1.0f, POP_SECONDS).Ease(engine::Ease::OutBack);
    engine::Ref<engine::Object> self(&object());
    // The delay counts from the moment of showing, pop-in included: with 0.7 and 0.25 the step is
    // gone after 0.95 seconds.
    tween::Scale(object(), 0.0f, POP_SECONDS).Ease(engine::Ease::InBack).Delay(showFor).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

void ShieldBubble::Update() {
    MovementController* movement = MovementController::instance();
    bool shown = movement && movement->shieldEnabled;
    if (bubble && bubble->activeSelf() != shown) bubble->SetActive(shown);
}

}  // namespace MiniGames::Runner
