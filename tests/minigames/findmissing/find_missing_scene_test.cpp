// The stolen-items scene as the player meets it: the pause holds the taps in the box, a broken level file leaves a
// way home without touching the saved game, the camera's sizes never drift over resizes, and the hearts and the
// level's number stay clear of the chute on every screen shape.
#include "scenes/minigames/findmissing/find_missing_scene.hpp"
#include "../common/frame_fixture.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_creator.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_rules.hpp"
#include "Scripts/MiniGames/FindMissingObjects/transition_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/hud/popup_panel.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {
namespace fm = MiniGames::FindMissingObjects;

class FindMissingSceneTest : public minigames_testing::FrameTest {
protected:
    // Seconds from the start of the first level until the camera is inside the box.
    static constexpr double kIntoTheBox = 14.0;

    void Enter(int savedLevel, const std::filesystem::path& levelFile = {}) {
        SavedStats::SetStat(fm::LevelManager::LEVEL_STAT, savedLevel);
        std::string name(SceneName(Scenes::FindMissingObjects));
        engine().RegisterScene(name, int(Scenes::FindMissingObjects),
                               scenes::findmissing::BuildFindMissingObjectsScene);
        engine().LoadScene(name);
        if (!levelFile.empty()) fm::LevelCreator::instance()->levelFile = levelFile;
        Frames(2);
    }
    fm::LevelManager& Manager() const { return *fm::LevelManager::instance(); }
    fm::TransitionController& Transition() const { return *fm::TransitionController::instance(); }
    // Plays the level through: in each stage, once inside the box, every stolen item is tapped. True when won.
    bool PlayThrough() {
        constexpr double kStep = 0.5;
        constexpr double kLongest = 240.0;
        for (double played = 0; played < kLongest; played += kStep) {
            if (Manager().frame->phase == MiniGames::MiniGameFrame::Phase::Won) return true;
            if (Transition().isInsideBox && Manager().inputAllowed)
                for (fm::DroppedItem* item : BoxItems())
                    if (item->isTarget && !item->wasClicked) item->Tap();
            Run(kStep);
        }
        return false;
    }
    std::vector<fm::DroppedItem*> BoxItems() {
        std::vector<fm::DroppedItem*> items;
        for (fm::DroppedItem* item : engine().FindAll<fm::DroppedItem>(false))
            items.push_back(item);
        return items;
    }
};

TEST_F(FindMissingSceneTest, ThePausePopUpHoldsTheTapsInTheBox) {
    Enter(0);
    Run(kIntoTheBox);
    ASSERT_TRUE(Transition().isInsideBox);
    fm::DroppedItem* wrong = nullptr;
    for (fm::DroppedItem* item : BoxItems())
        if (!item->isTarget) wrong = item;
    ASSERT_NE(wrong, nullptr);
    Manager().frame->Pause();
    EXPECT_FALSE(wrong->Tap());
    EXPECT_EQ(Manager().currentLives, 3);
    Manager().frame->Resume();
    Frames(1);
    EXPECT_TRUE(wrong->Tap());
    EXPECT_EQ(Manager().currentLives, 2);
    // A second tap on the same wrong item costs nothing more.
    EXPECT_FALSE(wrong->Tap());
    EXPECT_EQ(Manager().currentLives, 2);
}

TEST_F(FindMissingSceneTest, ABrokenLevelFileLeavesAWayHomeAndTheSavedGameAsItWas) {
    auto broken = std::filesystem::temp_directory_path() / "fm_scene_broken.json";
    std::ofstream(broken) << R"({"levels":[{"stages":[{"enum1":2,"enum2":5,"initial":[{"spIndx":99}]}]}]})";
    SavedStats::SetStat(fm::LevelManager::OFFSET_STAT, 0);
    Enter(7, broken);
    Run(1.0);
    EXPECT_TRUE(Manager().levelFaultPanel->object().activeInHierarchy());
    EXPECT_FALSE(Manager().levelBuilt);
    EXPECT_EQ(SavedStats::GetStat(fm::LevelManager::LEVEL_STAT, -1), 7);
    EXPECT_EQ(SavedStats::GetStat(fm::LevelManager::OFFSET_STAT, -1), 0);
    EXPECT_EQ(SavedStats::GetStat(fm::LevelManager::LOST_STAT, 0), 0);
}

TEST_F(FindMissingSceneTest, EveryAuthoredLevelIsWonByFindingWhatWasStolen) {
    for (int level = 0; level < 12; ++level) {
        Enter(level);
        ASSERT_TRUE(Manager().levelBuilt) << "level " << level + 1;
        EXPECT_TRUE(PlayThrough()) << "level " << level + 1;
        EXPECT_EQ(Manager().currentLives, 3) << "level " << level + 1;
        EXPECT_EQ(SavedStats::GetStat(fm::LevelManager::LEVEL_STAT, 0), level + 1);
    }
    // Past the last one, the fourth comes back in other pictures, and is won as well.
    Enter(12);
    EXPECT_EQ(Manager().actualLevelIndex, 3);
    EXPECT_NE(Manager().levelSpriteOffset, 0);
    EXPECT_TRUE(PlayThrough());
    EXPECT_EQ(SavedStats::GetStat(fm::LevelManager::OFFSET_STAT, -1), 0);
}

