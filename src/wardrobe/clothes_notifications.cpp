// The clothes item's side of the new-clothes badges and row hints: whether it is new, and what seeing it does.
#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "wardrobe/dressup_notification.hpp"
#include "wardrobe/dressup_notification_hint_controller.hpp"

#include <algorithm>

namespace Purchases {
namespace {
constexpr const char* kWasSeenSuffix = "_was_seen";
}  // namespace

const std::string& ClothesPurchasable::WasSeenStatKey() {
    // Built on first use and then kept: an item named "3-collar" gets the key "3-collar_was_seen".
    if (wasSeenStatKey.empty()) wasSeenStatKey = GetName() + kWasSeenSuffix;
    return wasSeenStatKey;
}

bool ClothesPurchasable::ShouldShowNotification() {
    // Having been seen outranks all else, so an item's badge does not return while this stat is 1.
    if (SavedStats::GetStat(WasSeenStatKey(), 0) == 1) return false;
    // A daily item depends on the claimed count alone, whatever isFree and unlocked say: with
    // dayToGetOn 3 it shows once the stat reaches 3.
    if (isDaily) return SavedStats::GetStat(DailyBonusController::CLAIMED_KEY, 0) >= dayToGetOn;
    return isFree || unlocked;
}

void ClothesPurchasable::ShowNotification() {
    if (dressupNotification) dressupNotification->ShowNotificationIfAvailable();
    ShowDressupNotificationHints();
}

void ClothesPurchasable::CloseNotification() {
    // Stored before the badge closes, so ShouldShowNotification already answers false during the
    // animation. The row hint is not touched here; HideDressupNotificationHints removes it.
    SavedStats::SetStat(WasSeenStatKey(), 1);
    if (dressupNotification) dressupNotification->TryToCloseWithAnimation();
}

void ClothesPurchasable::ShowDressupNotificationHints() {
    if (notificationHintController) notificationHintController->AssignToHintController(*this);
}

void ClothesPurchasable::HideDressupNotificationHints() {
    if (notificationHintController) notificationHintController->RemoveFromHintController(*this);
}

void ClothesPurchasable::AddPreviewEventListener(const engine::Component& _owner, std::function<void()> _action) {
    std::erase_if(previewListeners_, [](const engine::Component* owner) { return owner == nullptr; });
    // One listener per component: a repeated call from the same owner is ignored and its new
    // action dropped.
    if (std::find(previewListeners_.begin(), previewListeners_.end(), &_owner) != previewListeners_.end()) return;
    previewListeners_.push_back(&_owner);
    // The cast is needed only because the reference type takes a non-const pointer; the owner is
    // not changed here.
    onPreviewEvent.Connect(engine::Ref<engine::Component>(const_cast<engine::Component*>(&_owner)),
                           [action = std::move(_action)] { action(); });
}

void ClothesPurchasable::SaveStatsOnFirstPreview() {
    // Records the item as seen but leaves a visible badge up, unlike CloseNotification.
    SavedStats::SetStat(WasSeenStatKey(), 1);
}

void ClothesPurchasable::ResetNotification() {
    if (dressupNotification) dressupNotification->ResetNotification();
}

}  // namespace Purchases
