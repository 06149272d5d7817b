// Room coins in a small room: how many appear and when, landing and bobbing, collection by tap or on their own with
// exactly one payment each, the wardrobe's pause, the gift-box shower's single payment, the room's milestones, and a
// flight that ends on the counter whatever the window's shape.
#include "economy/coins/coin_controller.hpp"
#include "economy/gifts/gift_coin_payments.hpp"
#include "economy_fixture.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/io/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

// Action numbers that have a spawn spot in this room: idling coins appear at kSpot, eating coins
// at kBowl.
constexpr int kIdling = 1;
constexpr int kEating = 4;
constexpr glm::vec3 kSpot{0.0f, 0.8f, 0.6f};
constexpr glm::vec3 kBowl{3.0f, 0.5f, 0.0f};

// Sets up a camera, a wallet with its counter and a coin controller with two spots. Tests spawn
// coins, let time run with Run, and check both the coins still in the scene and the money paid.
class CoinsTest : public economy_testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        engine::Object& eye = scene().Create("Main Camera");
        eye.transform().SetPosition({0.0f, 3.4f, -9.5f});
        eye.transform().SetLocalEulerAngles({8.0f, 0.0f, 0.0f});
        camera = &eye.AddComponent<engine::Camera>();
        parts.emplace(scenes::prefabs::BuildWallet(scene()));
        wallet = &parts->wallet;
        std::array spots{scenes::prefabs::CoinSpawnSpot{kIdling, kSpot},
                         scenes::prefabs::CoinSpawnSpot{kEating, kBowl}};
        coins = &scenes::prefabs::BuildCoins(scene(), *camera, *parts, spots, 20.0f, -8.0f, 5.0f);
        engine().FlushWakes();
        Frames(1);
    }
    // The pictures are dropped last, after the base class has taken down the objects that draw
    // with them.
    void TearDown() override {
        EconomyTest::TearDown();
        engine::Sprites::Clear();
    }

    std::vector<Coin*> Live() { return engine().FindAll<Coin>(false); }

    engine::Camera* camera = nullptr;
    std::optional<scenes::prefabs::WalletParts> parts;
    CoinController* coins = nullptr;
};

TEST_F(CoinsTest, ANeedGivesFourCoinsAndOtherActionsOneAtMostEveryTwelveSeconds) {
    coins->SpawnCoins(true, kEating);
    // A second need follows in the same moment and still gives four coins, so the twelve-second
    // limit does not apply to needs.
    coins->SpawnCoins(true, kEating);
    Frames(1);
    ASSERT_EQ(Live().size(), 8u);
    for (Coin* coin : Live())
        EXPECT_NEAR(coin->transform().position().x, kBowl.x, 0.5f) << "the eating spot";

    struct Step {
        double wait;
        std::size_t more;
    };
    std::size_t before = Live().size();
    // The waits add up. The first coin comes at 0 s, the try at 5 s is refused, and the one at
    // 12.1 s succeeds. The refused try must not restart the clock, or 7.1 s would be too short.
    for (Step step : {Step{0, 1}, Step{5, 0}, Step{7.1, 1}}) {
        Run(step.wait);
        // Counted again after the wait, because earlier coins collect themselves meanwhile and
        // would upset the comparison.
        before = Live().size();
        // 99 has no spot in this room, and a coin must still appear.
        coins->SpawnCoins(false, 99);
        Frames(1);
        EXPECT_EQ(Live().size(), before + step.more) << step.wait;
    }
    EXPECT_TRUE(engine::Audio::Current().WasHeard("QV-coins-appear"));
}

TEST_F(CoinsTest, CoinsLandBobAndPayOnceEachWhenCollectedOnTheirOwn) {
    coins->SpawnCoins(true, kIdling);
    Run(2.0);
    std::vector<Coin*> live = Live();
    ASSERT_EQ(live.size(), 4u);
    for (Coin* coin : live) {
        EXPECT_TRUE(coin->landed());
        EXPECT_LT(coin->transform().position().y, 0.5f) << "on the floor";
        EXPECT_GE(coin->targetY - coin->currentY, 0.1f);
    }
    // Together with the 2 s above this makes 8 s, by which time the coins have collected
    // themselves and landed on the counter.
    Run(6.0);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(PlayerController::player.GetMoney(), 4);
    EXPECT_EQ(SavedStats::GetStat("gold_gained_in_room", 0), 4);
    EXPECT_EQ(Counter(), "4");
}

TEST_F(CoinsTest, ATapOnAFlyingCoinStartsNoSecondFlight) {
    coins->SpawnCoins(false, kIdling);
    Run(1.5);
    ASSERT_EQ(Live().size(), 1u);
    Coin& coin = *Live().front();
    engine::PointerEventData tap;
    coin.OnPointerClick(tap);
    EXPECT_TRUE(coin.isCollected);
    Run(0.3);
    // The coin is already on its way, so neither a second tap nor a direct call may start another
    // flight or pay again. The total of 1 shows it.
    coin.OnPointerClick(tap);
    coin.CollectCoin(true);
    Run(1.5);
    EXPECT_TRUE(Live().empty());
    EXPECT_EQ(PlayerController::player.GetMoney(), 1);
}

