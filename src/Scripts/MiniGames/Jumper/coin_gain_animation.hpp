// The coin count of the jumper's result pop-ups: as the pop-up opens, its coin swells with a burst of coins and
// settles back while the number turns to the level's reward.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

namespace engine {
class Text;
}

namespace MiniGames::Jumper {

class CoinGainAnimation : public engine::Component {
public:
    static constexpr int DEFAULT_REWARD = 5;
    static constexpr float POP_SCALE = 1.5f;
    // The whole swell, out and back.
    static constexpr float POP_SECONDS = 0.55f;

    engine::Ref<engine::Text> coinGainText;
    engine::Ref<engine::Object> coinVisual;
    engine::Ref<engine::Object> coinParticles;
    bool useDefaultRewardValue = false;

    void OnEnable() override { AnimateCoinGain(); }
    void AnimateCoinGain();
    void SetText();

private:
    // The coin's own size, kept from the first swell so that a pop-up opened mid-swell never keeps a bigger coin.
    glm::vec3 restingScale_{0.0f};
};

}  // namespace MiniGames::Jumper
