/*
 * Links opened gifts to the button badges and retires entry badges as the player scrolls to them.
 * An opened gift arrives through RoomHooks::giftItemUnboxed and makes the buttons judge themselves
 * again. Entry badges join through AssignUnseenNotification, and Update tests them against the
 * mask until the last is gone, when the buttons may close.
 */
#include "economy/awards/award_items_notification_controller.hpp"

#include "economy/awards/award_items_button_notification.hpp"
#include "economy/awards/unseen_award_item_notification.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/game/room_hooks.hpp"

#include <algorithm>

void AwardItemsNotificationController::Awake() {
    std::function<void()> listener = GetNotificationListener();
    // The hook holds one listener, so this replaces an earlier one. The listener carries a Ref,
    // not a bare pointer, and does nothing once the controller is gone.
    RoomHooks::giftItemUnboxed = [listener](const std::string&) { listener(); };
}

void AwardItemsNotificationController::OnDestroy() {
    RoomHooks::giftItemUnboxed = nullptr;
}

void AwardItemsNotificationController::OnEnable() {
    HideHints();
}

std::function<void()> AwardItemsNotificationController::GetNotificationListener() {
    engine::Ref<AwardItemsNotificationController> self(this);
    return [self] {
        if (self) self->OnGiftBoxOpenedListener();
    };
}

void AwardItemsNotificationController::OnGiftBoxOpenedListener() {
    for (auto& button : buttonNotifications)
        if (button) button->TryToShowNotification();
}

void AwardItemsNotificationController::AssignUnseenNotification(UnseenAwardItemNotification& _notification) {
    // A badge may be assigned repeatedly; it is kept once, so OnNotificationSeen is not called
    // twice for it in one pass.
    bool known = std::any_of(activeNotifications.begin(), activeNotifications.end(),
                             [&](const auto& badge) { return badge.get() == &_notification; });
    if (!known) activeNotifications.emplace_back(&_notification);
}

void AwardItemsNotificationController::OnItemPanelOpen() {
    // The list is still opening: nothing counts as seen until it stands.
    delayTimer = engine::Time::time() + DELAY_BEFORE_CLOSING_NOTIFICATIONS;
}

void AwardItemsNotificationController::HideHints() {
    if (hint) hint->SetActive(false);
}

bool AwardItemsNotificationController::InView(const UnseenAwardItemNotification& _notification) const {
    engine::RectTransform* entry = _notification.GetItemRectTransform();
    if (!entry || !itemsMaskRect) return false;
    engine::Rect shown = entry->screenRect();
    // All four corners must lie in the mask, so an entry cut off at an edge is still unseen.
    glm::vec2 corners[4] = {{shown.x, shown.y},
                            {shown.x + shown.width, shown.y},
                            {shown.x, shown.y + shown.height},
                            {shown.x + shown.width, shown.y + shown.height}};
    return std::all_of(std::begin(corners), std::end(corners),
                       [&](glm::vec2 corner) { return itemsMaskRect->ContainsScreenPoint(corner); });
}

void AwardItemsNotificationController::Update() {
    // Destroyed badges go first, because the loop below dereferences each one unchecked.
    std::erase_if(activeNotifications, [](const auto& badge) { return !badge; });
    if (activeNotifications.empty() || !itemsMaskRect || !itemsMaskRect->object().activeInHierarchy()) return;
    // A list opened at 10.0 s leaves its badges alone until 10.2 s.
    if (engine::Time::time() < delayTimer) return;
    bool waiting = false;
    for (auto& badge : activeNotifications) {
        if (InView(*badge)) {
            badge->OnNotificationSeen();
            // Collected here and erased after the loop, since erasing from activeNotifications now
            // would invalidate the running iteration.
            notificationsToRemove.push_back(badge);
        } else {
            waiting = true;
            if (hint) hint->SetActive(true);
        }
    }
    for (auto& seen : notificationsToRemove) {
        std::erase_if(activeNotifications, [&](const auto& badge) { return badge.get() == seen.get(); });
        // The buttons are asked to close only when the last active badge has gone.
        if (!activeNotifications.empty()) continue;
        for (auto& button : buttonNotifications)
            if (button) button->TryCloseNotification();
        HideHints();
    }
    notificationsToRemove.clear();
    if (!waiting) HideHints();
}
