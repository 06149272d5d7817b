// The tile-match game's pointing hand and the hint timings and grey that the board reads when the player stays idle.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

namespace MiniGames::Match2 {

class HintController : public MonoSingleton<HintController> {
public:
    float timeForHint = 4;
    float timeForFirstHint = 1.5f;
    float timeForDefaultHint = 7;
    float defaultHintDuration = 3;
    glm::vec2 handOffset{0.0f};
    engine::Ref<engine::Object> handObject;

    void Start() override;
    void DisableHint();
    void HintAt(glm::vec3 _pos);
};

}  // namespace MiniGames::Match2
