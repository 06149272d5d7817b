// Save orchestration: the order of a full save, the intro that saves nothing, and time away that is applied once
// whichever clock counts it.
#include "economy/player.hpp"
#include "economy/player_controller.hpp"
#include "engine/input/input.hpp"
#include "engine/io/files.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "game_fixture.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using game_testing::GameTest;

class SaveOrchestrationTest : public GameTest {
protected:
    DataHandler& Handler() {
        auto& handler = scene().Create("DataHandler").AddComponent<DataHandler>();
        engine().FlushWakes();
        return handler;
    }
    GameManager& Manager() {
        auto& manager = scene().Create("GameManager").AddComponent<GameManager>();
        engine().FlushWakes();
        return manager;
    }
    // A system pause of `seconds` on the wall clock.
    void Away(double seconds) {
        engine().Pause(true);
        engine::WallClock::Advance(seconds);
        engine().Pause(false);
    }
    // The spans the pets' timers were given.
    std::vector<double> given;
    void CountTimers() {
        RoomHooks::updatePetTimersBy = [this](double seconds) { given.push_back(seconds); };
    }
};

TEST_F(SaveOrchestrationTest, AFullSaveWritesPetsThenThePlayerThenTheShelfThenTheStats) {
    Open(Scenes::CatsRoom);
    Handler();
    std::vector<std::string> order;
    RoomHooks::savePets = [&] { order.push_back(Saved("Player", "player_data") ? "pets after player" : "pets"); };
    RoomHooks::saveShelf = [&] {
        bool player = Saved("Player", "player_data");
        bool stats = Saved("SavedStats", "Saved_Stats");
        order.push_back(player && !stats ? "shelf" : "shelf out of order");
    };
    SavedStats::SetStat("tutorial_progress", 3);
    DataHandler::SaveAllData();
    EXPECT_EQ(order, (std::vector<std::string>{"pets", "shelf"}));
    EXPECT_TRUE(Saved("SavedStats", "Saved_Stats"));
    auto player = DataManager::LoadData<Player>("player_data");
    ASSERT_TRUE(player);
    EXPECT_FALSE(player->lastCatsSaveDate.empty()) << "the room's save date is stamped";
}

TEST_F(SaveOrchestrationTest, TheMapStampsItsDateAndAMiniGameStampsNoneButStillSaves) {
    Handler();
    Open(Scenes::Match2);
    DataHandler::SaveAllData();
    ASSERT_TRUE(Saved("Player", "player_data"));
    ASSERT_TRUE(Saved("SavedStats", "Saved_Stats"));
    EXPECT_EQ(DataManager::LoadData<Player>("player_data")->lastCatsSaveDate, "");
    EXPECT_EQ(SavedStats::GetStringStat(PlayerController::MAP_SAVE_DATE_KEY, ""), "");
    Open(Scenes::MainMap);
    DataHandler::SaveAllData();
    EXPECT_NE(SavedStats::GetStringStat(PlayerController::MAP_SAVE_DATE_KEY, ""), "");
}

TEST_F(SaveOrchestrationTest, TheSaveKeySavesAtOnceWithCheatsOnOrOff) {
    Open(Scenes::CatsRoom);
    DataHandler& handler = Handler();
    int saves = 0;
    RoomHooks::savePets = [&] { ++saves; };
    Run(2.0);
    for (int cheats : {0, 1}) {
        SavedStats::SetStat("cheats_enabled", cheats);
        engine::Input::FeedKey(DataHandler::SAVE_KEY, true);
        Frames(1);
        engine::Input::FeedKey(DataHandler::SAVE_KEY, false);
        Frames(1);
        EXPECT_EQ(saves, cheats + 1) << "cheats " << cheats;
    }
    EXPECT_LT(handler.timeSinceSave, 0.1f) << "the autosave counts afresh";
}

// A data folder that is full or read-only: the player hears of it once, the records on disk stay as they were, and
// the next save tries again.
TEST_F(SaveOrchestrationTest, AnUnwritableDataFolderIsToldOnceAndLaterSavesTryAgain) {
    Open(Scenes::CatsRoom);
    Handler();
    int shown = 0;
    DataHandler::savingFailedShown = false;
    DataHandler::showSavingFailed = [&] { ++shown; };
    engine::io::faults::SetWriteFault([](engine::io::faults::WriteStep) { return false; });
    DataHandler::SaveAllData();
    DataHandler::SaveAllData();
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Saved("Player", "player_data"));
    engine::io::faults::SetWriteFault(nullptr);
    DataHandler::SaveAllData();
    EXPECT_TRUE(Saved("Player", "player_data"));
    EXPECT_EQ(shown, 1);
    DataHandler::showSavingFailed = nullptr;
    DataHandler::savingFailedShown = false;
}

TEST_F(SaveOrchestrationTest, TheIntroSavesNothingEvenOnASystemPause) {
    Open(Scenes::Norvale_Intro);
    Handler();
    bool petsSaved = false;
    RoomHooks::savePets = [&] { petsSaved = true; };
    Away(10);
    DataHandler::SaveAllData();
    EXPECT_FALSE(petsSaved);
    EXPECT_FALSE(std::filesystem::exists(dataFolder / "Data"));
}

TEST_F(SaveOrchestrationTest, TimeAwayIsGivenOnceAndNeverNegative) {
    Open(Scenes::CatsRoom);
    DataHandler& handler = Handler();
    GameManager& manager = Manager();
    CountTimers();
    engine().Pause(false);
    EXPECT_TRUE(given.empty()) << "a resume without a pause gives nothing";

    Away(100);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_NEAR(given[0], 100, 0.01);

    // The start screen counts its own time, system pauses included, when it is left.
    manager.gamePaused = true;
    Away(50);
    EXPECT_EQ(given.size(), 1u);
    manager.gamePaused = false;

    // A rewarded ad's span, likewise, belongs to its callback alone.
    GameManager::SetPauseTime();
    Away(30);
    EXPECT_EQ(given.size(), 1u);
    EXPECT_NEAR(GameManager::TakeSecondsSincePause(), 30, 0.01);
    EXPECT_EQ(GameManager::TakeSecondsSincePause(), 0) << "taken once";

    // A clock set back gives nothing rather than taking time from the pets.
    engine().Pause(true);
    handler.pauseTime = engine::WallClock::Now() + std::chrono::hours(1);
    engine().Pause(false);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_EQ(given[1], 0);
}

}  // namespace
