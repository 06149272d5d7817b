/*
 * Decides from a saved stat and the award's present state whether an entry's badge shows, draws
 * it, and animates it away. Enabling the object runs the check; ShouldShow fills savedStatKey and
 * isUnboxed, which the drawing, saving and closing steps then read, so it has to run before them.
 * Closing ends by deactivating the object, so a later activation evaluates the badge afresh.
 */
#include "economy/awards/unseen_award_item_notification.hpp"

#include "economy/awards/award.hpp"
#include "economy/awards/award_items_notification_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/persistence/saved_stats.hpp"

namespace {
// The badge's delay before fading when it closes over a locked award: its nod out and back.
constexpr float kLockedCloseDelay = 0.8f;
}  // namespace

void UnseenAwardItemNotification::OnEnable() {
    TryToShow();
}

void UnseenAwardItemNotification::TryToShow() {
    if (ShouldShow())
        ShowNotification();
    else
        CloseNotification(false);
}

bool UnseenAwardItemNotification::ShouldShow() {
    if (!award) return false;
    if (!initialized) {
        savedStatKey = award->StatKey();
        initialized = true;
    }
    isUnboxed = award->GetUnboxed();
    int seen = SavedStats::GetStat(savedStatKey, Award::NEVER_SEEN);
    // An award saved as SEEN_LOCKED shows again once it is unboxed, now with the gift icon; one
    // saved as SEEN_UNBOXED stays hidden.
    return seen == Award::NEVER_SEEN || (seen == Award::SEEN_LOCKED && isUnboxed);
}

void UnseenAwardItemNotification::ShowNotification() {
    // A fade still waiting from an earlier close is bound to this object; left alone it would hide
    // the badge just shown.
    engine::tween::Cancel(object());
    if (iconImage) {
        iconImage->sprite = isUnboxed ? unboxedIconSprite : lockedIconSprite;
        // An earlier fade leaves the alpha at 0, so the colour has to be restored.
        iconImage->color = engine::Color::White();
    }
    float scale = isUnboxed ? unboxedIconScale : lockedIconScale;
    if (iconRect) {
        engine::tween::Cancel(iconRect->object());
        iconRect->transform().SetLocalScale(glm::vec3(scale));
    }
    if (notificationController) notificationController->AssignUnseenNotification(*this);
    object().SetActive(true);
}

void UnseenAwardItemNotification::OnNotificationSeen() {
    // Saves the state found by the last ShouldShow, the one the badge displayed.
    SavedStats::SetStat(savedStatKey, isUnboxed ? Award::SEEN_UNBOXED : Award::SEEN_LOCKED);
    CloseNotification(true);
}

void UnseenAwardItemNotification::CloseNotification(bool _animate) {
    if (!_animate) {
        object().SetActive(false);
        return;
    }
    float delay = kLockedCloseDelay;
    if (isUnboxed) {
        if (award) award->Reveal(AWARD_REVEAL_DURATION);
        delay = AWARD_REVEAL_DURATION;
    } else if (iconRect) {
        engine::Ref<engine::RectTransform> icon = iconRect;
        float rest = lockedIconScale;
        // With the default scale the icon goes from 3 to 5.1 and back, 0.4 s each way, which fills
        // the 0.8 s before the fade.
        engine::tween::Scale(icon->transform(), rest * LOCKED_NOD_SCALE, LOCKED_NOD_DURATION)
            .IgnoreTimeScale()
            .OnComplete([icon, rest] {
                if (icon) engine::tween::Scale(icon->transform(), rest, LOCKED_NOD_DURATION).IgnoreTimeScale();
            });
    }
    engine::Ref<engine::Image> image = iconImage;
    engine::Ref<engine::Object> badge(&object());
    engine::tween::DelayedCall(object(), delay, [image, badge] {
        if (!image) {
            if (badge) badge->SetActive(false);
            return;
        }
        engine::tween::To(
            image->object(), [image] { return image ? image->color.a : 0.0f; },
            [image](float alpha) {
                if (image) image->color.a = alpha;
            },
            0.0f, CLOSE_ANIMATION_DURATION)
            .IgnoreTimeScale()
            .OnComplete([badge] {
                if (badge) badge->SetActive(false);
            });
    }).IgnoreTimeScale();
}

void UnseenAwardItemNotification::EnsureNotificationIsShown() {
    if (object().activeSelf()) return;
    // Activation runs the evaluation once the list is open (at once when it already is).
    object().SetActive(true);
}
