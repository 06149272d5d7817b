// A pet offered in the coin shop: its price and hatch time come from the breed's price data, and a purchase wakes
// the room pet that belongs to it.
#pragma once

#include "economy/purchases/purchasable.hpp"
#include "engine/core/signal.hpp"

class PetPurchasable : public Purchases::Purchasable {
public:
    engine::Ref<engine::Object> randomShopCradle;
    engine::Ref<engine::Object> correspondingPet;
    engine::Ref<engine::Object> petsShopPanel;
    engine::Signal<> onSuccessfulPurchase;
    bool initialized = false;
    float unlockTime = 0;

    void Awake() override { Initialize(); }

    int GetPrice() override;
    float GetUnlockTime();
    std::string GetName() const override;
    void OnSuccessfulPurchase(bool _sendEvent) override;
    void OnFailedPurchase() override {}

    void SetCorrespondingPetActive(bool _state);
    void SetUnlockTime(float _unlockTime) { unlockTime = _unlockTime; }
    engine::Object* GetShopCradle() const { return randomShopCradle.get(); }

private:
    // Takes price and unlock time from the price data, once: on waking, or at the first question if the shop
    // object has not woken yet (the shop may have put other price data in place by then).
    void Initialize();
};
