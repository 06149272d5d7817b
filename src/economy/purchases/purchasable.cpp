/*
 * Keeps an item's stored price and its on-screen text in step.
 */
#include "economy/purchases/purchasable.hpp"

#include "engine/ui/text.hpp"

namespace Purchases {

void Purchasable::SetPrice(int _price) {
    price = _price;
    if (priceText) priceText->text = std::to_string(_price);
}

}  // namespace Purchases
