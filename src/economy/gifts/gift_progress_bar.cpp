/*
 * Runs the gift of a win panel from its appearance to its collection. OnEnable resets the showing
 * and, after delay, AnimateSlider brings the gift in and makes it tappable once the reposition
 * clip has played. A tap and an automatic collection both end in OnGiftButtonPressed, which counts
 * the gift and starts its flight. The home and next-level buttons go through
 * CollectGiftIfNotCollectedYet, which holds back their action until the gift is collected.
 * giftWasCollected and collectRequested_ keep these paths from counting or leaving twice.
 */
#include "economy/gifts/gift_progress_bar.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_gained_tracker.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

namespace {
constexpr float kTiltDegrees = -40.0f;
constexpr float kTiltDuration = 0.5f;
constexpr float kRescaleDuration = 0.25f;
constexpr float kFlightDuration = 0.5f;
constexpr float kCurveReach = 0.3f;
constexpr float kStraightenDuration = 0.3f;
constexpr float kPopScale = 2.8f;
constexpr float kPopDuration = 0.15f;
constexpr float kCheckmarkDelay = 0.35f;
constexpr float kCheckmarkGrowDuration = 1.0f;

void PlayOneShot(std::string_view clip) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(clip);
}

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void GiftProgressBar::Awake() {
    if (giftAnimation) giftRepositionAnimLength = giftAnimation->ClipLength(REPOSITION_CLIP);
    if (GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance()) room = handler->GetRoomsEnum();
    // Bars that do not animate a gift need only the clip length and the room.
    if (!animateOnGiftGained) return;
    if (nextLevelButton)
        nextLevelButton->onClick.Connect(id(), [this] {
            CollectGiftIfNotCollectedYet([this] {
                if (nextLevelBtnClickedAction) nextLevelBtnClickedAction();
            });
        });
    if (giftButtonGO) initialGiftButtonGOScale = giftButtonGO->transform().localScale();
}

void GiftProgressBar::Start() {
    if (!animateOnGiftGained || !homeButton) return;
    // The home button's listeners are set aside and replaced by one that collects the gift first,
    // then emits them. A listener connected to the button after this point runs at once, without
    // waiting for the collection.
    homeButtonOnClickEvent = homeButton->onClick;
    homeButton->onClick = engine::Signal<>();
    homeButton->onClick.Connect(id(), [this] { OnHomeButtonClicked(); });
}

void GiftProgressBar::OnEnable() {
    if (!animateOnGiftGained) return;
    giftWasCollected = false;
    collectRequested_ = false;
    Show(collectedGiftIconGO, false);
    SetGiftButtonState(false);
    DisableGiftEffects();
    engine::tween::DelayedCall(*this, delay, [this] { AnimateSlider(); });
    popupOpenTime = engine::Time::unscaledTime();
}

void GiftProgressBar::OnDisable() {
    DisableGiftEffects();
    // An automatic collection switches the leave buttons off; without this they would still be off
    // at the next showing.
    if (animateOnGiftGained) SetLeaveButtonsInteractable(true);
}

void GiftProgressBar::UpdateValue(float _newValue, bool _maxLevelReached) {
    shouldUpdate = true;
    newValue = _newValue;
    maxLevelReached = _maxLevelReached;
}

void GiftProgressBar::SetInitialValue(float _value, bool _maxLevelReached) {
    initialValue = _value;
    maxLevelReached = _maxLevelReached;
}

void GiftProgressBar::AnimateSlider() {
    if (!animateOnGiftGained) return;
    PlayOneShot("QV-ui-gift-appears");
    PlayOneShot("QV-ui-gift-received");
    Show(giftButtonGO, true);
    if (giftAnimation) giftAnimation->SetEnabled(true);
    if (giftGainedExplosionParticles) {
        // A copy is played beside the template, so the template is there for the next showing.
        engine::Object& burst =
            engine::Instantiate(*giftGainedExplosionParticles, giftGainedExplosionParticles->transform().parent());
        burst.SetActive(true);
    }
    engine::tween::DelayedCall(*this, giftRepositionAnimLength, [this] {
        // The gift may have been collected before the clip ended; going on would make it tappable
        // again and restart its glow.
        if (giftWasCollected) return;
        SetGiftButtonState(true);
        EnableGiftEffects();
    });
    for (const auto& hidden : hideObjects)
        Show(hidden, false);
}

void GiftProgressBar::SetGiftButtonState(bool _state) {
    if (giftButton) giftButton->interactable = _state;
    if (giftButtonImage) giftButtonImage->raycastTarget = _state;
}

void GiftProgressBar::EnableGiftEffects() {
    Show(flare, true);
    Show(giftLoopParticles, true);
}

void GiftProgressBar::DisableGiftEffects() {
    Show(flare, false);
    Show(giftLoopParticles, false);
}

// Has no guard of its own: each call counts one more gift for the room. OnGiftButtonPressed holds
// the check against a second one.
void GiftProgressBar::CollectGift() {
    giftWasCollected = true;
    GiftStatus::RoomReceivedGift(room);
}

void GiftProgressBar::OnGiftButtonPressed() {
    // One gift per showing: a tap during the automatic collection's wait counts it once.
    if (giftWasCollected) return;
    SetGiftButtonState(false);
    // Counted before the flight starts, so the gift is kept even if the panel closes while it is
    // in the air.
    CollectGift();
    DisableGiftEffects();
    PlayOneShot("QV-ui-gift-click");
    FlyGift();
    ShowCollectedIcon();
}

