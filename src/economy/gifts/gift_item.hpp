// A room item that a room level hands out wrapped: the item is hidden until its level is reached, then stands wrapped
// until the player taps it (or a carried pet touches it), and grows out of its wrapping. Opening is final and saved.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"

#include <glm/glm.hpp>

#include <functional>

class GiftBoxVisual;

class GiftItem : public engine::Component,
                 public engine::PointerDownHandler,
                 public engine::PointerUpHandler,
                 public engine::PointerClickHandler {
public:
    static constexpr float GIFT_OPEN_SCALE_DURATION = 0.3f;

    engine::Ref<engine::Object> item;
    glm::vec3 itemScale{1.0f};
    engine::Ref<GiftBoxVisual> giftBoxVisual;
    engine::Signal<> onGiftUnboxedEvent;
    engine::Signal<> onGiftBoxAppearEvent;
    engine::Ref<engine::Object> hintHand;
    bool scaleItemOnAllAxis = false;
    bool hideTutorialArrowHintGiftIcon = false;
    // Game time of the last opening; a pet about to snap to an action waits until a moment after it.
    static inline double lastGiftOpenTime = -1000.0;
    bool unboxed = false;
    engine::TweenId hintHandTweenId = 0;
    bool doNotTurnOff = false;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    void OnPointerClick(engine::PointerEventData& event) override;

    void Unbox();
    void Unhide(bool _wasAlreadyUnboxed);
    void OnNonOpenedGiftAppear();
    void EnableHintHand(float _duration);
    void EnableHintHand(float _duration, bool _doNotTurnOff);
    void AssignOnUnboxListener(std::function<void()> _action);
    void CallOnGiftBoxAppearEvent() { onGiftBoxAppearEvent.Emit(); }
    engine::Object* GetItem() const { return item.get(); }
    glm::vec3 GetItemScale() const { return itemScale; }
    void SetUnboxed(bool _state) { unboxed = _state; }
    bool GetUnboxed() const { return unboxed; }
    void AssignToArrowHint();
};
