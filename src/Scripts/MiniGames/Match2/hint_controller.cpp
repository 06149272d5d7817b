/*
 * Places and hides the one hand object that points at a tile; without that object, HintAt and
 * DisableHint do nothing.
 */
#include "Scripts/MiniGames/Match2/hint_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"

namespace MiniGames::Match2 {

void HintController::Start() {
    if (!registered()) return;
    DisableHint();
}

void HintController::DisableHint() {
    if (handObject) handObject->SetActive(false);
}

void HintController::HintAt(glm::vec3 _pos) {
    if (!handObject) return;
    // The hand is moved before it is shown, so it does not flash at its previous place.
    handObject->transform().SetPosition({_pos.x + handOffset.x, _pos.y + handOffset.y, _pos.z});
    handObject->SetActive(true);
}

}  // namespace MiniGames::Match2