void GiftProgressBar::FlyGift() {
    if (!giftButtonGO) return;
    // A running animator could overwrite the position, rotation and scale that the tweens below
    // set.
    if (giftAnimation) giftAnimation->SetEnabled(false);
    engine::Transform& gift = giftButtonGO->transform();
    glm::vec3 start = gift.position();
    // Without a target the gift ends where it starts, moved only by the curve.
    glm::vec3 end = giftButtonMoveTarget ? giftButtonMoveTarget->transform().position() : start;
    glm::vec3 angles = gift.localEulerAngles();
    engine::tween::RotateLocal(gift, {angles.x, angles.y, angles.z + kTiltDegrees}, kTiltDuration);
    engine::tween::Scale(gift, initialGiftButtonGOScale, kRescaleDuration);
    // The callbacks check this reference and the gift at each stage, as either may be destroyed
    // during the flight.
    engine::Ref<GiftProgressBar> self(this);
    engine::tween::Value(*this, 0.0f, 1.0f, kFlightDuration, [self, start, end](float v) {
        if (!self || !self->giftButtonGO) return;
        glm::vec3 at = start + (end - start) * std::clamp(v, 0.0f, 1.0f);
        // The curve bends the straight path sideways: halfway, a curve value of 1 puts the gift
        // 0.3 to the right of the midpoint. The curve has to end at 0 for the gift to land exactly
        // on its target.
        at.x += kCurveReach * self->giftButtonMoveCurve.Evaluate(v);
        self->giftButtonGO->transform().SetPosition(at);
    }).OnComplete([self] {
        if (!self || !self->giftButtonGO) return;
        engine::Transform& landed = self->giftButtonGO->transform();
        glm::vec3 a = landed.localEulerAngles();
        engine::tween::RotateLocal(landed, {a.x, a.y, 0.0f}, kStraightenDuration);
        // The rescale takes 0.25 seconds and the flight 0.5, so the size has settled by now. The
        // pop goes to 2.8 times this size and back to it.
        glm::vec3 size = landed.localScale();
        engine::tween::Scale(landed, size * kPopScale, kPopDuration).OnComplete([self, size] {
            if (!self || !self->giftButtonGO) return;
            engine::tween::Scale(self->giftButtonGO->transform(), size, kPopDuration).OnComplete([self] {
                if (!self) return;
                Show(self->giftButtonGO, false);
                // Badges are refreshed only when the gift is gone: 0.5 + 0.15 + 0.15 = 0.8 seconds
                // after the tap, within the 1.25 seconds an automatic collection waits before
                // leaving.
                for (const auto& tracker : self->giftGainedTrackersToUpdate)
                    if (tracker) tracker->TryToShowGainedGifts();
            });
        });
    });
}

void GiftProgressBar::ShowCollectedIcon() {
    Show(collectedGiftIconGO, true);
    if (!giftCheckmark) return;
    glm::vec2 size = giftCheckmark->sizeDelta;
    // The full width is read before it is zeroed and becomes the end of the growth: a mark 80 wide
    // stays at 0 for 0.35 seconds and reaches 80 one second later.
    giftCheckmark->sizeDelta = {0.0f, size.y};
    engine::Ref<engine::RectTransform> mark = giftCheckmark;
    engine::tween::Value(*giftCheckmark, 0.0f, size.x, kCheckmarkGrowDuration, [mark](float w) {
        if (mark) mark->sizeDelta.x = w;
    }).Delay(kCheckmarkDelay);
}

void GiftProgressBar::CollectGiftIfNotCollectedYet(std::function<void()> _action) {
    if (giftWasCollected) {
        if (_action) _action();
        return;
    }
    // While a collection is under way, a further request is dropped together with its action.
    if (collectRequested_) return;
    collectRequested_ = true;
    // Once the gift is counted, the early return above would run a second click's action
    // immediately and cut the flight short, so both buttons stay off meanwhile.
    SetLeaveButtonsInteractable(false);
    double since = engine::Time::unscaledTime() - popupOpenTime;
    // With a clip of 1 second, a player leaving 0.4 seconds after the panel opened waits 1 + 0.65
    // - 0.4 = 1.25 seconds; one leaving after 3 seconds gets 0 instead of a negative wait.
    float wait = std::max(0.0f, giftRepositionAnimLength + AUTO_COLLECT_GRACE - float(since));
    engine::tween::DelayedCall(*this, wait, [this, action = std::move(_action)] {
        // Does nothing if the player tapped the gift during the wait; the action still follows.
        OnGiftButtonPressed();
        engine::tween::DelayedCall(*this, GIFT_COLLECTION_ANIMATION_DELAY, [action] {
            if (action) action();
        });
    });
}

void GiftProgressBar::OnHomeButtonClicked() {
    CollectGiftIfNotCollectedYet([this] { homeButtonOnClickEvent.Emit(); });
}

void GiftProgressBar::SetLeaveButtonsInteractable(bool _state) {
    if (homeButton) homeButton->interactable = _state;
    if (nextLevelButton) nextLevelButton->interactable = _state;
}

void GiftProgressBar::DisableButtonsOnGiftGain() {
    if (!mainPanelContent) return;
    // Hides the whole button objects, whereas SetLeaveButtonsInteractable leaves them visible.
    for (engine::Button* button : mainPanelContent->GetComponentsInChildren<engine::Button>(true))
        button->object().SetActive(false);
}
