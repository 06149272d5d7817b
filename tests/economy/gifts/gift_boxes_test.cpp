#include "scenes/prefabs/gift_boxes.hpp"

#include <chrono>
#include <ctime>
#include "economy/gifts/gift_box_entities.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_box_visual.hpp"
#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/player_controller.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "gifts_fixture.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/room_hooks.hpp"

namespace {

using gifts_testing::GiftsTest;

class GiftBoxesTest : public GiftsTest {
protected:
    // A room's handler with the shared box templates, started as a room scene starts it.
    GiftBoxProgressHandler& Handler() {
        if (!templates_.coinBox) templates_ = scenes::prefabs::BuildGiftBoxTemplates(scene(), {20.0f, 40.0f});
        engine::Object& holder = scene().Create("GiftProgress");
        holder.SetActive(false);
        auto& handler = holder.AddComponent<GiftBoxProgressHandler>();
        handler.xpNeededForLevel = {3, 5};
        handler.coinGiftBoxEntityPrefab = *templates_.coinBox;
        handler.clothesGiftBoxEntityPrefab = *templates_.clothesBox;
        holder.SetActive(true);
        Frames(2);
        return handler;
    }
    std::vector<CoinGiftBoxEntity*> CoinBoxes() { return engine().FindAll<CoinGiftBoxEntity>(); }

