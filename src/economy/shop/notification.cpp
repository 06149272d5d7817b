/*
 * Works out which watched items the player can afford and lights a badge for them.
 * SetupPurchasables rebuilds a badge from the current money; dismissing the badge puts the names
 * of its available items on a shared list, which the next SetupPurchasables reads to leave them
 * out. The shop button's badge collects other badges and dismisses them in one go.
 */
#include "economy/shop/notification.hpp"

#include "economy/player_controller.hpp"
#include "economy/purchases/purchasable.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/ui/pulsate.hpp"

#include <algorithm>

void Notification::Awake() {
    object().SetActive(activeState);
}

void Notification::OnEnable() {
    if (usePulsate && pulsate) pulsate->StartPulsate(true);
}

void Notification::SetupPurchasables(int _currentMoney) {
    // With the limit at 4, a stored step of 4 still returns here and 5 goes on. The badge keeps
    // its state on return.
    if (SavedStats::GetStat("tutorial_progress", 0) <= TUTORIAL_DONE_AFTER) return;
    availablePurchasables.clear();
    for (engine::Ref<Purchases::Purchasable>& item : purchasables) {
        if (!item) continue;
        // A badge over an item of a room that is not built yet keeps the look it has.
        if (roomHasToBeBuiltFirst && !PlayerController::IsRoomBuilt(roomNeeded)) return;
        if (item->IsLocked()) continue;
        // Money equal to the price is enough: 100 coins light the badge for an item that costs
        // 100.
        if (item->GetPrice() > _currentMoney) continue;
        std::string name = item->GetName();
        if (PlayerController::ItemPurchased(name)) continue;
        // A persistent badge ignores the dismissed names, just as CloseNonPersistentNotification
        // never adds any for it.
        if (isPersistent || !NotificationController::WasClosedThisSession(name)) availablePurchasables.push_back(item);
    }
    if (availablePurchasables.empty()) {
        activeState = false;
        object().SetActive(false);
    } else {
        ShowNotification();
    }
}

void Notification::ShowNotification() {
    activeState = true;
    alreadyShowed = true;
    object().SetActive(true);
}

void Notification::CloseNonPersistentNotification() {
    // alreadyShowed stays true after the first showing, so it tells that the badge has been lit at
    // some time, not that it is lit now.
    if (!alreadyShowed || isPersistent) return;
    activeState = false;
    object().SetActive(false);
    for (engine::Ref<Purchases::Purchasable>& item : availablePurchasables)
        if (item) NotificationController::AddToClosedList(item->GetName());
}

void NotificationController::AddToClosedList(std::string_view _name) {
    if (!WasClosedThisSession(_name)) closedNotifications.emplace_back(_name);
}

void NotificationController::RemoveFromClosedList(std::string_view _name) {
    std::erase(closedNotifications, std::string(_name));
}

bool NotificationController::WasClosedThisSession(std::string_view _name) {
    return std::find(closedNotifications.begin(), closedNotifications.end(), _name) != closedNotifications.end();
}

void ShopButtonNotification::Awake() {
    if (!shouldShow) CloseNotification();
}

void ShopButtonNotification::CloseNotification() {
    shouldShow = false;
    object().SetActive(false);
}

void ShopButtonNotification::AddActiveNotification(Notification& _notification) {
    engine::Ref<Notification> ref(&_notification);
    // A badge added twice is kept once, so the list empties as soon as each badge has been
    // removed.
    if (std::find(activeNotifications.begin(), activeNotifications.end(), ref) == activeNotifications.end())
        activeNotifications.push_back(ref);
    ShowNotification();
}

void ShopButtonNotification::RemoveActiveNotification(Notification& _notification) {
    std::erase(activeNotifications, engine::Ref<Notification>(&_notification));
    if (activeNotifications.empty()) CloseNotification();
}

void ShopButtonNotification::CloseActiveNotifications() {
    for (engine::Ref<Notification>& notification : activeNotifications)
        if (notification) notification->CloseNonPersistentNotification();
    // Persistent badges leave the list too, although they stay lit.
    activeNotifications.clear();
    CloseNotification();
}
