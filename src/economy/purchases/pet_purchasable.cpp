/*
 * Fills a pet's price and hatch time from its price data on first use, and switches on the
 * matching room pet when the pet is owned. Both getters go through Initialize, so they give the
 * same values whether or not Awake has run.
 */
#include "economy/purchases/pet_purchasable.hpp"

#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "shell/game/google_events_manager.hpp"

void PetPurchasable::Initialize() {
    // Later calls must not read the data again, or they would overwrite a time given through
    // SetUnlockTime.
    if (initialized) return;
    SetPrice(purchasableInfo ? purchasableInfo->GetPrice() : 0);
    unlockTime = purchasableInfo ? static_cast<float>(purchasableInfo->GetUnlockTime()) : 0.0f;
    initialized = true;
}

int PetPurchasable::GetPrice() {
    Initialize();
    return price;
}

float PetPurchasable::GetUnlockTime() {
    Initialize();
    return unlockTime;
}

std::string PetPurchasable::GetName() const {
    return purchasableInfo ? purchasableInfo->GetName().value_or("") : std::string();
}

void PetPurchasable::OnSuccessfulPurchase(bool _sendEvent) {
    if (petsShopPanel) petsShopPanel->SetActive(false);
    SetCorrespondingPetActive(true);
    if (_sendEvent) {
        GoogleEventsManager::SendCustomEvent("Progress", "Purchases", GetName() + "_purchase_time",
                                             GoogleEventsManager::PlayTimeSeconds());
        if (ShopController* shop = ShopController::instance()) shop->TryToSendPetsUnlockedEvent();
    }
    // Emitted for replayed ownership as well as for a fresh purchase, so listeners must cope with
    // both.
    onSuccessfulPurchase.Emit();
}

void PetPurchasable::SetCorrespondingPetActive(bool _state) {
    if (correspondingPet) correspondingPet->SetActive(_state);
}
