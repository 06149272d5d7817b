// The cats' shop as the room builds it: buying with too few and with enough coins, the pets reported once, prices
// from the game settings even for a card that had not woken, and ownership that a later visit finds again.
#include "economy/purchases/pet_purchasable.hpp"
#include "economy/shop/notification.hpp"
#include "economy/shop/shop_controller.hpp"
#include "economy_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/game_settings.hpp"

#include <gtest/gtest.h>

#include <array>

namespace {

// Builds the wallet and the cats' shop from their prefabs and buys through the click events of the
// cards' buttons. Room wakes both first, then writes money and owned items into the record, and
// only then runs the frame that starts the shop, so its report of unlocked pets counts them. Card
// and TapBuy reach a breed's card and press its button, after which the cases read the record, the
// panels and the sent events. The last case assembles a shop by hand instead, to control which
// object wakes when. This list is the set of breeds the prefab makes cards for.
constexpr std::array kCats{Pet::Breed::tigerCat, Pet::Breed::lynxCat,         Pet::Breed::leopardCat,
                           Pet::Breed::lionCat,  Pet::Breed::blackLeopardCat, Pet::Breed::specialCat};

class ShopTest : public economy_testing::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
    }
    void TearDown() override {
        EconomyTest::TearDown();
        engine::Sprites::Clear();
    }

    // The room's wallet and shop, awake and started, with `money` in the record.
    ShopController& Room(int money, std::vector<std::string> owned = {}) {
        parts.emplace(scenes::prefabs::BuildWallet(scene()));
        wallet = &parts->wallet;
        scenes::prefabs::ShopParts shop = scenes::prefabs::BuildShop(scene(), *parts, kCats);
        engine().FlushWakes();
        // Written to the field and not through IncreaseMoneyBy, so it neither counts as gained
        // gold nor reports a milestone. The counter is not told either, hence the ShowMoney below.
        PlayerController::player.money = money;
        for (const std::string& item : owned)
            PlayerController::player.AddPurchasedItem(item);
        wallet->ShowMoney();
        Frames(1);
        return shop.shop;
    }

    // Throws when the breed has no card, so the case ends there instead of going on with a null
    // card.
    PetPurchasable& Card(ShopController& shop, Pet::Breed breed) {
        for (auto& pet : shop.pets)
            if (pet->purchasableInfo->breed == breed) return *pet;
        throw std::runtime_error("no card");
    }

    void TapBuy(PetPurchasable& pet) {
        // Find is asked twice because its result may be null and must be checked before its object
        // is taken.
        engine::Object* buy =
            pet.object().transform().Find("Buy") ? &pet.object().transform().Find("Buy")->object() : nullptr;
        ASSERT_NE(buy, nullptr);
        // Emits the click directly, without a pointer on the screen. That also works once the
        // purchase has hidden the button, which the second tap on an owned card relies on.
        buy->GetComponent<engine::Button>()->onClick.Emit();
    }

    // Empty until Room runs. A member, because the wallet is reached through it and must stay
    // usable after Room returns.
    std::optional<scenes::prefabs::WalletParts> parts;
};

TEST_F(ShopTest, TooFewCoinsOfferMoreAndEnoughBuyThePetOnce) {
    ShopController& shop = Room(40);
    EXPECT_EQ(Sent("4_pets_unlocked"), 1) << "a fresh game has the first cat and the three special pets";
    PetPurchasable& lynx = Card(shop, Pet::Breed::lynxCat);
    ASSERT_EQ(lynx.GetPrice(), 50);
    EXPECT_EQ(lynx.priceText->text, "50");
    shop.OpenShopPanel();
    EXPECT_TRUE(shop.petsShopPanel->activeSelf());

    // 40 coins against a price of 50: the money stays, the coins offer opens and the shop remains
    // open behind it.
    TapBuy(lynx);
    EXPECT_EQ(PlayerController::player.GetMoney(), 40);
    EXPECT_FALSE(PlayerController::ItemPurchased("lynxCat"));
    EXPECT_TRUE(wallet->getCoinsPanel->activeSelf());
    EXPECT_TRUE(Heard("QV-ui-not-enough-money"));
    EXPECT_TRUE(shop.petsShopPanel->activeSelf());

    // Exactly the price, so the payment leaves 0. The lynx is the fifth pet, after the four of a
    // fresh game.
    PlayerController::player.money = 50;
    TapBuy(lynx);
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    EXPECT_TRUE(PlayerController::ItemPurchased("lynxCat"));
    EXPECT_TRUE(shop.IsPetBought(Pet::Breed::lynxCat));
    EXPECT_EQ(Sent("lynxCat_purchase_time"), 1);
    EXPECT_EQ(Sent("5_pets_unlocked"), 1);
    EXPECT_FALSE(shop.petsShopPanel->activeSelf()) << "the shop closes to show the new pet";
    EXPECT_FALSE(lynx.object().transform().Find("Buy")->object().activeSelf());
    EXPECT_TRUE(lynx.object().transform().Find("Owned")->object().activeSelf());

    // Bought once: a second tap is refused without feedback or payment.
    wallet->getCoinsPanel->SetActive(false);
    // 100 would pay for the lynx twice, so only its ownership can refuse the tap. The coins panel
    // was closed just before, because the first tap had opened it.
    PlayerController::player.money = 100;
    TapBuy(lynx);
    EXPECT_EQ(PlayerController::player.GetMoney(), 100);
    EXPECT_FALSE(wallet->getCoinsPanel->activeSelf());
    EXPECT_EQ(Sent("lynxCat_purchase_time"), 1);
}