TEST_F(CoinsTest, WhileTheWardrobeIsOpenCoinsWaitOnTheFloor) {
    auto& wardrobe = scene().Create("Wardrobe").AddComponent<DressUp::DressupController>();
    engine().FlushWakes();
    wardrobe.dressUpActive = true;
    coins->SpawnCoins(true, kIdling);
    // Longer than the 8 s in which loose coins otherwise collect themselves, so four coins still
    // lying there show that the pause holds.
    Run(12);
    EXPECT_EQ(Live().size(), 4u);
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    wardrobe.dressUpActive = false;
    Run(8);
    EXPECT_EQ(PlayerController::player.GetMoney(), 4);
}

TEST_F(CoinsTest, AGiftBoxShowerPaysItsAmountOnceAfterTheFlightTime) {
    // Sounds are kept with their times, so this mark lets the count below leave out anything heard
    // before the shower.
    double since = engine::Time::unscaledTime();
    coins->SpawnCoinsFromBox(10, 25, kSpot);
    Frames(1);
    EXPECT_EQ(Live().size(), 10u);
    // The 25 coins are paid as one sum between 0.3 s and 0.5 s after the flight time. The two
    // checks on either side pin that down.
    Run(coins->animDuration + 0.3);
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    Run(0.2);
    EXPECT_EQ(PlayerController::player.GetMoney(), 25);
    Run(5);
    EXPECT_TRUE(Live().empty()) << "the shower is collected on its own";
    EXPECT_EQ(PlayerController::player.GetMoney(), 25) << "its coins only decorate";
    int collected = 0;
    for (const auto& heard : engine::Audio::Current().heard())
        if (heard.time >= since && heard.clip == "QV-coins-collected") ++collected;
    // Ten coins are collected close together, so fewer than ten sounds means that some were held
    // back by the minimum gap.
    EXPECT_GE(collected, 1);
    EXPECT_LT(collected, 10) << "one sound per 0.35 s";

    // A box's payment still pending when the room saves is made then, and not again later.
    coins->SpawnCoinsFromBox(0, 7, kSpot);
    // Pays the 7 at once, 25 + 7 = 32, and must also cancel the timed payment, or the run below
    // would end at 39.
    GiftCoinPayments::PayPending();
    EXPECT_EQ(PlayerController::player.GetMoney(), 32);
    Run(2);
    EXPECT_EQ(PlayerController::player.GetMoney(), 32);
}

TEST_F(CoinsTest, RoomMilestonesGoOutOncePerTenBelowAThousand) {
    for (int i = 1; i <= 10; ++i)
        coins->OnCoinGain(true, 1);
    EXPECT_EQ(Sent("10_gold_gained"), 1);
    // A jump to 35 passes 20 and 30, and each gets its event. 10 was reported by the loop above
    // and is not sent twice.
    CoinController::SendGoldGainedEvent(35);
    EXPECT_EQ(Sent("10_gold_gained"), 1);
    EXPECT_EQ(Sent("20_gold_gained"), 1);
    EXPECT_EQ(Sent("30_gold_gained"), 1);
    std::size_t before = events.size();
    // A total of 1000 is already outside the range, so it sends nothing, not even the milestones
    // that were skipped on the way.
    CoinController::SendGoldGainedEvent(1000);
    EXPECT_EQ(events.size(), before);
}

TEST_F(CoinsTest, AFlightEndsOnTheCounterInEveryWindowShape) {
    for (glm::ivec2 size : {glm::ivec2{960, 720}, glm::ivec2{1280, 720}, glm::ivec2{1760, 720}}) {
        SCOPED_TRACE(size.x);
        engine::Screen::SetSize(size.x, size.y);
        Frames(2);
        coins->SpawnCoins(false, kIdling);
        Run(1.2);
        ASSERT_EQ(Live().size(), 1u);
        Coin& coin = *Live().front();
        coin.CollectCoin(false);
        // Stops one and a half frames before the flight ends: the coin is nearly at its goal but
        // still exists, so its position can be read.
        Run(coins->animDuration - 1.5 * kFrame);
        glm::vec3 screen = camera->WorldToScreenPoint(coin.transform().position());
        engine::Rect icon = parts->coinIcon.screenRect();
        // The coin's place in the world is turned into screen pixels, and it may miss the icon's
        // centre by at most half the icon's size.
        EXPECT_NEAR(screen.x, icon.center().x, icon.width / 2);
        EXPECT_NEAR(screen.y, icon.center().y, icon.height / 2);
        // Lets the coin finish and the twelve-second limit run out. Otherwise the next window size
        // would get no new coin.
        Run(12.5);
    }
}

}  // namespace
