// The gift part of a mini-game's win panel: after a won level a gift for the room pops up with a burst, the player
// taps it (or it is collected for them when they leave the panel), it flies to its target and the room's gift badge
// counts up. A bar also holds the experience fraction that the room's handler pushes to it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/tween/curve.hpp"
#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
class RectTransform;
}  // namespace engine
class GiftGainedTracker;

class GiftProgressBar : public engine::Component {
public:
    static constexpr float GIFT_COLLECTION_ANIMATION_DELAY = 1.25f;
    // After the gift could appear, how long a leaving player still waits before it is collected for them.
    static constexpr float AUTO_COLLECT_GRACE = 0.65f;
    static constexpr const char* REPOSITION_CLIP = "GiftIconReposition";

    float animDuration = 0.6f;
    float delay = 0.5f;
    bool isStatic = false;
    bool hasAutoReset = false;
    bool animateOnGiftGained = false;
    float coinsContainerYTargetPos = 0;
    engine::Ref<engine::Image> giftButtonImage;
    engine::Ref<engine::Button> giftButton;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::Button> nextLevelButton;
    std::vector<engine::Ref<GiftGainedTracker>> giftGainedTrackersToUpdate;
    engine::AnimationCurve giftButtonMoveCurve = engine::AnimationCurve::Constant(0.0f);
    engine::Ref<engine::Object> giftButtonMoveTarget;
    engine::Ref<engine::Object> giftButtonGO;
    engine::Ref<engine::Object> collectedGiftIconGO;
    engine::Ref<engine::RectTransform> giftCheckmark;
    engine::Ref<engine::Object> coinsContainer;
    engine::Ref<engine::Object> mainPanelContent;
    engine::Ref<engine::Object> flare;
    engine::Ref<engine::Object> giftLoopParticles;
    engine::Ref<engine::Object> giftGainedExplosionParticles;
    engine::Ref<engine::Animator> giftAnimation;
    std::vector<engine::Ref<engine::Object>> hideObjects;
    RoomsEnum room = RoomsEnum::CatsRoom;
    std::function<void()> nextLevelBtnClickedAction;
    glm::vec3 initialGiftButtonGOScale{1.0f};
    engine::Signal<> homeButtonOnClickEvent;
    float newValue = 0;
    float initialValue = 0;
    bool shouldUpdate = false;
    bool maxLevelReached = false;
    bool giftWasCollected = false;
    float giftRepositionAnimLength = 0;
    double popupOpenTime = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateValue(float _newValue, bool _maxLevelReached);
    void SetInitialValue(float _value, bool _maxLevelReached);
    void ResetBar() { initialValue = 0; }
    void AddListenerToNextLevelButton(std::function<void()> _action) { nextLevelBtnClickedAction = std::move(_action); }
    void SetAnimationDuration(float _duration) { animDuration = _duration; }
    void AddDelay(float _delay) { delay += _delay; }

    void OnGiftButtonPressed();
    void CollectGift();
    void CollectGiftIfNotCollectedYet(std::function<void()> _action);
    void OnHomeButtonClicked();
    void SetGiftButtonState(bool _state);
    void EnableGiftEffects();
    void DisableGiftEffects();
    void DisableButtonsOnGiftGain();

private:
    void AnimateSlider();
    void FlyGift();
    void ShowCollectedIcon();
    void SetLeaveButtonsInteractable(bool _state);

    // Once per showing of the panel, however the gift is collected.
    bool collectRequested_ = false;
};
