// The shop's rewarded-ad purchases and the clothes that gift boxes hand out.
#include "economy/player_controller.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/shop/shop_controller.hpp"

#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/core/random.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"

#include <fmt/format.h>

void ShopController::PurchaseForAd(Purchases::Purchasable& _purchasable) {
    // The ad reports back later, through ConfirmPurchase, which gets only a completed flag, so the
    // item has to be remembered here first.
    selectedPurchasableForAd = engine::Ref<Purchases::Purchasable>(&_purchasable);
    // With rewarded ads switched off the item is granted at once, by the same path a completed ad
    // takes.
    if (!GameManager::showRewarded) {
        ConfirmPurchaseWithAd(_purchasable, true, true);
        return;
    }
    // The callback holds a Ref and tests it, since the ad may end after this controller is gone.
    engine::Ref<ShopController> self(this);
    auto callback = [self](bool _adCompleted) {
        if (self) self->ConfirmPurchase(_adCompleted);
    };
    if (NoAdsPanel::ShowRewardedAd(Norvale::AdLocation::KEYWORD_DRESS_UP_ITEM.keyword(), callback))
        GameManager::SetPauseTime();
}

// An ad that was not completed grants nothing, and neither does a selected item that no longer
// exists.
void ShopController::ConfirmPurchase(bool _adCompleted) {
    if (_adCompleted && selectedPurchasableForAd) ConfirmPurchaseWithAd(*selectedPurchasableForAd, true, true);
}

void ShopController::ConfirmPurchaseWithAd(Purchases::Purchasable& _purchasable, bool _firstPurchase, bool _sendEvent) {
    if (_sendEvent) {
        std::optional<RoomsEnum> room = ActiveRoom();
        std::string category = fmt::format("Rewarded Clothes {0}", room ? RoomName(*room) : "");
        GoogleEventsManager::SendCustomEvent("Ads", category, _purchasable.GetName() + "_purchased_for_ad");
    }
    // The item is unlocked before OnSuccessfulPurchase runs, so that whatever reacts there finds
    // it already unlocked. UnlockRewardedClothes keeps the same order.
    PlayerController::UnlockPurchasable(_purchasable);
    _purchasable.OnSuccessfulPurchase(_firstPurchase);
}

// Only picks and remembers an item; it stays locked until UnlockRewardedClothes. Null means
// nothing is left to give, and lastRewardedClothes then keeps its earlier value.
Purchases::ClothesPurchasable* ShopController::GetRandomLockedClothes() {
    std::vector<Purchases::ClothesPurchasable*> candidates;
    for (engine::Ref<Purchases::ClothesPurchasable>& item : clothes)
        if (item && !item->isDaily && !item->isFree && !PlayerController::ItemPurchased(*item))
            candidates.push_back(item.get());
    if (candidates.empty()) return nullptr;
    Purchases::ClothesPurchasable* pick = candidates[engine::random::Range(0, static_cast<int>(candidates.size()))];
    lastRewardedClothes = engine::Ref<Purchases::ClothesPurchasable>(pick);
    return pick;
}

const engine::Sprite* ShopController::GetRewardedClothesSprite() const {
    return lastRewardedClothes ? lastRewardedClothes->GetPanelElementSprite() : nullptr;
}

void ShopController::UnlockRewardedClothes() {
    if (!lastRewardedClothes) return;
    Purchases::ClothesPurchasable& item = *lastRewardedClothes;
    // Ad-priced items take the ad path without its event, because here no ad was watched for them.
    // Both paths report that this is not a first purchase.
    if (item.priceIsAd) {
        ConfirmPurchaseWithAd(item, false, false);
        return;
    }
    UnlockPurchasable(item);
    item.OnSuccessfulPurchase(false);
}

void ShopController::UnlockAllClothes() {
    for (engine::Ref<Purchases::ClothesPurchasable>& item : clothes) {
        if (!item) continue;
        // UnlockRewardedClothes works on lastRewardedClothes, so each item is put there in turn,
        // and the last one stays there afterwards.
        lastRewardedClothes = item;
        UnlockRewardedClothes();
    }
}

void ShopController::UpdateClothesPointers() {
    for (engine::Ref<Purchases::ClothesPurchasable>& item : clothes)
        if (item) item->UpdatePointer(false);
}

void ShopController::UpdateClothes() {
    for (engine::Ref<Purchases::ClothesPurchasable>& item : clothes) {
        if (!item) continue;
        item->OnEnable();
        item->UpdatePointer(true);
    }
}
