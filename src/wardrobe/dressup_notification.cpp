/*
 * Lights or hides a badge according to whether an item in its list reports something new. Each
 * look walks the list to the first new item, registers a preview listener on it and shows the
 * badge; with no new item the object is switched off at once. A preview leads to the animated
 * close, which goes ahead only when no item is new any more. The closing_ flag spans that close
 * from its scheduling to its end, and showing the badge again clears it to call the close off.
 */
#include "wardrobe/dressup_notification.hpp"

#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"

namespace DressUp {
namespace {
engine::Image* ImageOf(const engine::Ref<engine::RectTransform>& rect) {
    return rect ? rect->object().GetComponent<engine::Image>() : nullptr;
}

engine::Tween FadeImage(engine::Image& image, float alpha, float duration) {
    engine::Ref<engine::Image> target(&image);
    return engine::tween::Value(image, image.color.a, alpha, duration, [target](float a) {
        if (target) target->color.a = a;
    });
}
}  // namespace

void DressupNotification::Start() {
    ShowNotificationIfAvailable();
    checkedOnStart = true;
    if (isStatic && lightShaftRect) lightShaftRect->object().SetActive(false);
}

void DressupNotification::OnEnable() {
    // A static badge enabled before Start has run skips this look, as checkedOnStart is still
    // false; Start makes the first one.
    if (isStatic && !checkedOnStart) return;
    ShowNotificationIfAvailable();
}

bool DressupNotification::AnyNew() const {
    for (const engine::Ref<Purchases::ClothesPurchasable>& item : clothesPurchasable)
        if (item && item->ShouldShowNotification()) return true;
    return false;
}

void DressupNotification::ShowNotificationIfAvailable() {
    for (const engine::Ref<Purchases::ClothesPurchasable>& item : clothesPurchasable) {
        if (!item || !item->ShouldShowNotification()) continue;
        // The listener holds a Ref and tests it, because the item can report a preview after this
        // badge is gone.
        engine::Ref<DressupNotification> self(this);
        item->AddPreviewEventListener(*this, [self] {
            if (self) self->TryToCloseWithAnimation();
        });
        ShowNotification();
        return;
    }
    CloseNotification();
}

void DressupNotification::ShowNotificationsForAssignedClothes() {
    for (const engine::Ref<Purchases::ClothesPurchasable>& item : clothesPurchasable) {
        if (!item || !item->ShouldShowNotification()) continue;
        engine::Ref<DressupNotification> self(this);
        item->AddPreviewEventListener(*this, [self] {
            if (self) self->TryToCloseWithAnimation();
        });
        item->ShowNotification();
    }
}

void DressupNotification::SetAlphas(float _alpha) {
    for (engine::Image* image : {ImageOf(iconRect), ImageOf(lightShaftRect)})
        if (image) image->color.a = _alpha;
}

void DressupNotification::ShowNotification() {
    // A badge that faded out before is lit again: its icon and light shaft come back whole.
    if (closing_) engine::tween::Cancel(*this);
    closing_ = false;
    // The fades run on the images and the delayed call on the component, so each needs its own
    // Cancel. A fade left running would overwrite the alpha set next.
    for (engine::Image* image : {ImageOf(iconRect), ImageOf(lightShaftRect)})
        if (image) engine::tween::Cancel(*image);
    SetAlphas(1);
    if (!object().activeSelf()) object().SetActive(true);
}

void DressupNotification::CloseNotification() {
    if (object().activeSelf()) object().SetActive(false);
}

void DressupNotification::TryToClose(const std::function<void()>& _callback) {
    // The callback runs only when no item is new; with one of two new items seen, nothing happens
    // and the badge stays.
    if (!AnyNew() && _callback) _callback();
}

void DressupNotification::TryToCloseNotification() {
    engine::Ref<DressupNotification> self(this);
    TryToClose([self] {
        if (self) self->CloseNotification();
    });
}

void DressupNotification::TryToCloseWithAnimation() {
    engine::Ref<DressupNotification> self(this);
    TryToClose([self] {
        // A second preview during a close must not schedule another one, and a badge hidden in the
        // hierarchy has nothing to fade.
        if (!self || self->closing_ || !self->object().activeInHierarchy()) return;
        self->closing_ = true;
        engine::tween::DelayedCall(*self, DELAY_BEFORE_CLOSE_ANIMATION, [self] {
            if (!self) return;
            engine::Image* icon = ImageOf(self->iconRect);
            engine::Image* shaft = ImageOf(self->lightShaftRect);
            if (icon) FadeImage(*icon, 0, CLOSE_ANIMATION_DURATION);
            auto hide = [self] {
                // ShowNotification clears closing_, so a hide that still fires after the badge was
                // lit again leaves it on.
                if (!self || !self->closing_) return;
                self->closing_ = false;
                self->CloseNotification();
            };
            // The shaft's fade ends the close. Without a shaft a delayed call of the same length
            // does, so the badge goes 0.5 + 0.5 = 1 second after the preview either way.
            if (shaft)
                FadeImage(*shaft, 0, CLOSE_ANIMATION_DURATION).OnComplete(hide);
            else
                engine::tween::DelayedCall(*self, CLOSE_ANIMATION_DURATION, hide);
        });
    });
}

void DressupNotification::ResetNotification() {
    if (!object().activeSelf())
        object().SetActive(true);
    else
        ShowNotificationIfAvailable();
}

void DressupNotification::ShowAllNotificationsIfAvailable() {
    for (DressupNotification* badge : engine::Engine::Current().FindAll<DressupNotification>(true))
        badge->ShowNotificationIfAvailable();
}

}  // namespace DressUp
