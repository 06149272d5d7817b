/*
 * Follows won gift boxes from their saved record to the box in the room and on to the payment. A
 * visit is one handler: the test saves its records, destroys it and calls Handler again, which
 * loads them and places the boxes. Saving has to come before destroying, as the next handler knows
 * just what was stored. Opening a box removes its record at once, while its coins stay due in
 * GiftCoinPayments until they arrive or PayPending pays them.
 */
#include "scenes/prefabs/gift_boxes.hpp"
#include "economy/gifts/gift_box_entities.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_box_visual.hpp"
#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics3d/collider.hpp"
#include "gifts_fixture.hpp"

namespace {

using gifts_testing::GiftsTest;

class GiftBoxesTest : public GiftsTest {
protected:
    // A room's handler with the shared box templates, started as a room scene starts it.
    GiftBoxProgressHandler& Handler() {
        // Several handlers can start in one test, so the templates are built for the first one and
        // shared by the rest.
        if (!templates_.coinBox) templates_ = scenes::prefabs::BuildGiftBoxTemplates(scene(), {20.0f, 40.0f});
        engine::Object& holder = scene().Create("GiftProgress");
        // Held inactive until thresholds and prefabs are set, because the handler places the saved
        // boxes when it starts and needs the prefabs for that.
        holder.SetActive(false);
        auto& handler = holder.AddComponent<GiftBoxProgressHandler>();
        handler.xpNeededForLevel = {3, 5};
        handler.coinGiftBoxEntityPrefab = *templates_.coinBox;
        handler.clothesGiftBoxEntityPrefab = *templates_.clothesBox;
        holder.SetActive(true);
        Frames(2);
        return handler;
    }
    // Searches the whole engine, so boxes placed by an earlier handler count as well until they
    // are destroyed.
    std::vector<CoinGiftBoxEntity*> CoinBoxes() { return engine().FindAll<CoinGiftBoxEntity>(); }

    scenes::prefabs::GiftBoxTemplates templates_;
};

TEST_F(GiftBoxesTest, AWonBoxStandsInTheRoomOnTheNextVisitAndKeepsItsPlaceAndLook) {
    Enter(Scenes::CatsRoom);
    GiftBoxProgressHandler& first = Handler();
    first.AddXp(25, true);
    EXPECT_TRUE(CoinBoxes().empty()) << "a won box waits for the room's next start";
    first.SaveCoinGiftBoxesData();
    // Destroyed at once and not at the end of a frame, so the old and the new handler do not exist
    // side by side.
    engine().DestroyImmediate(first.object());

    GiftBoxProgressHandler& second = Handler();
    ASSERT_EQ(CoinBoxes().size(), 1u);
    const auto& record = second.coinGiftBoxes.giftBoxes.at(0);
    EXPECT_TRUE(record.hasBeenGenerated);
    EXPECT_EQ(record.spawnIndex, 1);
    EXPECT_EQ(record.coinAmount, 25);
    EXPECT_FALSE(record.pattern.pattern.empty());
    // Look and place are copied, since record refers into the second handler and dies with it a
    // few lines below.
    GiftBoxVisualPattern look = record.pattern;
    glm::vec3 place = CoinBoxes().front()->transform().position();
    second.SaveCoinGiftBoxesData();
    engine().DestroyImmediate(second.object());
    // The boxes do not go away with their handler. Left standing, they would be counted together
    // with the third handler's box, and front() could be the old one.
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
    // Puts a record of 25 straight into the list instead of winning it. The box itself appears
    // with the next handler, which loads the saved list.
    handler.coinGiftBoxes.giftBoxes.emplace_back(25);
    handler.SaveCoinGiftBoxesData();
    engine().DestroyImmediate(handler.object());
    Handler();
    ASSERT_EQ(CoinBoxes().size(), 1u);
    CoinGiftBoxEntity& box = *CoinBoxes().front();
    box.Unbox();
    EXPECT_TRUE(GiftBoxProgressHandler::instance()->coinGiftBoxes.giftBoxes.empty()) << "forgotten at once";
    EXPECT_FALSE(box.giftBoxVisual->containerRefs->boundsCollider->enabled()) << "no second tap";
    // Called directly, this gets past the disabled collider. The total due must stay 25 and not
    // become 50.
    box.Unbox();
    EXPECT_EQ(GiftCoinPayments::PendingTotal(), 25);
    // The save before a scene change pays what is still due.
    GiftCoinPayments::PayPending();
    EXPECT_EQ(PlayerController::player.GetMoney(), 25);
    // Long enough for the coins of the opening to arrive. They must not pay a second time what
    // PayPending has already paid.
    Run(4.0);
    EXPECT_EQ(PlayerController::player.GetMoney(), 25);
    EXPECT_TRUE(CoinBoxes().empty()) << "the box is gone once its confetti ends";
}

TEST_F(GiftBoxesTest, AnUninterruptedOpeningPaysWhenTheCoinsArrive) {
    Enter(Scenes::CatsRoom);
    GiftBoxProgressHandler& handler = Handler();
    handler.coinGiftBoxes.giftBoxes.emplace_back(100);
    handler.SaveCoinGiftBoxesData();
    engine().DestroyImmediate(handler.object());
    Handler();
    CoinBoxes().front()->Unbox();
    // Half a second in, the coins are still on their way and nothing is paid; 2.5 s after the
    // opening the full 100 is there and nothing remains due.
    Run(0.5);
    EXPECT_EQ(PlayerController::player.GetMoney(), 0);
    Run(2.0);
    EXPECT_EQ(PlayerController::player.GetMoney(), 100);
    EXPECT_EQ(GiftCoinPayments::PendingTotal(), 0);
}

TEST_F(GiftBoxesTest, ShownCoinsAreAFractionOfTheAmountButNeverFewerThanEight) {
    // Two fifths of the amount are shown: 25 gives 10 and 100 gives 40. For 5 that would be 2, so
    // the lower limit of 8 applies.
    EXPECT_EQ(DynamicGiftBoxEntity::ShownCoins(25), 10);
    EXPECT_EQ(DynamicGiftBoxEntity::ShownCoins(5), 8);
    EXPECT_EQ(DynamicGiftBoxEntity::ShownCoins(100), 40);
}

TEST_F(GiftBoxesTest, SizeDrivesTheStretchBlends) {
    // A size of 0.5 is the middle, where neither blend acts. Below it the first value grows, so
    // 0.25, halfway down, gives 0.5; above it the second grows and reaches 1 at full size.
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
    // The drawn box has a ribbon made for flat boxes, which is compared below with a box restored
    // from the same record.
    EXPECT_NE(drawn.ribbonSkin.find("flatRibbon"), std::string::npos);
    EXPECT_FALSE(drawn.colorAnim.empty());

    engine::Object& again = engine::Instantiate(*templates_.clothesBox);
    again.SetActive(true);
    auto* restored = again.GetComponent<ClothesGiftBoxEntity>();
    // Restores from the record the drawn box has just left. The pattern must match that box, while
    // the ribbon stays the one of the template.
    restored->SpawnAlreadyGenerated(handler.clothesGiftBoxes.giftBoxes.at(0));
    std::string authored = templates_.clothesBox->GetComponent<ClothesGiftBoxEntity>()->giftBoxVisual->ribbonSkin;
    EXPECT_FALSE(authored.empty());
    EXPECT_EQ(restored->giftBoxVisual->ribbonSkin, authored) << "the record keeps no ribbon";
    EXPECT_EQ(restored->giftBoxVisual->patternSkin, drawn.patternSkin);
}

}  // namespace
