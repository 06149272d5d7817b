/*
 * Plays out the gift on a mini-game's win panel: which room earns it, and how a tap, the automatic
 * collection and the two leave buttons share a single gift. MiniGame builds the scene and hangs
 * counters on the leave actions, Win opens the panel, and the tests then move time forward with
 * Run and compare the counters with the gift count in GiftStatus. The previous room has to be
 * named before the scene is built, and times are measured from the panel's opening.
 */
#include "economy/gifts/gift_progress_bar.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_gained_tracker.hpp"
#include "economy/gifts/gift_progress_handler_controller.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "gifts_fixture.hpp"
#include "scenes/prefabs/gift_win_panel.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/ui/button_on_click.hpp"

namespace {

using gifts_testing::GiftsTest;

class GiftProgressBarTest : public GiftsTest {
protected:
    // The previous room is static, so without clearing it the next test would start as if it had
    // come from this one's room.
    void TearDown() override {
        ScenesManagement::previousRoomName.clear();
        GiftsTest::TearDown();
    }
    // A mini-game scene of the horses room, entered from `cameFrom` (empty: straight after launch).
    scenes::prefabs::MiniGameGifts MiniGame(std::string cameFrom) {
        ScenesManagement::previousRoomName = std::move(cameFrom);
        Enter(Scenes::Match2);
        scenes::prefabs::MiniGameGifts gifts = scenes::prefabs::PlaceMiniGameGifts(scene(), Scenes::HorsesRoom);
        gifts.homeButton->onClick.Connect([this] { ++homeActions; });
        gifts.bar->AddListenerToNextLevelButton([this] { ++nextActions; });
        Frames(2);
        return gifts;
    }
    // The player wins a level: the panel shows.
    void Win(scenes::prefabs::MiniGameGifts& gifts) {
        gifts.winPanel->SetActive(true);
        Frames(1);
    }
    // Seconds from the panel's opening until the gift stands in place and can be tapped; the tests
    // add 0.1 as a margin.
    float Appears(const GiftProgressBar& bar) const { return bar.delay + bar.giftRepositionAnimLength; }

    int homeActions = 0;
    int nextActions = 0;
};

TEST_F(GiftProgressBarTest, TheRoomThePlayerCameFromGetsTheWinsOrTheGamesOwnRoomAfterALaunch) {
    struct Case {
        const char* cameFrom;
        RoomsEnum room;
        Scenes roomScene;
    } cases[] = {{"", RoomsEnum::HorsesRoom, Scenes::HorsesRoom},
                 {"BearsRoom", RoomsEnum::BearsRoom, Scenes::BearsRoom}};
    for (const Case& c : cases) {
        auto gifts = MiniGame(c.cameFrom);
        GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
        ASSERT_TRUE(handler) << c.cameFrom;
        EXPECT_EQ(handler->GetRoomsEnum(), c.room);
        EXPECT_EQ(gifts.roomButton->scene, int(c.roomScene));
        EXPECT_EQ(gifts.tracker->room, c.room);
        handler->AddXp(25, true);
        EXPECT_EQ(handler->coinGiftBoxes.giftBoxes.size(), 1u);
        std::string levelStat = std::string(RoomName(c.room)) + "_gift_box_lvl";
        // The two rooms keep separate level stats, so the second pass also expects 1 and not 2.
        EXPECT_EQ(SavedStats::GetStat(levelStat, 0), 1);
        EXPECT_TRUE(GiftStatus::HasRoomNewGifts(c.room)) << "the room pans to its gift on the next visit";
    }
}

TEST_F(GiftProgressBarTest, LeavingEarlyWaitsForTheGiftCollectsItOnceAndThenLeaves) {
    auto gifts = MiniGame("HorsesRoom");
    GiftProgressBar& bar = *gifts.bar;
    Win(gifts);
    EXPECT_FLOAT_EQ(bar.giftRepositionAnimLength, 0.6f);
    gifts.nextLevelButton->onClick.Emit();
    // The first press locks both buttons, so the player cannot choose another way out while the
    // gift is pending.
    EXPECT_FALSE(gifts.homeButton->interactable);
    EXPECT_FALSE(gifts.nextLevelButton->interactable);
    Run(Appears(bar) + 0.1);
    // The gift went live meanwhile: a tap on it now counts the same gift.
    gifts.giftButton->onClick.Emit();
    EXPECT_EQ(GiftStatus::GetGiftGainedCount(RoomsEnum::HorsesRoom), 1);
    // The automatic collection is due 0.65 s after the gift could first appear, counted from the panel's opening.
    double due = bar.giftRepositionAnimLength + GiftProgressBar::AUTO_COLLECT_GRACE;
    // The delay inside Appears cancels out: the two runs add up to due + 0.15, so with 0.6 + 0.65
    // the check falls at about 1.4 s, after the moment of the automatic collection.
    Run(due - Appears(bar) + 0.05);
    EXPECT_EQ(GiftStatus::GetGiftGainedCount(RoomsEnum::HorsesRoom), 1) << "collected once per showing";
    EXPECT_EQ(nextActions, 0);
    Run(GiftProgressBar::GIFT_COLLECTION_ANIMATION_DELAY);
    EXPECT_EQ(nextActions, 1);
    EXPECT_EQ(homeActions, 0);
}

TEST_F(GiftProgressBarTest, AnUntouchedGiftIsCollectedForThePlayerWhenTheyLeave) {
    auto gifts = MiniGame("HorsesRoom");
    Win(gifts);
    gifts.homeButton->onClick.Emit();
    double collectAt = gifts.bar->giftRepositionAnimLength + GiftProgressBar::AUTO_COLLECT_GRACE;
    // With 0.6 + 0.65 the collection is due at 1.25 s: the count is read at about 1.15 s and again
    // at about 1.35 s, on either side of it.
    Run(collectAt - 0.1);
    EXPECT_EQ(GiftStatus::GetGiftGainedCount(RoomsEnum::HorsesRoom), 0);
    Run(0.2);
    EXPECT_EQ(GiftStatus::GetGiftGainedCount(RoomsEnum::HorsesRoom), 1);
    Run(GiftProgressBar::GIFT_COLLECTION_ANIMATION_DELAY);
    EXPECT_EQ(homeActions, 1);
}

TEST_F(GiftProgressBarTest, AfterATapOnTheGiftHomeLeavesAtOnceAndTwoWinsShowTwoOnTheBadge) {
    auto gifts = MiniGame("HorsesRoom");
    for (int win = 1; win <= 2; ++win) {
        Win(gifts);
        Run(Appears(*gifts.bar) + 0.1);
        EXPECT_TRUE(gifts.giftButton->interactable);
        gifts.giftButton->onClick.Emit();
        Run(2.0);
        // Hiding the panel ends this showing, so the next Win is a new one whose gift can be
        // collected again.
        gifts.winPanel->SetActive(false);
        Frames(1);
    }
    EXPECT_TRUE(gifts.tracker->container->activeSelf());
    EXPECT_EQ(gifts.tracker->giftCountText->text, "2");
    Win(gifts);
    Run(Appears(*gifts.bar) + 0.1);
    gifts.giftButton->onClick.Emit();
    // No time runs between the tap and the press, so a home action that still waited for the
    // flight would leave the counter at 0.
    gifts.homeButton->onClick.Emit();
    EXPECT_EQ(homeActions, 1) << "the gift was collected already";
}

}  // namespace
