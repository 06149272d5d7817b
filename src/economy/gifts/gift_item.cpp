/*
 * Takes a wrapped room item from hidden to opened. A press plays the wrapping's click animation, a
 * release returns it to idle, and a click runs Unbox, which records the opening, starts the
 * unboxing animation and lets Unhide grow the item. Unhide(true) serves items opened before and
 * shows them without growth. Both ways set unboxed, after which Unbox does nothing.
 */
#include "economy/gifts/gift_item.hpp"

#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_visual.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "rooms/hint_hand.hpp"
#include "shell/camera/camera_position_hints.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"

namespace {
// An animated hand fades away; a plain picture is hidden.
void HideHintHand(const engine::Ref<engine::Object>& _hand) {
    if (!_hand) return;
    if (auto* hand = _hand->GetComponent<HintHand>())
        hand->Deactivate();
    else
        _hand->SetActive(false);
}
}  // namespace

void GiftItem::Awake() {
    if (item) item->SetActive(false);
}

void GiftItem::OnPointerDown(engine::PointerEventData&) {
    if (GameManager::InputShouldBeBlocked()) return;
    if (giftBoxVisual) giftBoxVisual->PlayClickAnimation();
}

void GiftItem::OnPointerUp(engine::PointerEventData&) {
    if (giftBoxVisual) giftBoxVisual->StartIdleAnimations();
}

void GiftItem::OnPointerClick(engine::PointerEventData&) {
    Unbox();
}

void GiftItem::Unbox() {
    if (unboxed) return;
    if (hintHand && !doNotTurnOff) {
        engine::tween::Cancel(hintHandTweenId);
        HideHintHand(hintHand);
    }
    if (hideTutorialArrowHintGiftIcon)
        if (CameraPositionHints* hints = CameraPositionHints::instance()) hints->HideGiftIcons();
    // The opening is recorded under the object's name, so renaming the object changes the key.
    if (GiftBoxController* gifts = GiftBoxController::instance()) gifts->AssignOpenedItem(object().name());
    if (giftBoxVisual) giftBoxVisual->PlayUnboxAnimation(false);
    Unhide(false);
    lastGiftOpenTime = engine::Time::time();
}

void GiftItem::Unhide(bool _wasAlreadyUnboxed) {
    unboxed = true;
    if (_wasAlreadyUnboxed) {
        // A wrapping opened earlier in this visit has been removed by its particles already.
        if (giftBoxVisual) giftBoxVisual->object().SetActive(false);
    } else if (item) {
        RoomHooks::ResetDragPlacement(*item);
        engine::Transform& shown = item->transform();
        // Without scaleItemOnAllAxis the depth stays put: an itemScale of (2, 2, 1) starts at (0,
        // 0, 1). The start scale is set before the item is activated, so it does not flash up at
        // full size.
        glm::vec3 from = scaleItemOnAllAxis ? glm::vec3(0.0f) : glm::vec3(0.0f, 0.0f, itemScale.z);
        shown.SetLocalScale(from);
        engine::tween::Scale(shown, itemScale, GIFT_OPEN_SCALE_DURATION).Ease(engine::Ease::OutBack);
    }
    if (item) item->SetActive(true);
    // Emitted for items opened before as well, so listeners must cope with both cases.
    onGiftUnboxedEvent.Emit();
}

void GiftItem::OnNonOpenedGiftAppear() {
    if (!giftBoxVisual || giftBoxVisual->WasSpawned()) return;
    giftBoxVisual->SpawnGiftContainer();
    giftBoxVisual->AssignToArrowHint();
}

void GiftItem::EnableHintHand(float _duration) {
    if (!hintHand) return;
    // Drops the earlier timer, which would otherwise hide the hand too soon: 5 seconds asked at 0
    // and again at 4 end at 9, not at 5.
    engine::tween::Cancel(hintHandTweenId);
    if (auto* hand = hintHand->GetComponent<HintHand>())
        hand->Activate();
    else
        hintHand->SetActive(true);
    engine::Ref<engine::Object> hand = hintHand;
    hintHandTweenId = engine::tween::DelayedCall(*this, _duration, [hand] { HideHintHand(hand); });
}

void GiftItem::EnableHintHand(float _duration, bool _doNotTurnOff) {
    // The flag only stops Unbox from hiding the hand; the timer still does so after _duration. The
    // one-argument overload leaves the flag as last set.
    doNotTurnOff = _doNotTurnOff;
    EnableHintHand(_duration);
}

void GiftItem::AssignOnUnboxListener(std::function<void()> _action) {
    onGiftUnboxedEvent.Connect(std::move(_action));
}

void GiftItem::AssignToArrowHint() {
    if (giftBoxVisual) giftBoxVisual->AssignToArrowHint();
}
