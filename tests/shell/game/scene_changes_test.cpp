// Scene changes: the order of a wiped change, requests that the moving wipe ignores, the scene the next launch opens
// and the room-entry reports.
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "game_fixture.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/ui/button_on_click.hpp"

#include <gtest/gtest.h>

namespace {

using game_testing::GameTest;

class SceneChangesTest : public GameTest {};

TEST_F(SceneChangesTest, LeavingARoomKeepsThePetSavesInTheRoomThenLoadsAndOpensTheWipe) {
    Open(Scenes::CatsRoom);
    scene().Create("DataHandler").AddComponent<DataHandler>();
    ScenesManagement& changer = Changer();
    std::string savedIn;
    // Notes the scene that is active at the moment of saving; a save made after the load would
    // note Match2 instead.
    RoomHooks::savePets = [&] { savedIn = Active(); };
    RoomHooks::miniGamePetNameAndSkin = [] { return std::pair<std::string, std::string>("Tiger", "tigerCatChild"); };
    bool roomTweenRan = false;
    // The wipe opens when the scene changer first starts in a game scene.
    Run(0.6);
    // Falls due well after the change. The runs below add up to 6.2 seconds, so a tween that had
    // survived the load would have fired by the end.
    engine::tween::DelayedCall(5.0f, [&] { roomTweenRan = true; });

    changer.LoadScene(Scenes::Match2, true);
    Run(0.25);
    EXPECT_EQ(Active(), "CatsRoom") << "the wipe closes first";
    EXPECT_TRUE(changer.fadeImage->object().activeSelf());
    // Asked for 0.25 seconds into the change, while the wipe is still closing. A request that was
    // queued or that replaced the first would end on the map, which the last check of the active
    // scene rules out.
    changer.LoadScene(Scenes::MainMap, true);
    Run(0.35);
    ASSERT_EQ(Active(), "Match2") << "the request made while the wipe moved loads nothing";
    EXPECT_EQ(savedIn, "CatsRoom") << "saved before the load";
    EXPECT_EQ(ScenesManagement::previousRoomName, "CatsRoom");
    EXPECT_EQ(changer.GetPreviousSceneName(), "CatsRoom");
    EXPECT_EQ(changer.GetMiniGamePetName(), "Tiger");
    EXPECT_EQ(changer.GetMiniGamePetSkin(), "tigerCatChild");
    EXPECT_TRUE(changer.fadeImage->object().activeSelf()) << "the wipe opens after the load";

    Run(0.6);
    EXPECT_FALSE(changer.fadeImage->object().activeSelf());
    // The mask is back at the scale the fixture gave it, which is the open state from which the
    // next wipe can start.
    EXPECT_FLOAT_EQ(changer.maskImage->transform().localScale().x, ScenesManagement::FADE_IN_MASK_SCALE);
    Run(5.0);
    EXPECT_FALSE(roomTweenRan) << "the room's tweens were cancelled";
    EXPECT_EQ(Active(), "Match2");
}

TEST_F(SceneChangesTest, LeavingATutorialGameTwiceDuringTheWipeGivesTheRoomItsExperienceOnce) {
    Open(Scenes::FindCats);
    auto& progress = scene().Create("GiftBoxProgressHandler").AddComponent<GiftBoxProgressHandler>();
    // High thresholds keep the reward within one level, so that the difference in experience is
    // the reward alone.
    progress.xpNeededForLevel = {1000, 1000};
    ScenesManagement& changer = Changer();
    Run(0.6);
    int before = progress.GetCurrentXp();
    changer.LoadScene(Scenes::CatsRoom, true);
    // No frame runs between the two requests, so the second one finds the wipe of the first
    // already under way.
    changer.LoadScene(Scenes::CatsRoom, true);
    // Checked before any time passes: the reward is given when the change is asked for, not when
    // the room loads.
    EXPECT_EQ(progress.GetCurrentXp(), before + ScenesManagement::TUTORIAL_REWARD_XP);
    Run(0.6);
    EXPECT_EQ(Active(), "CatsRoom");
}

TEST_F(SceneChangesTest, ASceneButtonChangesSceneThroughTheWipe) {
    Open(Scenes::CatsRoom);
    ScenesManagement& changer = Changer();
    Run(0.6);
    auto& button = scene().Create("MapButton").AddComponent<engine::Button>();
    auto& press = button.object().AddComponent<ButtonOnClick>();
    press.loadScene = true;
    press.scene = int(Scenes::MainMap);
    // The component wakes after its target scene is set and before the click arrives.
    engine().FlushWakes();
    engine::PointerEventData event;
    // The click is handed straight to the button, so neither its place on screen nor a canvas
    // matters.
    button.OnPointerClick(event);
    // A direct load would reach the map as well; the moving wipe is what shows the way it was
    // taken.
    EXPECT_TRUE(changer.WipeMoving());
    Run(0.6);
    EXPECT_EQ(Active(), "MainMap");
}

TEST_F(SceneChangesTest, OnlyTheCatsAndHorsesRoomsAndTheMapAreReopenedByTheNextLaunch) {
    ScenesManagement& changer = Changer();
    // The rows run in order and build on each other. The bears room leaves the stored name as it
    // was, so it reads "HorsesRoom" in the second row and "MainMap" in the fifth.
    struct Case {
        Scenes scene;
        const char* lastScene;
    } cases[] = {
        {Scenes::HorsesRoom, "HorsesRoom"}, {Scenes::BearsRoom, "HorsesRoom"}, {Scenes::Match2, "HorsesRoom"},
        {Scenes::MainMap, "MainMap"},       {Scenes::BearsRoom, "MainMap"},    {Scenes::CatsRoom, "CatsRoom"},
    };
    for (const Case& c : cases) {
        // Without the wipe, a single frame is enough for the change.
        changer.LoadScene(c.scene, false);
        Frames(1);
        EXPECT_EQ(SavedStats::GetStringStat("last_scene", ""), c.lastScene) << SceneName(c.scene);
    }
}

TEST_F(SceneChangesTest, ScenesWithoutContentLogAnErrorAndLeaveThePlayerWhereTheyAre) {
    Open(Scenes::CatsRoom);
    ScenesManagement& changer = Changer();
    Log::UpdateLoggerState(false, {});
    std::vector<std::string> errors;
    auto listener = engine::log::Listen([&](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) errors.push_back(message);
    });
    changer.LoadScene(Scenes::OddOneOut, true);
    // One request goes through the wipe and one does not, so both ways must refuse, with one error
    // each.
    changer.LoadScene(Scenes::MainMapOld, false);
    Run(1.0);
    // The listener refers to the local list of errors, so it must be gone before the test returns.
    engine::log::Unlisten(listener);
    Log::UpdateLoggerState(true, {});
    EXPECT_EQ(Active(), "CatsRoom");
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(SavedStats::GetStat("cats_room_enter_times", 0), 0) << "nothing was counted";
}

