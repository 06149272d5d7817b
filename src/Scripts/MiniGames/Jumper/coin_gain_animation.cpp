/*
 * Plays a coin burst and a two-stage swell each time the component is enabled, writing the reward
 * at the peak, or at once when there is no coin to animate.
 */
#include "Scripts/MiniGames/Jumper/coin_gain_animation.hpp"

#include "Scripts/MiniGames/Common/particle_burst.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"

#include <string>

namespace MiniGames::Jumper {

void CoinGainAnimation::AnimateCoinGain() {
    if (coinParticles) PlayBurst(*coinParticles, coinParticles->transform().parent());
    if (!coinVisual) {
        SetText();
        return;
    }
    engine::Transform& coin = coinVisual->transform();
    // Zero means that the size has not been read yet.
    if (restingScale_ == glm::vec3(0.0f)) restingScale_ = coin.localScale();
    engine::tween::Cancel(*coinVisual);
    coin.SetLocalScale(restingScale_);
    // The pop-up opens over a stopped game, so the swell runs on the unscaled clock.
    engine::Ref<CoinGainAnimation> self(this);
    // Each half takes 0.275 s, and the coin peaks at 1.5 times its resting size.
    engine::tween::Scale(coin, restingScale_ * POP_SCALE, POP_SECONDS * 0.5f).IgnoreTimeScale().OnComplete([self] {
        if (!self) return;
        self->SetText();
        if (self->coinVisual)
            engine::tween::Scale(self->coinVisual->transform(), self->restingScale_, POP_SECONDS * 0.5f)
                .IgnoreTimeScale();
    });
}

void CoinGainAnimation::SetText() {
    if (!coinGainText) return;
    // This amount also stands when there is no level manager to ask.
    int amount = DEFAULT_REWARD;
    if (!useDefaultRewardValue)
        if (LevelManager* manager = LevelManager::instance()) amount = manager->rewardAmount;
    coinGainText->text = std::to_string(amount);
}

}  // namespace MiniGames::Jumper