TEST_F(ShopTest, EveryBadgeOfTheShopIsKnownToTheWallet) {
    Room(0);
    EXPECT_EQ(wallet->CheckNotificationReferences(), 0);
    // One more badge, not listed, is reported.
    scene().Create("StrayBadge").AddComponent<Notification>();
    EXPECT_EQ(wallet->CheckNotificationReferences(), 1);
}

TEST_F(ShopTest, OwnedPetsCountAndTheUnlockedReportIsMadeOncePerCount) {
    // Must be saved before Room, since the shop compares its count with it on starting. The first
    // cat, the three special pets and the leopard make 5, which is no new count.
    SavedStats::SetStat("total_pets_unlocked", 5);
    ShopController& shop = Room(0, {"leopardCat"});
    EXPECT_EQ(shop.GetUnlockedPetsCount(), 5);
    EXPECT_EQ(Sent("5_pets_unlocked"), 0) << "reported in an earlier visit";
    EXPECT_TRUE(shop.IsPetBought(Pet::Breed::tigerCat));
    EXPECT_TRUE(shop.IsPetBought(Pet::Breed::specialHorse));
    EXPECT_TRUE(shop.IsPetBought(Pet::Breed::leopardCat));
    EXPECT_FALSE(shop.IsPetBought(Pet::Breed::lionCat));
    EXPECT_FALSE(shop.IsPetBought(Pet::Breed::gazelleHorse)) << "not sold here";
    EXPECT_FALSE(shop.AllPetsBought());
    // The owned card shows its mark from the start.
    EXPECT_TRUE(Card(shop, Pet::Breed::leopardCat).object().transform().Find("Owned")->object().activeSelf());
    EXPECT_FALSE(shop.CanBuyPets());
    // Goes through the wallet and not the field; 1000 coins then suffice for at least one of the
    // pets still for sale.
    wallet->PerformMoneyAddition(1000);
    EXPECT_TRUE(shop.CanBuyPets());
    EXPECT_TRUE(shop.CanBuyAnything());
}

TEST_F(ShopTest, ACardThatWakesLateIsPricedFromTheGameSettings) {
    engine::Object& manager = scene().Create("GameManager");
    auto& game = manager.AddComponent<GameManager>();
    engine().FlushWakes();
    // Priced at 999 and installed as the game's own settings, so the check below can tell it from
    // the packaged entry the card starts with.
    auto dear = std::make_shared<PurchasableInfoSO>(
        PurchasableInfoSO{.useBreedAsName = true, .breed = Pet::Breed::lionCat, .prices = {999}});
    game.defaultSettings.pets = {dear};

    engine::Object& holder = scene().Create("Shop");
    // Kept inactive while it is assembled, so the shop does not wake before its list of pets is
    // filled.
    holder.SetActive(false);
    auto& shop = holder.AddComponent<ShopController>();
    // The lion's card sleeps until the shop has started.
    engine::Object& card = scene().Create("Card_lionCat");
    card.SetActive(false);
    auto& lion = card.AddComponent<PetPurchasable>();
    lion.purchasableInfo = GameSettings::Packaged().pets[3];
    shop.pets.emplace_back(&lion);
    holder.SetActive(true);
    engine().FlushWakes();
    Frames(1);
    // The card itself never woke, so its new info was handed to it by the shop.
    EXPECT_FALSE(card.activeSelf());
    // Compares the pointers: the card shares the settings' entry and holds no copy of it.
    EXPECT_EQ(lion.purchasableInfo, dear);
    EXPECT_EQ(lion.GetPrice(), 999) << "priced at its first question, from the shop's data";
    EXPECT_EQ(lion.GetName(), "lionCat");
}

}  // namespace
