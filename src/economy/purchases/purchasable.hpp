// Anything the coin shop or the wardrobe sells: an item with a coin price (or the price of one rewarded ad), the name
// under which a purchase is kept in the player's record, and what happens when a purchase succeeds or fails.
#pragma once

#include "economy/purchasable_info.hpp"
#include "engine/core/component.hpp"

#include <memory>
#include <string>

namespace engine {
class Text;
}

namespace Purchases {

class Purchasable : public engine::Component {
public:
    // Paid for by watching a rewarded ad instead of coins.
    bool priceIsAd = false;
    // The price data; the shop may put the game settings' entry in its place at scene start.
    std::shared_ptr<const PurchasableInfoSO> purchasableInfo;
    engine::Ref<engine::Text> priceText;
    int price = 0;

    virtual bool IsLocked() const { return false; }
    virtual int GetPrice() = 0;
    virtual std::string GetName() const = 0;
    // `_sendEvent` is true only for a purchase the player has just made.
    virtual void OnSuccessfulPurchase(bool _sendEvent) = 0;
    virtual void OnFailedPurchase() = 0;

    // Stores the price and writes it into the price text, when there is one.
    void SetPrice(int _price);
};

}  // namespace Purchases
