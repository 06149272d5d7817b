// A room house as an item of the coin shop: its price comes from the room's price data, it is locked while the
// player owns too few pets, and a successful purchase tells the house, which starts building.
#pragma once

#include "economy/purchases/purchasable.hpp"
#include "engine/core/signal.hpp"

class RoomPurchasable : public Purchases::Purchasable {
public:
    static constexpr const char* PURCHASE_SOUND = "QV-ui-purchase";

    engine::Signal<> onSuccessfulPurchase;

    void Awake() override;
    bool IsLocked() const override;
    int GetPrice() override { return price; }
    std::string GetName() const override;
    void OnSuccessfulPurchase(bool _sendEvent) override;
    void OnFailedPurchase() override {}
};
