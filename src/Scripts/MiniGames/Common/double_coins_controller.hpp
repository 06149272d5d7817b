// The coin bar of a mini-game's win pop-up: the coins just won and a watch-ad button that pays the same amount once
// more into the wallet, after which the number counts up to twice the reward with a pulsing coin and a shower of
// coins. The game's manager hands over the reward; the scene binds the button.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"

#include <glm/glm.hpp>

#include <string_view>

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class DoubleCoinsController : public engine::Component {
public:
    // Names the game in the rewarded event ("match2_double_coins").
    enum class SceneNameEventPrefix { runner = 0, match2 = 1, bubble_shooter = 2, trash_panda = 3, jumper = 4 };

    static constexpr float ANIMATION_DURATION = 1.0f;
    static constexpr const char* COINS_SOUND = "QV-coins-collected";
    // One pulse of the coin while the number counts: its time and how much it grows.
    static constexpr float PULSE_DURATION = 1.0f / 3.0f;
    static constexpr float PULSE_SCALE = 1.5f;

    SceneNameEventPrefix sceneNameEventPrefix = SceneNameEventPrefix::match2;
    engine::Ref<engine::Object> coinsContainer;
    engine::Ref<engine::RectTransform> coinsBar;
    glm::vec3 coinsContainerDefaultPos{0.0f};
    glm::vec3 coinsContainerWithDoubleCoinsPos{-96.76f, 0.0f, 0.0f};
    float coinsBarDefaultXPos = 196.361f;
    float coinsBarWithDoubleCoinsXPos = 273.29f;
    float coinsBarDefaultWidth = 759.482f;
    float coinsBarWithDoubleCoinsWidth = 979.27f;
    engine::Ref<engine::Text> coinsEarnedText;
    engine::Ref<engine::Object> coinsParticles;
    engine::Ref<engine::Object> coinVisual;
    engine::Ref<engine::Object> coinsParticlesContainer;
    engine::Ref<engine::Object> buttonGO;
    engine::Signal<> afterAdEvent;
    int currentReward = 0;

    void Awake() override;

    void Initialize();
    void SetToDefaultBar();
    void SetToDoubleCoinsBar();
    // Also shows the number.
    void SetCurrentReward(int rewardAmount);
    void OnWatchAdClicked();
    void AfterAdMethod(bool completed);
    void PlayAnimation();
    void AnimateCoinGain(float duration, float scaleRatio);

    static std::string_view PrefixName(SceneNameEventPrefix prefix);

private:
    void Layout(bool withButton);

    // An ad asked for by the button has not answered yet.
    bool adPending_ = false;
    // The reward of this showing has been doubled: a late second answer pays nothing.
    bool doubled_ = false;
};
