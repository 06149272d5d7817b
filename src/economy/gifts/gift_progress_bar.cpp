#include "economy/gifts/gift_progress_bar.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_gained_tracker.hpp"
#include "economy/gifts/gift_sounds.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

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

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void GiftProgressBar::Awake() {
    if (giftAnimation) giftRepositionAnimLength = giftAnimation->ClipLength(REPOSITION_CLIP);
    if (GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance()) room = handler->GetRoomsEnum();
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
    PlayGiftSound("QV-ui-gift-appears");
    PlayGiftSound("QV-ui-gift-received");
    Show(giftButtonGO, true);
    if (giftAnimation) giftAnimation->SetEnabled(true);
    if (giftGainedExplosionParticles) {
        engine::Object& burst =
            engine::Instantiate(*giftGainedExplosionParticles, giftGainedExplosionParticles->transform().parent());
        burst.SetActive(true);
        if (auto* system = burst.GetComponent<engine::ParticleSystem>()) {
            system->Play();
            // A burst is gone once it has played; the next win makes a copy of its own.
            engine::Ref<engine::Object> played(&burst);
            system->stopped.Connect(played, [played] {
                if (played) engine::Destroy(*played);
            });
        }
    }
    engine::tween::DelayedCall(*this, giftRepositionAnimLength, [this] {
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

void GiftProgressBar::CollectGift() {
    giftWasCollected = true;
    GiftStatus::RoomReceivedGift(room);
}

void GiftProgressBar::OnGiftButtonPressed() {
    // One gift per showing: a tap during the automatic collection's wait counts it once.
    if (giftWasCollected) return;
    SetGiftButtonState(false);
    CollectGift();
    DisableGiftEffects();
    PlayGiftSound("QV-ui-gift-click");
    FlyGift();
    ShowCollectedIcon();
}

glm::vec3 GiftProgressBar::GiftPlace() const {
    if (auto* rect = giftButtonGO->GetComponent<engine::RectTransform>())
        return glm::vec3(rect->anchoredPosition, 0.0f);
    return giftButtonGO->transform().position();
}

glm::vec3 GiftProgressBar::TargetPlace(glm::vec3 _fallback) const {
    if (!giftButtonMoveTarget) return _fallback;
    auto* rect = giftButtonGO->GetComponent<engine::RectTransform>();
    auto* target = giftButtonMoveTarget->GetComponent<engine::RectTransform>();
    if (!rect || !target) return giftButtonMoveTarget->transform().position();
    // An element of the interface is placed by its layout: the flight runs in its parent's space.
    auto* parent = rect->transform().parent()
                       ? rect->transform().parent()->object().GetComponent<engine::RectTransform>()
                       : nullptr;
    glm::vec2 local{0.0f};
    if (!parent || !parent->ScreenToLocal(target->screenRect().center(), local)) return _fallback;
    return glm::vec3(local, 0.0f);
}

void GiftProgressBar::PlaceGift(glm::vec3 _at) {
    if (auto* rect = giftButtonGO->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = glm::vec2(_at);
    else
        giftButtonGO->transform().SetPosition(_at);
}

void GiftProgressBar::FlyGift() {
    if (!giftButtonGO) return;
    if (giftAnimation) giftAnimation->SetEnabled(false);
    engine::Transform& gift = giftButtonGO->transform();
    glm::vec3 start = GiftPlace();
    glm::vec3 end = TargetPlace(start);
    glm::vec3 angles = gift.localEulerAngles();
    engine::tween::RotateLocal(gift, {angles.x, angles.y, angles.z + kTiltDegrees}, kTiltDuration);
    engine::tween::Scale(gift, initialGiftButtonGOScale, kRescaleDuration);
    engine::Ref<GiftProgressBar> self(this);
    engine::tween::Value(*this, 0.0f, 1.0f, kFlightDuration, [self, start, end](float v) {
        if (!self || !self->giftButtonGO) return;
        glm::vec3 at = start + (end - start) * std::clamp(v, 0.0f, 1.0f);
        at.x += kCurveReach * self->giftButtonMoveCurve.Evaluate(v);
        self->PlaceGift(at);
    }).OnComplete([self] {
        if (!self || !self->giftButtonGO) return;
        engine::Transform& landed = self->giftButtonGO->transform();
        glm::vec3 a = landed.localEulerAngles();
        engine::tween::RotateLocal(landed, {a.x, a.y, 0.0f}, kStraightenDuration);
        glm::vec3 size = landed.localScale();
        engine::tween::Scale(landed, size * kPopScale, kPopDuration).OnComplete([self, size] {
            if (!self || !self->giftButtonGO) return;
            engine::tween::Scale(self->giftButtonGO->transform(), size, kPopDuration).OnComplete([self] {
                if (!self) return;
                Show(self->giftButtonGO, false);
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
    if (collectRequested_) return;
    collectRequested_ = true;
    SetLeaveButtonsInteractable(false);
    double since = engine::Time::unscaledTime() - popupOpenTime;
    float wait = std::max(0.0f, giftRepositionAnimLength + AUTO_COLLECT_GRACE - float(since));
    engine::tween::DelayedCall(*this, wait, [this, action = std::move(_action)] {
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
    for (engine::Button* button : mainPanelContent->GetComponentsInChildren<engine::Button>(true))
        button->object().SetActive(false);
}
