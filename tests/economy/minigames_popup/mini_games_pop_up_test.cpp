// The arcade pop-up: the rooms' games unlock at their room's third level, the tabs switch as a pair, and a game whose
// scene is not in the build shows as coming soon and cannot be started.
#include "economy/minigames_popup/mini_game_card.hpp"
#include "economy/minigames_popup/mini_games_pop_up_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

class MiniGamesPopUpTest : public testing_support::EngineTest {
protected:
    // SavedStats is static and outlives the engine of one test, so it is emptied on both sides: a
    // level left by one test would unlock games in the next.
    void SetUp() override {
        EngineTest::SetUp();
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
    }
    void TearDown() override {
        EngineTest::TearDown();
        SavedStats::ResetForNewRun();
    }
    engine::Ref<engine::Object> Part(const char* name) { return engine::Ref<engine::Object>(&scene().Create(name)); }
};

TEST_F(MiniGamesPopUpTest, RoomGamesUnlockAtTheirRoomsThirdLevel) {
    auto& popup = scene().Create("PopUp").AddComponent<MiniGamesPopUpController>();
    popup.horsesLocks = Part("HorsesLocks");
    popup.horsesPlayButtons = Part("HorsesPlay");
    popup.bearsLocks = Part("BearsLocks");
    popup.bearsPlayButtons = Part("BearsPlay");
    struct Case {
        int horses;
        int bears;
    };
    // The need is 3. The pairs 2 / 3 and 3 / 2 put the rooms on opposite sides of it, so swapped
    // keys or swapped parts would show; 7 / 9 checks that higher levels stay unlocked.
    for (Case levels : {Case{0, 0}, Case{2, 3}, Case{3, 2}, Case{7, 9}}) {
        SCOPED_TRACE(testing::Message() << levels.horses << " / " << levels.bears);
        SavedStats::SetStat(MiniGamesPopUpController::HORSES_LEVEL_KEY, levels.horses);
        SavedStats::SetStat(MiniGamesPopUpController::BEARS_LEVEL_KEY, levels.bears);
        popup.EnableMiniGames();
        EXPECT_EQ(popup.horsesPlayButtons->activeSelf(), levels.horses >= 3);
        // Exactly one of the two shows, never both or neither.
        EXPECT_NE(popup.horsesLocks->activeSelf(), popup.horsesPlayButtons->activeSelf());
        EXPECT_EQ(popup.bearsPlayButtons->activeSelf(), levels.bears >= 3);
        EXPECT_NE(popup.bearsLocks->activeSelf(), popup.bearsPlayButtons->activeSelf());
    }
}

TEST_F(MiniGamesPopUpTest, TabsSwitchTitleContentAndButtonLooksTogether) {
    // The sprites stay blank, because only their addresses are compared. Both tabs share the pair,
    // so a button's look tells whether it is the active one.
    engine::Sprite on;
    engine::Sprite off;
    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    auto& popup = scene().Create("PopUp").AddComponent<MiniGamesPopUpController>();
    popup.miniGamesTab = Part("GamesTab");
    popup.awardsTab = Part("AwardsTab");
    popup.miniGamesText = Part("GamesTitle");
    popup.awardsText = Part("AwardsTitle");
    popup.miniGamesButton = engine::Ref<engine::Image>(
        &engine::CreateElement(canvas, "GamesButton", {10, 10}).object().AddComponent<engine::Image>());
    popup.awardsButton = engine::Ref<engine::Image>(
        &engine::CreateElement(canvas, "AwardsButton", {10, 10}).object().AddComponent<engine::Image>());
    popup.activeMiniGamesButtonSprite = popup.activeAwardsButtonSprite = &on;
    popup.inactiveMiniGamesButtonSprite = popup.inactiveAwardsButtonSprite = &off;

    // Goes to the awards first and back to the games afterwards, so each tab is seen both shown
    // and hidden, whatever state new objects start in.
    popup.EnableAwardsTab();
    EXPECT_TRUE(popup.awardsTab->activeSelf());
    EXPECT_TRUE(popup.awardsText->activeSelf());
    EXPECT_FALSE(popup.miniGamesTab->activeSelf());
    EXPECT_FALSE(popup.miniGamesText->activeSelf());
    EXPECT_EQ(popup.awardsButton->sprite, &on);
    EXPECT_EQ(popup.miniGamesButton->sprite, &off);

    // The same call that applies the level locks also opens the games tab; the locks and play
    // buttons are left unset in this test.
    popup.EnableMiniGames();
    EXPECT_TRUE(popup.miniGamesTab->activeSelf());
    EXPECT_FALSE(popup.awardsTab->activeSelf());
    EXPECT_EQ(popup.miniGamesButton->sprite, &on);
    EXPECT_EQ(popup.awardsButton->sprite, &off);
}

TEST_F(MiniGamesPopUpTest, AGameWithoutItsSceneIsComingSoon) {
    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    auto make = [&](Scenes game) -> MiniGameCard& {
        engine::Object& holder = engine::CreateElement(canvas, "Card", {100, 100}).object();
        // The card sleeps until its scene and parts are set, then FlushWakes wakes it at once, so
        // the caller can check its look without running a frame.
        holder.SetActive(false);
        auto& card = holder.AddComponent<MiniGameCard>();
        card.scene = game;
        card.playButton = engine::Ref<engine::Button>(
            &engine::CreateElement(holder, "Play", {50, 50}).object().AddComponent<engine::Button>());
        card.comingSoon = engine::Ref<engine::Object>(&engine::CreateElement(holder, "Soon", {50, 50}).object());
        holder.SetActive(true);
        engine().FlushWakes();
        return card;
    };
    // Registered before the cards are made, since a card settles its look when it wakes. Runner is
    // not registered in this test, which makes its card the coming-soon one.
    engine().RegisterScene(std::string(SceneName(Scenes::Match2)), 2, [](engine::Scene&) {});
    MiniGameCard& ready = make(Scenes::Match2);
    MiniGameCard& later = make(Scenes::Runner);
    EXPECT_TRUE(ready.Playable());
    // activeSelf reads the part's own switch, so the state of the card that holds it does not
    // affect these checks.
    EXPECT_TRUE(ready.playButton->object().activeSelf());
    EXPECT_FALSE(ready.comingSoon->activeSelf());
    EXPECT_FALSE(later.Playable());
    EXPECT_FALSE(later.playButton->object().activeSelf());
    EXPECT_TRUE(later.comingSoon->activeSelf());
}

}  // namespace
