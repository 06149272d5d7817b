// The cards of the coin shop: one per breed, showing the egg in its rocking cradle or the hatched pet, with a green
// buy button carrying the price and a can-afford badge, or a mark for a pet already owned.
#pragma once

#include "pets/breed.hpp"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {
class Object;
class RectTransform;
}  // namespace engine
class Notification;
class PetPurchasable;
class PurchasedPetVisual;

namespace scenes::prefabs::shop_cards {

inline constexpr glm::vec2 kCard{228.0f, 222.0f};

struct Card {
    engine::RectTransform& rect;
    PurchasedPetVisual& visual;
};

// The breed's card at `at` in the shop's window, with its preview.
Card BuildCard(engine::RectTransform& window, Pet::Breed breed, glm::vec2 at);
// The green mark of an owned pet, shown or not.
engine::Object& OwnedMark(engine::RectTransform& card, bool shown);
// A pulsing red dot that lights when the wallet can pay for one of its items.
Notification& Badge(engine::RectTransform& parent, glm::vec2 at, bool persistent);
// Puts the breed on sale on its card: price from the packaged price list, the buy button that asks the shop, its
// badge (added to `badges`), and the owned look after a purchase; a purchase closes `panel`.
PetPurchasable& SellOnCard(Card& card, Pet::Breed breed, engine::Object& panel, std::vector<Notification*>& badges);

}  // namespace scenes::prefabs::shop_cards
