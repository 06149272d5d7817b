// A room's wallet, coins and shop: the counter and the shop button at the top right, coins that land on the whole
// floor, and the shop of the room's six breeds.
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_prefabs.hpp"

#include <array>

namespace scenes::room {
namespace {
// Coins land anywhere on the floor, from the wall to the front of the view, across the whole room.
constexpr float kCoinsFloorHalfWidth = 30.0f;
constexpr float kCoinsFloorNear = -8.0f;
constexpr float kCoinsFloorFar = kWallZ;
// The pet's state number of an idle pet, the default place where coins appear: the middle of the big rug.
constexpr int kIdlingState = 1;
constexpr glm::vec3 kRoomMiddle{0.0f, 0.8f, 0.6f};
}  // namespace

void PlaceEconomy(engine::Scene& scene, const RoomDescription& room) {
    prefabs::WalletParts wallet = prefabs::BuildWallet(scene);
    engine::Object* eye = engine::Engine::Current().Find("Main Camera", true);
    engine::Camera* camera = eye ? eye->GetComponent<engine::Camera>() : nullptr;
    if (camera) {
        std::array spots{prefabs::CoinSpawnSpot{kIdlingState, kRoomMiddle}};
        prefabs::BuildCoins(scene, *camera, wallet, spots, kCoinsFloorHalfWidth, kCoinsFloorNear, kCoinsFloorFar);
    }
    prefabs::BuildShop(scene, wallet, room.breeds);
}

}  // namespace scenes::room
