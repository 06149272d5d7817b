// The cats room's coins as a player sees them, in the three window shapes: a need's coins thrown out and a gift
// box's shower land in view on the floor, a finger collects a coin, and collected coins fly to the counter. With
// NORVALE_SHOTS set to a folder, the moments are also written there as pictures.
#include "economy/coins/coin_controller.hpp"
#include "economy_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/input.hpp"
#include "engine/io/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/rooms.hpp"
#include "shell/camera/camera_tuning.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int kIdling = 1;

class CoinsShowcase : public economy_testing::EconomyTest {
protected:
    void Open(int width) {
        // Rigs hold the pictures they were resolved against, so they go with the pictures (the curtains are rigs).
        engine::Sprites::Clear();
        engine::Rigs::Forget();
        engine().Get<engine::RenderService>().Open({.width = width, .height = 720, .vsync = false, .offscreen = true});
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        engine().RegisterScene("CatsRoomCoins", 1, [](engine::Scene& room) {
            const scenes::room::RoomDescription& cats = scenes::CatsRoom();
            scenes::room::PlaceSound(room, cats);
            scenes::room::PlaceCamera(room, cats, scenes::room::LoadCameraTuning(cats));
            scenes::cats_room::PlaceBackdrop(room);
            scenes::room::PlaceEconomy(room, cats);
        });
        engine().LoadScene("CatsRoomCoins");
        Frames(2);
    }
    void TearDown() override {
        EconomyTest::TearDown();
        engine::Sprites::Clear();
        engine::Rigs::Forget();
    }
    void Shot(const std::string& file) {
        auto& render = engine().Get<engine::RenderService>();
        render.DrawFrame();
        if (const char* folder = std::getenv("NORVALE_SHOTS")) render.SavePng(std::filesystem::path(folder) / file);
    }
    bool InView(const Coin& coin) {
        glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(coin.transform().position());
        return at.z > 0 && at.x >= 0 && at.y >= 0 && at.x <= engine::Screen::width() &&
               at.y <= engine::Screen::height();
    }
};

TEST_F(CoinsShowcase, CoinsFallLandInViewAndFlyToTheCounter) {
    for (int width : {960, 1280, 1760}) {
        SCOPED_TRACE(width);
        Open(width);
        CoinController& coins = *CoinController::instance();
        coins.SpawnCoins(true, kIdling);
        coins.SpawnCoinsFromBox(8, 0, {-3.0f, 0.4f, 0.0f});
        Run(0.25);
        Shot("coins_falling_" + std::to_string(width) + ".png");
        Run(1.5);
        std::vector<Coin*> live = engine().FindAll<Coin>(false);
        ASSERT_EQ(live.size(), 12u);
        for (Coin* coin : live) {
            EXPECT_TRUE(coin->landed());
            EXPECT_TRUE(InView(*coin));
        }
        Shot("coins_landed_" + std::to_string(width) + ".png");
        // A finger on one coin collects it; the others are picked up at once.
        Coin* tapped = nullptr;
        for (Coin* coin : live)
            if (coin->GetRewardAmount() == 1 && !tapped) tapped = coin;
        ASSERT_NE(tapped, nullptr);
        glm::vec3 at = engine::Camera::main()->WorldToScreenPoint(tapped->transform().position());
        engine::Input::FeedPointer(0, {at.x, at.y}, true);
        Frames(1);
        engine::Input::FeedPointer(0, {at.x, at.y}, false);
        Frames(1);
        EXPECT_TRUE(tapped->isCollected) << "a tap collects the coin under the finger";
        for (Coin* coin : live)
            if (coin->GetRewardAmount() == 1) coin->CollectCoin(false);
        Run(0.4);
        Shot("coins_flying_" + std::to_string(width) + ".png");
        Run(8);
        EXPECT_EQ(PlayerController::player.GetMoney(), 4) << "the need's four coins; the shower only decorates";
    }
}

}  // namespace
