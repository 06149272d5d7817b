// The wallet: payments and their feedback, the counter's count-up, ownership by name and coins for a rewarded ad.
#include "ads/panels/no_ads_panel.hpp"
#include "economy/purchases/purchasable.hpp"
#include "economy_fixture.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"

#include <gtest/gtest.h>

namespace {

// A shop item with a fixed price and name.
class Item : public Purchases::Purchasable {
public:
    // Set after the component is added, because AddComponent makes the item without arguments.
    // Ownership goes by this name.
    std::string itemName = "item";
    int GetPrice() override { return price; }
    std::string GetName() const override { return itemName; }
    // Left empty, so whatever a case observes after a purchase was done by the wallet and not by
    // the item.
    void OnSuccessfulPurchase(bool) override {}
    void OnFailedPurchase() override {}
};

class WalletTest : public economy_testing::EconomyTest {
protected:
    // The object is created from the name before the name is moved into the item; the other way
    // round the object would get a moved-from string.
    Item& MakeItem(std::string name, int price) {
        auto& item = scene().Create(name).AddComponent<Item>();
        item.itemName = std::move(name);
        item.SetPrice(price);
        return item;
    }
};

TEST_F(WalletTest, PaysWhenTheMoneySufficesAndOtherwiseOffersCoins) {
    struct Case {
        int money;
        int price;
        bool paid;
    };
    PlayerController& controller = Wallet(0);
    // 50 for 50 leaves 0, 40 for 50 is refused and 70 for 50 leaves 20, so the limit itself is
    // among the paid cases.
    for (Case c : {Case{50, 50, true}, Case{40, 50, false}, Case{70, 50, true}}) {
        SCOPED_TRACE(c.money);
        // One wallet serves all rows, so money and panel are set anew each time.
        PlayerController::player.money = c.money;
        controller.getCoinsPanel->SetActive(false);
        // The amount makes the name unique. With one shared name, the first purchase would make
        // the later items owned and have them refused.
        Item& pet = MakeItem("calicoCat" + std::to_string(c.money), c.price);
        // Only sounds from this moment on are counted; otherwise the purchase sound of the first
        // row would still be heard in the second.
        double since = engine::Time::unscaledTime();
        EXPECT_EQ(controller.PerformPurchase(pet), c.paid);
        EXPECT_EQ(PlayerController::player.GetMoney(), c.paid ? c.money - c.price : c.money);
        EXPECT_EQ(PlayerController::ItemPurchased(pet), c.paid);
        EXPECT_EQ(controller.getCoinsPanel->activeSelf(), !c.paid);
        auto& audio = engine::Audio::Current();
        EXPECT_EQ(audio.WasHeard("QV-ui-purchase", since), c.paid);
        EXPECT_EQ(audio.WasHeard("QV-ui-not-enough-money", since), !c.paid);
        // The counter takes a second to reach the new amount, so it is read after 1.1.
        Run(1.1);
        // Checked for paid rows only: the money was written straight to the record, and a refusal
        // gives the counter no reason to follow.
        if (c.paid) {
            EXPECT_EQ(Counter(), std::to_string(c.money - c.price));
        }
    }
}

TEST_F(WalletTest, AnOwnedItemIsRefusedWithoutFeedbackAndTheRawPriceFormChecksOnlyMoney) {
    PlayerController& controller = Wallet(100);
    // 10 of 100 coins, so the refusal below cannot be for lack of money.
    Item& pet = MakeItem("calicoCat", 10);
    PlayerController::player.AddPurchasedItem("calicoCat");
    EXPECT_FALSE(controller.PerformPurchase(pet));
    EXPECT_FALSE(controller.CanPurchase(pet));
    EXPECT_FALSE(controller.getCoinsPanel->activeSelf());
    EXPECT_EQ(PlayerController::player.GetMoney(), 100);

    // A bare price has no name, so ownership is not asked. It takes the whole 100, and the next
    // single coin is refused with the usual offer.
    EXPECT_TRUE(controller.PerformPurchase(100));
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    EXPECT_FALSE(controller.PerformPurchase(1));
    EXPECT_TRUE(controller.getCoinsPanel->activeSelf());
}

TEST_F(WalletTest, OwnershipAcceptsTheStoredNameWithItsFirstLetterUpperCased) {
    // One name is stored in each spelling. Asking for "tigerCat" finds "TigerCat" through its
    // upper-cased form, but asking for "CalicoCat" does not try the lower-case one.
    PlayerController::player.AddPurchasedItem("TigerCat");
    PlayerController::player.AddPurchasedItem("calicoCat");
    EXPECT_TRUE(PlayerController::ItemPurchased("tigerCat"));
    EXPECT_TRUE(PlayerController::ItemPurchased("TigerCat"));
    EXPECT_TRUE(PlayerController::ItemPurchased("calicoCat"));
    EXPECT_FALSE(PlayerController::ItemPurchased("CalicoCat")) << "the rule upper-cases the asked name only";
    EXPECT_FALSE(PlayerController::ItemPurchased("siameseCat"));
}

TEST_F(WalletTest, OneCoinCountsAtOnceAndMoreCountUpOverASecond) {
    PlayerController& controller = Wallet(10);
    controller.IncreaseMoney(1, true);
    Frames(2);
    EXPECT_EQ(Counter(), "11");

    controller.IncreaseMoney(20, true);
    Run(0.5);
    // Half a second into the count the exact figure depends on the frames, so only the bounds 11
    // and 31 are checked.
    int shown = std::stoi(Counter());
    EXPECT_GT(shown, 11);
    EXPECT_LT(shown, 31);
    Run(0.6);
    EXPECT_EQ(Counter(), "31");
    // 1 + 20: the 10 coins the wallet started with are not gained gold.
    EXPECT_EQ(SavedStats::GetStat("gold_gained", 0), 21);

    // Without the counter update only the record changes.
    controller.IncreaseMoney(5, false);
    Run(1.1);
    EXPECT_EQ(Counter(), "31");
    EXPECT_EQ(PlayerController::player.GetMoney(), 36);
}

TEST_F(WalletTest, ADelayedCountUpWaitsAndACountDownFollowsAPayment) {
    PlayerController& controller = Wallet(0);
    // Counts for half a second after a delay of one second: still 0 at 0.9, on its way at 1.2 and
    // finished at 1.5.
    controller.IncreaseMoney(50, 0.5f, 1.0f, true);
    Run(0.5);
    // Money that comes meanwhile without a count of its own is in the delayed count.
    PlayerController::player.money += 5;
    Run(0.4);
    EXPECT_EQ(Counter(), "0");
    Run(0.3);
    int shown = std::stoi(Counter());
    EXPECT_GT(shown, 0);
    // The limit is 55 and not 50, since the 5 added during the delay are included.
    EXPECT_LT(shown, 55);
    Run(0.4);
    EXPECT_EQ(Counter(), "55");
    // Taken back silently, so the counter still shows 55 while the record holds 50. The payment of
    // 40 then counts from 55 down to 10.
    PlayerController::player.money -= 5;
    controller.PerformPurchase(40);
    Run(0.5);
    EXPECT_GT(std::stoi(Counter()), 10);
    Run(0.6);
    EXPECT_EQ(Counter(), "10");
}

class AdCoinsTest : public WalletTest {
protected:
    void SetUp() override {
        WalletTest::SetUp();
        engine::Object& manager = scene().Create("Game manager");
        manager.AddComponent<GameManager>();
        engine().FlushWakes();
        // Takes the place of the room's pets and keeps the seconds of each call, so a case can
        // check how often the timers were moved and by how much.
        RoomHooks::updatePetTimersBy = [this](double seconds) { advanced.push_back(seconds); };
    }
    std::vector<double> advanced;
};

TEST_F(AdCoinsTest, AWatchedAdPaysThirtyAndThePetsCatchUpOnItsSpanOnce) {
    PlayerController& controller = Wallet(5);
    AdsAnswer(true);
    controller.AddCoinsForAdCall();
    // Fatal, because the next steps call pendingAd and an empty callback cannot be called.
    ASSERT_TRUE(pendingAd);
    // The time between showing the ad and its answer is the span the pets have to catch up on.
    Run(4);
    pendingAd(true);
    ASSERT_EQ(advanced.size(), 1u);
    EXPECT_NEAR(advanced[0], 4, 0.1);
    // The 5 coins of the start and 30 for the ad.
    EXPECT_EQ(PlayerController::player.GetMoney(), 35);
    EXPECT_EQ(Sent("add_coins"), 1);
    Run(1.1);
    EXPECT_EQ(Counter(), "35");

    // An interrupted ad only moves the timers.
    controller.AddCoinsForAd();
    Run(2);
    pendingAd(false);
    // The second entry is 2 and not 6: each ad's span is measured from its own start.
    ASSERT_EQ(advanced.size(), 2u);
    EXPECT_NEAR(advanced[1], 2, 0.1);
    EXPECT_EQ(PlayerController::player.GetMoney(), 35);
}

TEST_F(AdCoinsTest, WithoutAnAdTheNoAdsPanelOpensAndWithAdsSwitchedOffCoinsComeAtOnce) {
    PlayerController& controller = Wallet(0);
    engine::Object& holder = scene().Create("No ads");
    auto& noAds = holder.AddComponent<NoAdsPanel>();
    engine::Object& panel = scene().Create("No ads panel");
    // Starts hidden, so that its opening can be credited to the call below.
    panel.SetActive(false);
    noAds.panel = engine::Ref<engine::Object>(&panel);
    engine().FlushWakes();

    controller.AddCoinsForAd();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    EXPECT_TRUE(advanced.empty());

    // A stale pause time of an earlier show is not applied when no ad is shown.
    GameManager::SetPauseTime();
    // Were the old pause time applied, the timers would move by about 3 seconds. The hook is still
    // called once, but with 0.
    Run(3);
    GameManager::showRewarded = false;
    controller.AddCoinsForAd();
    EXPECT_EQ(PlayerController::player.GetMoney(), 30);
    ASSERT_EQ(advanced.size(), 1u);
    EXPECT_EQ(advanced[0], 0);
}

}  // namespace