    scenes::prefabs::GiftBoxTemplates templates_;
};

TEST_F(GiftBoxesTest, AWonBoxStandsInTheRoomOnTheNextVisitAndKeepsItsPlaceAndLook) {
    Enter(Scenes::CatsRoom);
    GiftBoxProgressHandler& first = Handler();
    first.AddXp(25, true);
    EXPECT_TRUE(CoinBoxes().empty()) << "a won box waits for the room's next start";
    first.SaveCoinGiftBoxesData();
    engine().DestroyImmediate(first.object());

    GiftBoxProgressHandler& second = Handler();
    ASSERT_EQ(CoinBoxes().size(), 1u);
    const auto& record = second.coinGiftBoxes.giftBoxes.at(0);
    EXPECT_TRUE(record.hasBeenGenerated);
    EXPECT_EQ(record.spawnIndex, 1);
    EXPECT_EQ(record.coinAmount, 25);
    EXPECT_FALSE(record.pattern.pattern.empty());
    GiftBoxVisualPattern look = record.pattern;
    glm::vec3 place = CoinBoxes().front()->transform().position();
    second.SaveCoinGiftBoxesData();
    engine().DestroyImmediate(second.object());
    for (CoinGiftBoxEntity* box : CoinBoxes())
        engine().DestroyImmediate(box->object());

    GiftBoxProgressHandler& third = Handler();
    ASSERT_EQ(CoinBoxes().size(), 1u);
    EXPECT_EQ(third.coinGiftBoxes.giftBoxes.at(0).pattern, look);
    EXPECT_EQ(CoinBoxes().front()->transform().position(), place);
    EXPECT_EQ(CoinBoxes().front()->giftBoxVisual->patternSkin, look.pattern);
}

TEST_F(GiftBoxesTest, OpeningPaysTheAmountOnceEvenWhenASaveComesFirst) {
    Enter(Scenes::CatsRoom);
    GiftBoxProgressHandler& handler = Handler();
    handler.coinGiftBoxes.giftBoxes.emplace_back(25);
    handler.SaveCoinGiftBoxesData();
    engine().DestroyImmediate(handler.object());
    Handler();
    ASSERT_EQ(CoinBoxes().size(), 1u);
    CoinGiftBoxEntity& box = *CoinBoxes().front();
    box.Unbox();
    EXPECT_TRUE(GiftBoxProgressHandler::instance()->coinGiftBoxes.giftBoxes.empty()) << "forgotten at once";
    EXPECT_FALSE(box.giftBoxVisual->containerRefs->boundsCollider->enabled()) << "no second tap";
    box.Unbox();
    EXPECT_EQ(GiftCoinPayments::PendingTotal(), 25);
    // The save before a scene change pays what is still due.
    GiftCoinPayments::PayPending();
    EXPECT_EQ(PlayerController::player.GetMoney(), 25);
    Run(4.0);
    EXPECT_EQ(PlayerController::player.GetMoney(), 25);
    EXPECT_TRUE(CoinBoxes().empty()) << "the box is gone once its confetti ends";
}

TEST_F(GiftBoxesTest, WithoutRoomCoinsABoxPaysAsItOpensAndOnlyThen) {
    Enter(Scenes::CatsRoom);
    GiftBoxProgressHandler& handler = Handler();
    handler.coinGiftBoxes.giftBoxes.emplace_back(100);
    handler.SaveCoinGiftBoxesData();
    engine().DestroyImmediate(handler.object());
    Handler();
    CoinBoxes().front()->Unbox();
    Run(DynamicGiftBoxEntity::GIVE_DELAY - 0.1);
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    Run(0.2);
    EXPECT_EQ(PlayerController::player.GetMoney(), 100) << "no room coins in this scene: paid as the box opens";
    Run(2.0);
    EXPECT_EQ(PlayerController::player.GetMoney(), 100);
    EXPECT_EQ(GiftCoinPayments::PendingTotal(), 0);
}

TEST_F(GiftBoxesTest, ShownCoinsAreAFractionOfTheAmountButNeverFewerThanEight) {
    EXPECT_EQ(DynamicGiftBoxEntity::ShownCoins(25), 10);
    EXPECT_EQ(DynamicGiftBoxEntity::ShownCoins(5), 8);
    EXPECT_EQ(DynamicGiftBoxEntity::ShownCoins(100), 40);
}

TEST_F(GiftBoxesTest, SizeDrivesTheStretchBlends) {
    EXPECT_EQ(GiftBoxVisual::BlendAlphas(0.5f), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(GiftBoxVisual::BlendAlphas(0.25f), glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(GiftBoxVisual::BlendAlphas(1.0f), glm::vec2(0.0f, 1.0f));
}

TEST_F(GiftBoxesTest, AFlatBoxDrawnAtRandomGetsARibbonButARestoredOneKeepsItsOwn) {
    Enter(Scenes::CatsRoom);
    GiftBoxProgressHandler& handler = Handler();
    handler.SpawnClothesGiftBox();
    Frames(1);
    auto boxes = engine().FindAll<ClothesGiftBoxEntity>();
    ASSERT_EQ(boxes.size(), 1u);
    GiftBoxVisual& drawn = *boxes.front()->giftBoxVisual;
    EXPECT_NE(drawn.ribbonSkin.find("flatRibbon"), std::string::npos);
    EXPECT_FALSE(drawn.colorAnim.empty());

    engine::Object& again = engine::Instantiate(*templates_.clothesBox);
    again.SetActive(true);
    auto* restored = again.GetComponent<ClothesGiftBoxEntity>();
    restored->SpawnAlreadyGenerated(handler.clothesGiftBoxes.giftBoxes.at(0));
    std::string authored = templates_.clothesBox->GetComponent<ClothesGiftBoxEntity>()->giftBoxVisual->ribbonSkin;
    EXPECT_FALSE(authored.empty());
    EXPECT_EQ(restored->giftBoxVisual->ribbonSkin, authored) << "the record keeps no ribbon";
    EXPECT_EQ(restored->giftBoxVisual->patternSkin, drawn.patternSkin);
}

}  // namespace

namespace {

TEST_F(GiftBoxesTest, AClothesBoxUnlocksALockedItemThatFliesAwayOrPaysCoinsWhenNoneIsLeft) {
    Enter(Scenes::CatsRoom);
    GiftBoxProgressHandler& handler = Handler();
    handler.clothesGiftPrefab = *templates_.clothesGift;
    engine::Object& shopHolder = scene().Create("Shop");
    shopHolder.SetActive(false);
    auto& shop = shopHolder.AddComponent<ShopController>();
    engine::Object& hat = scene().Create("StrawHat", &shopHolder.transform());
    auto& item = hat.AddComponent<Purchases::ClothesPurchasable>();
    item.price = 10;
    shop.clothes.emplace_back(&item);
    shopHolder.SetActive(true);
    Frames(1);

    handler.SpawnClothesGiftBox();
    Frames(1);
    engine().FindAll<ClothesGiftBoxEntity>().front()->Unbox();
    EXPECT_TRUE(PlayerController::ItemPurchased("StrawHat")) << "won, not bought";
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    EXPECT_EQ(engine().FindAll<ClothesGift>().size(), 1u) << "its picture flies to the wardrobe";
    Run(3.0);
    EXPECT_TRUE(engine().FindAll<ClothesGift>().empty());

    handler.SpawnClothesGiftBox();
    Frames(1);
    engine().FindAll<ClothesGiftBoxEntity>().front()->Unbox();
    Run(1.0);
    EXPECT_GE(PlayerController::player.GetMoney(), 20) << "every item is owned: coins instead";
    EXPECT_LE(PlayerController::player.GetMoney(), 40);
    EXPECT_TRUE(engine().FindAll<ClothesGift>().empty());
}

}  // namespace

namespace {

engine::WallClock::TimePoint LocalNoon(int year, int month, int day) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = 12;
    when.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&when));
}

