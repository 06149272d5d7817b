/*
 * Shows or hides its own object by asking the entry badges. TryToShowNotification can switch it
 * either way, while TryCloseNotification can only hide it.
 */
#include "economy/awards/award_items_button_notification.hpp"

#include "economy/awards/unseen_award_item_notification.hpp"
#include "economy/gifts/gift_box_controller.hpp"
#include "engine/core/object.hpp"

void AwardItemsButtonNotification::Start() {
    // The gifts' states must be known before the badges are judged.
    if (GiftBoxController* gifts = GiftBoxController::instance()) gifts->InitializeOnStart();
    TryToShowNotification();
}

void AwardItemsButtonNotification::TryToShowNotification() {
    object().SetActive(ShouldShow());
}

bool AwardItemsButtonNotification::ShouldShow() {
    bool any = false;
    for (auto& badge : unseenItemNotifications) {
        // No early return at the first hit: each waiting badge has to be made visible, not just
        // one.
        if (!badge || !badge->ShouldShow()) continue;
        badge->EnsureNotificationIsShown();
        any = true;
    }
    return any;
}

void AwardItemsButtonNotification::TryCloseNotification() {
    bool waiting = false;
    // Uses the badges' own ShouldShow, which leaves their visibility untouched here.
    for (auto& badge : unseenItemNotifications)
        if (badge && badge->ShouldShow()) waiting = true;
    if (!waiting) object().SetActive(false);
}
