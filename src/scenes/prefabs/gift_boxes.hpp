// The gift-box templates that every room shares: the skeleton container with its tap area and opening confetti, the
// coin and clothes boxes that stand on the floor, and the flying clothes picture. Templates are inactive objects that
// the game copies.
#pragma once

#include "economy/gifts/gift_box_visual.hpp"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::prefabs {

struct GiftBoxTemplates {
    engine::Object* container = nullptr;
    engine::Object* coinBox = nullptr;
    engine::Object* clothesBox = nullptr;
    engine::Object* clothesGift = nullptr;
};

// How big a gift box stands in a room, against the rig's own size.
inline constexpr float kGiftBoxScale = 1.4f;

GiftBoxTemplates BuildGiftBoxTemplates(engine::Scene& scene, glm::vec2 coinsInsteadOfClothes);
// A wrapping for a level gift, of that shape; it makes its box when the gift appears.
GiftBoxVisual& AddWrapping(engine::Object& gift, engine::Object& container, GiftBoxVisual::Shape shape);

}  // namespace scenes::prefabs