TEST_F(GiftBoxesTest, AroundEasterACoinBoxIsAnEggThatKeepsTheTapAreaOfItsShape) {
    Enter(Scenes::CatsRoom);
    for (auto [month, egg] : {std::pair{4, true}, std::pair{7, false}}) {
        engine::WallClock::UseVirtual(LocalNoon(2026, month, 10));
        GiftBoxProgressHandler& handler = Handler();
        handler.coinGiftBoxes.giftBoxes.emplace_back(10);
        handler.SaveCoinGiftBoxesData();
        engine().DestroyImmediate(handler.object());
        Handler();
        GiftBoxVisual& look = *CoinBoxes().front()->giftBoxVisual;
        engine::SkeletonAnimation& skeleton = *look.containerRefs->animControl->GetSkeletonAnimation();
        int body = skeleton.data().FindSlot("body")->index;
        auto eggBody = skeleton.data().FindSkin("shapeEgg")->Share(body, "body");
        EXPECT_EQ(skeleton.skeleton().skin()->Share(body, "body") == eggBody, egg) << month;
        EXPECT_TRUE(look.colliderParamsSet) << "the square's tap area serves the egg";
        for (CoinGiftBoxEntity* box : CoinBoxes())
            engine().DestroyImmediate(box->object());
        engine().DestroyImmediate(GiftBoxProgressHandler::instance()->object());
    }
}

TEST_F(GiftBoxesTest, ACarriedPetOpensAWrappedGiftItTouchesAndAWalkingOneDoesNot) {
    Enter(Scenes::CatsRoom);
    if (!templates_.container) templates_ = scenes::prefabs::BuildGiftBoxTemplates(scene(), {20.0f, 40.0f});
    engine::Object& gift = scene().Create("Bed");
    auto& item = gift.AddComponent<GiftItem>();
    GiftBoxVisual& wrapping = scenes::prefabs::AddWrapping(gift, *templates_.container, {});
    wrapping.giftItem = item;
    item.giftBoxVisual = wrapping;
    Frames(1);
    item.OnNonOpenedGiftAppear();
    auto* trigger = wrapping.containerRefs->boundsCollider->object().GetComponent<GiftUnboxTrigger>();
    ASSERT_TRUE(trigger);
    engine::Object& pet = scene().Create("Pet");
    pet.SetTag("Highlighter");
    auto& petCollider = pet.AddComponent<engine::SphereCollider>();
    bool carried = false;
    RoomHooks::isDraggedPet = [&](const engine::Object& touching) { return carried && &touching == &pet; };
    trigger->OnTriggerEnter(petCollider);
    EXPECT_FALSE(item.GetUnboxed()) << "walking by";
    carried = true;
    trigger->OnTriggerEnter(petCollider);
    EXPECT_TRUE(item.GetUnboxed());
}

}  // namespace
