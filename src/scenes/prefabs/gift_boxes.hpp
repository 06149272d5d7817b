// The gift-box templates that every room shares: the skeleton container with its tap area and opening confetti, the
// coin and clothes boxes that stand on the floor, and the flying clothes picture. Templates are inactive objects that
// the game copies.
#pragma once

#include "economy/gifts/gift_box_visual.hpp"

#include <string>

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
// How a level gift is wrapped: its shape, size (0..1, 0.5 as drawn) and paper.
struct GiftWrapping {
    GiftBoxVisual::Shape shape = GiftBoxVisual::Shape::shapeSquare;
    float width = 0.5f;
    float height = 0.5f;
    GiftBoxVisualPattern paper;
    std::string ribbon;
};

// A wrapping for a level gift; it makes its box when the gift appears.
GiftBoxVisual& AddWrapping(engine::Object& gift, engine::Object& container, const GiftWrapping& wrapping);

}  // namespace scenes::prefabs