// The juice takes the colour most of the last stage's table items share, though every stage waits hidden until its
// turn when the colour is chosen; the glass is filled with it once the level is won.
TEST_F(FindMissingSceneTest, TheJuiceTakesTheColourOfTheLastStagesItems) {
    for (int level : {1, 5}) {
        Enter(level);
        ASSERT_TRUE(Manager().levelBuilt) << "level " << level + 1;
        fm::Stage& last = *Manager().currentStages.back();
        std::vector<fm::InitialItem*> items = last.object().GetComponentsInChildren<fm::InitialItem>(true);
        ASSERT_FALSE(items.empty());
        engine::Color expected = fm::LevelCreator::instance()->GetFinalJuiceColor(items);
        EXPECT_NE(expected, engine::Color::White());
        EXPECT_EQ(Transition().juiceColor, expected) << "level " << level + 1;
    }
    ASSERT_TRUE(PlayThrough());
    Run(1.0);
    fm::Glass& glass = *Transition().glasses.front();
    ASSERT_FALSE(glass.fillRenderers.empty());
    EXPECT_EQ(glass.fillRenderers.front()->color, Transition().juiceColor);
}

// Each level past the first shows its difficulty under its number; the first, the tutorial, shows none.
TEST_F(FindMissingSceneTest, ALevelShowsItsDifficulty) {
    Enter(0);
    ASSERT_NE(engine().Find("DifficultyText"), nullptr);
    engine::Text* shown = engine().Find("DifficultyText")->GetComponent<engine::Text>();
    EXPECT_EQ(shown->text, "");
    for (int level : {1, 6, 11}) {
        Enter(level);
        shown = engine().Find("DifficultyText")->GetComponent<engine::Text>();
        fm::Difficulty difficulty = fm::DifficultyController::instance()->GetLevelDifficulty(level);
        EXPECT_EQ(shown->text, fm::DifficultyName(difficulty)) << "level " << level + 1;
        EXPECT_TRUE(shown->object().activeInHierarchy());
    }
}

TEST_F(FindMissingSceneTest, ResizingBackAndForthAlwaysGivesTheSameCamera) {
    Enter(0);
    float wide = engine::Camera::main()->orthographicSize;
    float drop = Manager().dropPosY;
    for (int round = 0; round < 3; ++round) {
        Transition().SetupCamSize(4.0f / 3.0f);
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 7.66f);
        EXPECT_FLOAT_EQ(Transition().insideBoxCamSize, 4.85f);
        EXPECT_FLOAT_EQ(Manager().dropPosY, Manager().dropPosYMaxZoomOut);
        Transition().SetupCamSize(16.0f / 9.0f);
        EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, wide);
        EXPECT_FLOAT_EQ(Manager().dropPosY, drop);
    }
}

// The chute's x follows the tuning, and from it the items fall straight down: no heart nor the level's number may
// cover it or stand in the column under it, at 4:3, 16:9 and 22:9.
TEST_F(FindMissingSceneTest, TheHeartsAndTheLevelNumberStayClearOfTheChute) {
    for (int width : {960, 1280, 1760}) {
        engine::Screen::SetSize(width, 720);
        Enter(0);
        engine::Object* chute = engine().Find("Chute");
        ASSERT_NE(chute, nullptr);
        EXPECT_FLOAT_EQ(chute->transform().position().x, Manager().dropPosX);
        engine::Bounds bounds = chute->GetComponent<engine::SpriteRenderer>()->bounds();
        const engine::Camera& camera = *engine::Camera::main();
        glm::vec3 low = camera.WorldToScreenPoint(bounds.min);
        glm::vec3 high = camera.WorldToScreenPoint(bounds.max);
        // Screen y runs down: the chute's top is its world maximum.
        const engine::Rect column{low.x, high.y, high.x - low.x, 720.0f - high.y};
        for (const char* name : {"Heart1", "Heart2", "Heart3", "LevelText", "DifficultyText"}) {
            engine::Object* piece = engine().Find(name);
            ASSERT_NE(piece, nullptr) << name;
            engine::Rect shown = piece->GetComponent<engine::RectTransform>()->screenRect();
            bool apart = shown.x + shown.width < column.x || shown.x > column.x + column.width ||
                         shown.y + shown.height < column.y;
            EXPECT_TRUE(apart) << name << " at " << width << "x720 spans x " << shown.x << " to "
                               << shown.x + shown.width << ", y to " << shown.y + shown.height << "; the chute x "
                               << column.x << " to " << column.x + column.width << ", from y " << column.y;
        }
    }
}

}  // namespace
