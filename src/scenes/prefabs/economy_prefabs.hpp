// The economy's pieces for every room: the coin counter with its get-coins panel, the room's coins with their
// templates and the floor they land on, and the coin shop with its button. A room builds them in this order.
#pragma once

#include "pets/breed.hpp"

#include <glm/vec3.hpp>

#include <span>

namespace engine {
class Button;
class Camera;
class Object;
class RectTransform;
class Scene;
}  // namespace engine

class CoinController;
class PlayerController;
class ShopController;

namespace scenes::prefabs {

// Canvas orders: the counter above the room's hints, the shop above the HUD's buttons, the get-coins offer above the
// shop, and the no-ads panel above all of them.
inline constexpr int kCoinCounterCanvasOrder = 9;
inline constexpr int kShopCanvasOrder = 30;
inline constexpr int kGetCoinsCanvasOrder = 32;
inline constexpr int kNoAdsCanvasOrder = 34;

struct WalletParts {
    PlayerController& wallet;
    // The counter's coin, which flying coins aim at and which bounces when they arrive.
    engine::RectTransform& coinIcon;
    engine::Object& getCoinsPanel;
    // The full-screen element of the counter's canvas, for other buttons of the top right.
    engine::RectTransform& screen;
};

// The economy's sounds join the scene's sound manager (placed before); the wallet with its counter at the top right,
// the get-coins panel (a watched ad pays 30 coins) and, when the scene has none yet, the no-ads panel.
WalletParts BuildWallet(engine::Scene& scene);

// Where a pet's action throws its coins: a spot in the room and the action state it belongs to.
struct CoinSpawnSpot {
    int actionState = 0;
    glm::vec3 position{0.0f};
};

// The room's coins: the controller with a room coin and a gift-box coin template, the two bursts, and a floor
// tagged for them to land on, reaching `floorHalfWidth` either way and from `floorNear` to `floorFar` in depth.
CoinController& BuildCoins(engine::Scene& scene, engine::Camera& camera, const WalletParts& wallet,
                           std::span<const CoinSpawnSpot> spots, float floorHalfWidth, float floorNear, float floorFar);

// The shop panel for the room's breeds (owned from the start, for sale and the special one) and the button that
// opens it; the shop's can-afford badges join the wallet's list.
struct ShopParts {
    ShopController& shop;
    engine::Button& shopButton;
    engine::Object& panel;
};
ShopParts BuildShop(engine::Scene& scene, const WalletParts& wallet, std::span<const Pet::Breed> breeds);

// The shop and the get-coins offer join the scene's HUD panels (placed after them): while one is open the room
// ignores taps and drags, and pop-ups over each other share one dim.
void ListEconomyPanels(engine::Scene& scene);

}  // namespace scenes::prefabs