TEST_F(SceneChangesTest, RoomEntriesAreReportedOnTheFirstAndEveryFifth) {
    ScenesManagement& changer = Changer();
    for (int entry = 0; entry < 10; ++entry) {
        changer.LoadScene(Scenes::CatsRoom, false);
        Frames(1);
        // Leaves the room again, so that the next pass is a new entry. Ten passes make ten
        // entries.
        changer.LoadScene(Scenes::Match2, false);
        Frames(1);
    }
    EXPECT_EQ(SavedStats::GetStat("cats_room_enter_times", 0), 10);
    // Entries 1, 5 and 10 are reported; 2 to 4 and 6 to 9 are counted but send nothing under this
    // category.
    EXPECT_EQ(Labels("Enter Times"),
              (std::vector<std::string>{"first_enter_time", "entered_5_times", "entered_10_times"}));

    // Reached through the scene selection, an entry is neither reported nor counted.
    changer.LoadScene(Scenes::SceneSelection, false);
    Frames(1);
    // The cats room is then entered from Match2, just like the entries counted above, and the
    // count still stays at 10. The visit to the scene selection therefore has an effect beyond the
    // scene that directly follows it.
    changer.LoadScene(Scenes::Match2, false);
    Frames(1);
    changer.LoadScene(Scenes::CatsRoom, false);
    Frames(1);
    EXPECT_EQ(SavedStats::GetStat("cats_room_enter_times", 0), 10);
}

TEST_F(SceneChangesTest, AnEntryFromTheMapWithEnoughCoinsReportsTheRoomNotBought) {
    ScenesManagement& changer = Changer();
    // The two prices together, so the money covers either room.
    PlayerController::player.money =
        GameManager::GetPriceOf(RoomsEnum::BearsRoom) + GameManager::GetPriceOf(RoomsEnum::HorsesRoom);
    // Straight from the map into the cats room: the scene left to reach the map was not the map.
    changer.LoadScene(Scenes::MainMap, false);
    Frames(1);
    changer.LoadScene(Scenes::CatsRoom, false);
    Frames(1);
    EXPECT_TRUE(Labels("Progress").empty());
    // Map, horses room, map, cats room: now the cats room is reached from the map.
    for (Scenes scene : {Scenes::HorsesRoom, Scenes::MainMap, Scenes::BearsRoom, Scenes::CatsRoom}) {
        changer.LoadScene(scene, false);
        Frames(1);
    }
    EXPECT_EQ(Labels("Progress"), (std::vector<std::string>{"did_not_buy_bears_when_could"}));
}

}  // namespace
