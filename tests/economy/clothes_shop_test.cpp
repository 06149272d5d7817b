// What the shop does with clothes: which price tags a cell shows, daily items that open with claimed days, rewarded
// ad purchases, the end of clothes gift boxes, and the random locked item a gift box draws.
#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/shop/shop_controller.hpp"
#include "economy_fixture.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"

#include <gtest/gtest.h>

namespace {

using Purchases::ClothesPurchasable;

// Cells are made first and gathered in a list; Shop then builds a controller over them. Tests that
// need only a cell's own look skip the shop and use Show.
class ClothesShopTest : public economy_testing::EconomyTest {
protected:
    // A cell with its tags and bubble buttons; inactive until the shop starts.
    ClothesPurchasable& Cell(std::string name, int price, bool free = false, bool daily = false, bool ad = false) {
        engine::Object& cell = scene().Create(name);
        // Prices, flags and part references are set while the cell is inactive, so its start-up
        // code sees the finished cell.
        cell.SetActive(false);
        auto& item = cell.AddComponent<ClothesPurchasable>();
        item.price = price;
        item.isFree = free;
        item.isDaily = daily;
        item.priceIsAd = ad;
        auto attachment = std::make_shared<SkeletonSlotAttachment>();
        // The cell and its attachment share one name, and the purchase records, stats and events
        // in the tests are all looked up by it.
        attachment->name = name;
        item.attachment = attachment;
        // Each part gets a child object of its own, so switching one tag or button on or off
        // cannot change what a test reads from another.
        for (auto* part : {&item.listPriceTag, &item.listAdTag, &item.priceButton, &item.adButton, &item.dailyCover,
                           &item.previewButton, &item.visual}) {
            engine::Object& child = cell.CreateChild("Part");
            *part = engine::Ref<engine::Object>(&child);
        }
        cells.push_back(&item);
        return item;
    }

    // Takes the cells made so far, so call Cell for each item first. The holder is inactive while
    // the list is filled, because the controller must find its clothes there when it starts.
    ShopController& Shop() {
        engine::Object& holder = scene().Create("Shop");
        holder.SetActive(false);
        auto& shop = holder.AddComponent<ShopController>();
        for (ClothesPurchasable* cell : cells)
            shop.clothes.emplace_back(cell);
        holder.SetActive(true);
        engine().FlushWakes();
        Frames(1);
        return shop;
    }

    // Runs the cell's activation code at once instead of waiting for a frame. Calling it again
    // after a deactivation makes the cell look at the saved stats anew.
    void Show(ClothesPurchasable& cell) {
        cell.object().SetActive(true);
        engine().FlushWakes();
    }

