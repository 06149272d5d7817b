// What scene changes do for the rooms' gifts: the tutorial's experience for leaving a mini-game, the save that writes
// the queued boxes and pays coins still on their way, and the gift counts that a new scene starts afresh.
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/gifts/gift_status.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "gifts_fixture.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/scenes/scenes_management.hpp"

namespace {

using gifts_testing::GiftsTest;

class GiftSceneChangesTest : public GiftsTest {
protected:
    void SetUp() override {
        GiftsTest::SetUp();
        // Enter registers a scene that is lacking, but ChangeTo does not go through it, so the
        // scenes that ScenesManagement loads are registered here with empty builders.
        for (Scenes known : {Scenes::CatsRoom, Scenes::FindCats, Scenes::Match2})
            engine().RegisterScene(std::string(SceneName(known)), int(known), [](engine::Scene&) {});
    }
    void TearDown() override {
        ScenesManagement::previousRoomName.clear();
        GiftsTest::TearDown();
    }

    // In `scene`, with the scene changer, the store's handler and the room's experience handler.
    GiftBoxProgressHandler& In(Scenes where) {
        Enter(where);
        // These two are looked up first, because a test may call this several times and one of
        // each is enough.
        if (!ScenesManagement::instance()) scene().Create("ScenesManagement").AddComponent<ScenesManagement>();
        if (!DataHandler::instance()) scene().Create("DataHandler").AddComponent<DataHandler>();
        engine::Object& holder = scene().Create("GiftProgress");
        // The holder sleeps until the needs are set, so the handler wakes with them: 40 for level
        // 0 to 1, then 60 for level 1 to 2.
        holder.SetActive(false);
        auto& handler = holder.AddComponent<GiftBoxProgressHandler>();
        handler.xpNeededForLevel = {40, 60};
        holder.SetActive(true);
        Frames(2);
        return handler;
    }
    void ChangeTo(Scenes next) {
        ScenesManagement::instance()->LoadScene(next, false);
        Frames(2);
    }
};

TEST_F(GiftSceneChangesTest, LeavingTheTutorialsMiniGamesGivesTheRoomFiftyOnce) {
    struct Case {
        const char* what;
        Scenes from;
        int tutorial;
        int level;
    } cases[] = {
        {"hidden cats in the tutorial", Scenes::FindCats, 4, 1},
        {"hidden cats after the tutorial", Scenes::FindCats, 5, 0},
        {"another mini-game", Scenes::Match2, 0, 0},
    };
    // Only the first case gains: 50 reaches the need of 40, so level 0 becomes 1. Progress 5 is
    // past the tutorial, and Match2 gives nothing even at progress 0.
    for (const Case& c : cases) {
        In(c.from);
        SavedStats::SetStat("tutorial_progress", c.tutorial);
        // Puts back the level that the first case raised, so that a 1 seen below comes from this
        // case's own scene change.
        SavedStats::SetStat("CatsRoom_gift_box_lvl", 0);
        ChangeTo(Scenes::CatsRoom);
        EXPECT_EQ(SavedStats::GetStat("CatsRoom_gift_box_lvl", 0), c.level) << c.what;
    }
}

TEST_F(GiftSceneChangesTest, ASecondTapWhileTheWipeClosesGivesNothingMore) {
    GiftBoxProgressHandler& handler = In(Scenes::FindCats);
    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Wipe");
    auto& mask = engine::CreateElement(canvas, "Mask", glm::vec2(100.0f)).object().AddComponent<engine::Image>();
    ScenesManagement::instance()->maskImage = mask;
    ScenesManagement::instance()->LoadScene(Scenes::CatsRoom, true);
    Frames(2);
    // The wipe is still closing after two frames, so this is a second request for the same change.
    // A second fifty would stay short of level 1's need of 60 and show as 50 experience, which is
    // why the experience is checked as well as the level.
    ScenesManagement::instance()->LoadScene(Scenes::CatsRoom, true);
    EXPECT_EQ(handler.GetCurrentLevel(), 1);
    EXPECT_EQ(handler.GetCurrentXp(), 0) << "fifty once: one level and nothing more";
}

TEST_F(GiftSceneChangesTest, TheSaveBeforeASceneChangeKeepsTheBoxesAndPaysCoinsStillDue) {
    GiftBoxProgressHandler& handler = In(Scenes::Match2);
    // 25 is short of the first need of 40, so no level is gained; the coin box is what the save
    // has to write.
    handler.AddXp(25, true);
    GiftCoinPayments::Add(30);
    ChangeTo(Scenes::CatsRoom);
    auto boxes = DataManager::LoadData<CoinGiftBoxes>("CatsRoom_gained_coin_gift_boxes");
    ASSERT_TRUE(boxes);
    ASSERT_EQ(boxes->giftBoxes.size(), 1u);
    EXPECT_EQ(boxes->giftBoxes[0].coinAmount, 25);
    // The 30 pending coins are in the saved player, who started with 0; the 25 in the unopened box
    // are not counted.
    EXPECT_EQ(DataManager::LoadData<Player>(DataHandler::PLAYER_KEY)->GetMoney(), 30);
    EXPECT_EQ(GiftCoinPayments::PendingTotal(), 0);
    ChangeTo(Scenes::Match2);
    EXPECT_EQ(PlayerController::player.GetMoney(), 30) << "paid once";
}

TEST_F(GiftSceneChangesTest, AnotherSceneStartsTheGiftCountsAfreshAndTheSameSceneKeepsThem) {
    In(Scenes::Match2);
    GiftStatus::RoomReceivedGift(RoomsEnum::CatsRoom);
    // The mini-game's next level loads the same scene.
    ChangeTo(Scenes::Match2);
    EXPECT_EQ(GiftStatus::GetGiftGainedCount(RoomsEnum::CatsRoom), 1);
    ChangeTo(Scenes::FindCats);
    EXPECT_EQ(GiftStatus::GetGiftGainedCount(RoomsEnum::CatsRoom), 0);
}

}  // namespace
