// The platform jumper's level definitions and the arithmetic on them that needs no scene: the authored levels and
// the three generated presets read from the game's level file, which preset a level past the list plays, the rows a
// generated preset draws, the win reward of a list of rows, the spacing of a saucer row and the environment a height
// belongs to.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace MiniGames::Jumper {

// The background environments, from the ground up.
enum class Environment { Dirt = 0, Sand = 1, Grass = 2, Sanctuary = 3, Snow = 4, Rainbow = 5, Space = 6 };
inline constexpr int ENVIRONMENT_COUNT = 7;
std::string_view EnvironmentName(Environment environment);

enum class PlatformType { Basic = 0, Spaceship = 1, Cracked = 2, Win = 3, Tutorial = 4 };
enum class SpawnModifier { IsTutorial = 0, MagnetPowerup = 1, Coin = 2 };
enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };
std::string_view DifficultyName(Difficulty difficulty);

struct SpawnPlatform {
    PlatformType type = PlatformType::Basic;
    std::vector<SpawnModifier> spawnModifiers;
    bool Has(SpawnModifier modifier) const;
};

struct PlatformSpawnChance {
    PlatformType type = PlatformType::Basic;
    float spawnChance = 0;
};

// One level's platforms: either an authored list, or (`generated`) a count of rows drawn afresh at each build.
struct LevelParams {
    std::string name;
    float platformSpeed = 2.0f;
    std::vector<SpawnPlatform> platforms;
    bool generated = false;
    int platformCount = 0;
    float magnetSpawnChance = 0;
    std::vector<PlatformSpawnChance> extraPlatformSpawnChance;

    std::vector<SpawnPlatform> GetPlatforms() const;
    float GetPlatformSpeed() const { return platformSpeed; }
};

struct LevelData {
    LevelParams levelParams;
    float startHeight = 0;
    // Both non-zero: the start height is drawn between them.
    float startHeightMin = 0;
    float startHeightMax = 0;
};

// What the level file holds, besides the backgrounds' pictures, which the scene gives.
struct JumperLevels {
    std::vector<LevelData> levels;
    LevelData easyLevelDynamicPreset;
    LevelData mediumLevelDynamicPreset;
    LevelData hardLevelDynamicPreset;
    std::vector<Difficulty> loopLevelDifficulties;

    // Reads and checks a level file; throws with the file and field named when something is wrong.
    static JumperLevels Load(const std::filesystem::path& file);
    // The game's own file, read once.
    static const JumperLevels& Packaged();

    // The index of `loopLevelDifficulties` that level `levelIndex` (past the authored list) takes.
    static int LoopIndex(int levelIndex, int loopCount);
    const LevelData& Dynamic(int levelIndex) const;
    // The authored level, or past the list the preset of its place in the loop.
    const LevelData& ForLevel(int levelIndex) const;
};

// The coins a won level pays: 1.85 a cracked row, 1.7 a saucer row, 1.6 any other, rounded up, within 10 to 50.
int CalculateLevelReward(const std::vector<SpawnPlatform>& platforms);

// How a saucer row shares out the screen width: `count` saucers besides the first, `step` apart.
struct SaucerRowLayout {
    int count = 1;
    float step = 0;
};
// `spawnDistance` is the scene's gap; slower levels pack the saucers closer, but never closer than one saucer.
SaucerRowLayout LayOutSaucerRow(float rightMaxBound, float saucerWidth, float spawnDistance, float platformSpeed,
                                bool tutorial);

}  // namespace MiniGames::Jumper