    std::vector<ClothesPurchasable*> cells;
};

TEST_F(ClothesShopTest, ACellShowsTheTagOfHowItIsSoldOnlyWhileForSale) {
    struct Case {
        bool free, daily, ad, owned;
        bool priceTag, adTag;
    };
    // The counter gives the cells separate names, hat0 to hat4. With a shared name, the purchase
    // made for the owned case would also count for the one after it.
    int i = 0;
    // The price is 30 in all five cases, so the flags alone decide. A plain item shows the price
    // tag, an unowned ad item the ad tag, and free, owned and daily items show neither.
    for (Case c : {Case{false, false, false, false, true, false}, Case{false, false, true, false, false, true},
                   Case{true, false, false, false, false, false}, Case{false, false, true, true, false, false},
                   Case{false, true, false, false, false, false}}) {
        ClothesPurchasable& cell = Cell("hat" + std::to_string(i++), 30, c.free, c.daily, c.ad);
        if (c.owned) cell.UnlockClothes();
        Show(cell);
        EXPECT_EQ(cell.listPriceTag->activeSelf(), c.priceTag) << cell.GetName();
        EXPECT_EQ(cell.listAdTag->activeSelf(), c.adTag) << cell.GetName();
        cell.SetupUiElements();
        EXPECT_EQ(cell.priceButton->activeSelf(), c.priceTag) << cell.GetName();
        EXPECT_EQ(cell.adButton->activeSelf(), c.adTag) << cell.GetName();
    }
}

TEST_F(ClothesShopTest, ADailyItemOpensOnItsDayWithoutAnEvent) {
    ClothesPurchasable& bow = Cell("bow", 0, false, true);
    bow.dayToGetOn = 3;
    // Two claimed days are short of day 3, so the cover stays on. At three the item opens on its
    // next activation.
    SavedStats::SetStat("daily_rewards_claimed", 2);
    Show(bow);
    EXPECT_TRUE(bow.dailyCover->activeSelf());
    EXPECT_FALSE(bow.previewButton->activeSelf());
    EXPECT_FALSE(bow.unlocked);
    bow.object().SetActive(false);
    SavedStats::SetStat("daily_rewards_claimed", 3);
    Show(bow);
    EXPECT_FALSE(bow.dailyCover->activeSelf());
    EXPECT_TRUE(bow.previewButton->activeSelf());
    EXPECT_TRUE(bow.unlocked);
    EXPECT_EQ(Sent("bow_purchase_time"), 0);
}

TEST_F(ClothesShopTest, ACoinItemIsBoughtOnceAndAnOwnedOneOpensSilentlyAtStart) {
    ClothesPurchasable& hat = Cell("hat", 30);
    ClothesPurchasable& scarf = Cell("scarf", 20);
    // Recorded as bought before the shop exists, as after a restart, so the shop unlocks it on
    // starting and sends no purchase event.
    PlayerController::player.AddPurchasedItem("scarf");
    ShopController& shop = Shop();
    EXPECT_TRUE(scarf.unlocked);
    EXPECT_EQ(Sent("scarf_purchase_time"), 0);
    // Exactly the price: having just enough coins is enough, and the purchase leaves 0.
    Wallet(30);
    EXPECT_TRUE(shop.Purchase(hat));
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    EXPECT_TRUE(hat.unlocked);
    EXPECT_EQ(SavedStats::GetStat("hat_was_seen", 0), 1);
    EXPECT_FALSE(shop.Purchase(hat));
    EXPECT_EQ(Sent("hat_purchase_time"), 1);
}

TEST_F(ClothesShopTest, AnAdItemNeverTouchesTheWallet) {
    engine::Object& manager = scene().Create("GameManager");
    manager.AddComponent<GameManager>();
    ClothesPurchasable& crown = Cell("crown", 0, false, false, true);
    ClothesPurchasable& cape = Cell("cape", 0, false, false, true);
    ShopController& shop = Shop();
    Wallet(10);
    AdsAnswer(true);

    // True here means that the ad was started. The item is granted later, when the stored callback
    // is called with true.
    EXPECT_TRUE(shop.Purchase(crown));
    ASSERT_TRUE(pendingAd);
    pendingAd(false);
    EXPECT_FALSE(PlayerController::ItemPurchased("crown")) << "an aborted ad grants nothing";
    // An aborted ad leaves the item for sale, so the same purchase can be tried again.
    shop.Purchase(crown);
    pendingAd(true);
    EXPECT_TRUE(PlayerController::ItemPurchased("crown"));
    EXPECT_TRUE(crown.unlocked);
    EXPECT_EQ(Sent("crown_purchased_for_ad"), 1);
    EXPECT_EQ(PlayerController::player.GetMoney(), 10);

    // With rewarded ads switched off the item comes at once, with its event.
    pendingAd = nullptr;
    GameManager::showRewarded = false;
    shop.Purchase(cape);
    // The callback was emptied beforehand, so a value here would mean that an ad had been asked
    // for after all.
    EXPECT_FALSE(pendingAd);
    EXPECT_TRUE(cape.unlocked);
    EXPECT_EQ(Sent("cape_purchased_for_ad"), 1);
}

TEST_F(ClothesShopTest, ClothesBoxesEndOnlyWhenNothingIsLeftToBuy) {
    ClothesPurchasable& hat = Cell("hat", 500);
    Cell("bow", 0, true);
    Cell("star", 900, false, true);
    ShopController& shop = Shop();
    Wallet(10);
    // Ten coins cannot buy the hat at 500, so CanBuyClothes is false, yet the hat is still unowned
    // and the all-unlocked stat has to stay 0.
    shop.UpdateCanBuyStates();
    EXPECT_FALSE(shop.CanBuyClothes());
    EXPECT_EQ(SavedStats::GetStat("CatsRoom_all_clothes_unlocked", 0), 0) << "short of coins is not done";

    EXPECT_EQ(shop.GetRandomLockedClothes(), &hat) << "only the item for sale is drawn";
    // Unlocks the item that the draw above remembered, so the draw must come first.
    shop.UnlockRewardedClothes();
    EXPECT_TRUE(PlayerController::ItemPurchased("hat"));
    EXPECT_EQ(PlayerController::player.GetMoney(), 10) << "a gift costs nothing";
    shop.UpdateCanBuyStates();
    EXPECT_EQ(SavedStats::GetStat("CatsRoom_all_clothes_unlocked", 0), 1);

    // With everything owned there is nothing to draw, and the last drawn item unlocks again harmlessly.
    EXPECT_EQ(shop.GetRandomLockedClothes(), nullptr);
    // An empty draw returns null but leaves the remembered item in place, which is why the next
    // unlock still lands on the hat.
    EXPECT_EQ(shop.lastRewardedClothes.get(), &hat);
    shop.UnlockRewardedClothes();
    EXPECT_EQ(PlayerController::GetPurchasedItems().size(), 1u);
    // Neither the gift nor the repeated unlock counts as a purchase, so no purchase event goes
    // out.
    EXPECT_EQ(Sent("hat_purchase_time"), 0);
}

}  // namespace
