/*
 * Answers the shop's questions about a room house from its purchasableInfo, and passes a finished
 * purchase on through onSuccessfulPurchase.
 */
#include "map/room_purchasable.hpp"

#include "economy/shop/shop_controller.hpp"
#include "engine/core/engine.hpp"
#include "framework/logging/log.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

// The price is copied once here, and GetPrice returns that copy.
void RoomPurchasable::Awake() {
    if (purchasableInfo) SetPrice(purchasableInfo->GetPrice());
}

std::string RoomPurchasable::GetName() const {
    if (!purchasableInfo) return {};
    return purchasableInfo->GetName().value_or(std::string());
}

// Compares strictly: with 5 pets needed, 4 keep the room locked and 5 open it. Without
// purchasableInfo the need is 0.
bool RoomPurchasable::IsLocked() const {
    int needed = purchasableInfo ? purchasableInfo->petsNeededToUnlockRoom : 0;
    const ShopController* shop = ShopController::instance();
    if (!shop) {
        Log::Error("'ShopController' instance not found! 'RoomPurchasable' depends on it");
        // The instance may not be set yet, so the shop is looked up directly. If none is found,
        // the room counts as not locked.
        std::vector<ShopController*> shops = engine::Engine::Current().FindAll<ShopController>(true);
        if (shops.empty()) return false;
        shop = shops.front();
        Log::Error(
            "'ShopController' instance not found! 'RoomPurchasable' depends on it: issue related to the execution "
            "order. Scene itself contains 'ShopController'");
    }
    return shop->GetUnlockedPetsCount() < needed;
}

// Without _sendEvent the sound and the analytics event are left out, but the signal is still
// emitted, so listeners hear of the purchase either way.
void RoomPurchasable::OnSuccessfulPurchase(bool _sendEvent) {
    if (_sendEvent) {
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
            sounds->PlayOneShot(PURCHASE_SOUND);
        GoogleEventsManager::SendCustomEvent("Progress", "Purchases", GetName() + "_purchase_time",
                                             GoogleEventsManager::PlayTimeSeconds());
    }
    onSuccessfulPurchase.Emit();
}
