// Every authored ball-throw level is won by the game's own player within its balls, and no layout ever keeps a
// ball: thrown at every angle of the arm, each ball falls out of the picture.
#include "Scripts/MiniGames/BubbleShooter/aim_controller.hpp"
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/level.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "engine/core/transform.hpp"
#include "minigames/bubble_shooter/bubble_fixture.hpp"
#include "scenes/minigames/bubble_shooter/bubble_shooter_bot.hpp"

#include <set>

namespace {
using namespace MiniGames::BubbleShooter;
using Phase = MiniGames::MiniGameFrame::Phase;

class BubbleAuthoredLevels : public bubble_testing::BubbleTest {
protected:
    // Plays the levels from `first` up to (not including) `last` with the game's own player.
    void PlayLevels(std::size_t first, std::size_t last) {
        const std::vector<Level>& levels = PackagedContent().levels;
        for (std::size_t index = first; index < std::min(last, levels.size()); ++index)
            PlayLevel(index);
    }
    void PlayLevel(std::size_t index) {
        LevelManager& game = Enter(int(index));
        ASSERT_EQ(game.currentLevelIndex, int(index));
        while (game.frame->phase == Phase::Playing && game.ballsLeft > 0) {
            std::optional<float> angle = scenes::bubble_shooter::ChooseHandAngle(false);
            ASSERT_TRUE(angle) << "level " << index + 1;
            if (!ThrowAt(*angle)) break;
            // The next ball goes once this one has fallen out of sight.
            for (double waited = 0; waited < kLongestFlight && InSight(game); waited += kFrame)
                Frames(1);
        }
        Settle();
        EXPECT_EQ(game.frame->phase, Phase::Won) << "level " << index + 1 << " with " << FruitLeft() << " fruit left";
    }
    static bool InSight(LevelManager& game) {
        for (const auto& ball : game.activeBalls)
            if (ball && ball->transform().position().y > kOutOfSight) return true;
        return false;
    }
    static constexpr double kLongestFlight = 15.0;
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr float kOutOfSight = -6.0f;
};

TEST_F(BubbleAuthoredLevels, TheEasyFirstLevelsAreWonWithinTheirBalls) {
    PlayLevels(0, 8);
}

TEST_F(BubbleAuthoredLevels, TheHarderLevelsAreWonWithinTheirBalls) {
    PlayLevels(8, 100);
}

TEST_F(BubbleAuthoredLevels, NoLayoutKeepsABall) {
    const std::vector<Level>& levels = PackagedContent().levels;
    std::set<std::string> seen;
    constexpr float kAngleStep = 4.0f;
    for (std::size_t index = 0; index < levels.size(); ++index) {
        if (!seen.insert(levels[index].layout.name).second) continue;
        LevelManager& game = Enter(int(index));
        // The level cannot end while the balls fly: its goals are out of reach and the balls never run out.
        for (auto& goal : game.goalsList)
            goal.second = 1000;
        const glm::vec2 range = aim().rotationRange;
        for (float angle = range.x; angle <= range.y; angle += kAngleStep) {
            game.ballsLeft = 100;
            ASSERT_TRUE(ThrowAt(angle)) << levels[index].layout.name;
        }
        EXPECT_TRUE(Settle(25.0)) << "a ball stays in layout " << levels[index].layout.name;
    }
}

}  // namespace
