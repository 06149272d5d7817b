// The ball-throw game's content: the fruit kinds and their pictures, the layouts of fruit, obstacles and decorations,
// the levels that name a layout, a background, balls and goals, and the tuning of throws, aim and preview. All of it
// is read from the game's data files and checked on load, so a level that cannot be finished never reaches a player.
#pragma once

#include <glm/glm.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames::BubbleShooter {

// The fruit kinds, in the order of their stored numbers.
enum class TargetType {
    Watermelon = 0,
    Strawberry = 1,
    Kiwi = 2,
    PassionFruit = 3,
    DragonFruit = 4,
    Coconut = 5,
    Peach = 6,
    Pomegranate = 7,
    Plum = 8,
    Avocado = 9,
    Mangosteen = 10
};
inline constexpr int kTargetTypeCount = 11;
std::optional<TargetType> TargetTypeByName(std::string_view _name);

// One fruit kind: its picture (the HUD icon and the fruit itself) and the shadow under it.
struct Goal {
    std::string thumbnail;
    std::string shadow;
    glm::vec2 shadowPos{0.0f};
    glm::vec2 shadowScale{1.0f};
    TargetType targetType = TargetType::Watermelon;
};

struct GoalInfo {
    Goal goal;
    int amount = 0;
};

// A fruit of a layout; it belongs to the level's goal `goalIndex` (capped at the last goal).
struct FruitPlace {
    glm::vec2 position{0.0f};
    int goalIndex = 0;
};

// A solid piece that only reacts: a round stone or a turned plank.
struct ObstaclePlace {
    enum class Shape { Circle, Box };
    Shape shape = Shape::Circle;
    glm::vec2 position{0.0f};
    float radius = 0.4f;
    glm::vec2 size{1.0f, 0.3f};
    float rotation = 0;
    std::string sprite;
};

// A bouncy decoration that wobbles and sounds when a ball hits it.
struct DecorationPlace {
    glm::vec2 position{0.0f};
    float radius = 0.4f;
    std::string sprite;
    std::string sound;
};

struct Layout {
    std::string name;
    std::vector<FruitPlace> fruit;
    std::vector<ObstaclePlace> obstacles;
    std::vector<DecorationPlace> decorations;
    // A bottomless basket under the fruit, when set.
    std::optional<glm::vec2> basket;
};

class Level {
public:
    enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

    int ballsAmount = 0;
    std::vector<GoalInfo> goals;
    Layout layout;
    std::string background;
    bool canSpawnPowerUps = false;
    Difficulty difficulty = Difficulty::Easy;

    const std::vector<GoalInfo>& GetGoals() const { return goals; }
    int GetBallsAmount() const { return ballsAmount; }
    const Layout& GetLayout() const { return layout; }
    const std::string& GetBackground() const { return background; }
    Difficulty GetDifficulty() const { return difficulty; }
    bool CanSpawnPowerUps() const { return canSpawnPowerUps; }
};
std::string_view DifficultyName(Level::Difficulty _difficulty);

// What a designer tunes: the throw, the aim, the preview, the scales and the count-up.
struct Tuning {
    float gravityScale = 0.55f;
    float throwForce = 14.0f;
    float maxVelocity = 18.0f;
    float ballRadius = 0.28f;
    float ballMass = 1.0f;
    float ballBounciness = 0.45f;
    float ballFriction = 0.2f;
    float bigBallBounciness = 0.75f;
    float bigBallScaleModifier = 1.8f;
    float bigBallDuration = 6.0f;
    float levelScaleModifier = 0.75f;
    float ballScaleModifier = 0.5625f;
    glm::vec2 aimRange{-1.0f, 1.0f};
    glm::vec2 rotationRange{12.0f, 72.0f};
    float sensitivity = 0.01f;
    int pointsAmount = 14;
    float pointsSpacing = 0.07f;
    float pointsSize = 1.0f;
    float scoreCountDuration = 1.6f;
};

struct Content {
    std::vector<Goal> fruits;
    std::vector<Layout> layouts;
    std::vector<Level> levels;
    Tuning tuning;
};

// Reads and checks the three data files in `folder` (fruits, layouts, levels); throws naming the file and field.
Content LoadContent(const std::filesystem::path& folder);
// The game's packaged content, read once.
const Content& PackagedContent();

// The level entry for a saved level number at or past the end of the list: an entry of the same difficulty as the
// entry at curLevel mod n, at or after it. -1 when none is found.
int GetLevelIndex(const std::vector<Level>& _levels, int _curLevel);
// The reward of a won level.
int LevelReward(Level::Difficulty _difficulty, int _ballsLeft);

}  // namespace MiniGames::BubbleShooter
