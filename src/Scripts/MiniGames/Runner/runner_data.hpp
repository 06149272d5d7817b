// The surf runner's designer data: the level list and the tuning of the ride, the track's chances and spacings, read
// from the game's JSON file and checked on load.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace MiniGames::Runner {

struct LevelRecord {
    // Where the level starts and where it finishes, in world units along the track.
    std::vector<float> range;
    float finishTagPosX = 0;
    float distancePanelPosX = 0;
    // 0 to 1: every chance and spacing between its easy and its hard value; 0 means bone waves only.
    float difficulty = 0;
    float speedModifier = 0;
    static auto JsonFields();
};

struct RunnerTuning {
    // Run speed at speed modifier 0 and 1.
    std::vector<float> movementSpeed;
    float jumpForce = 0;
    float gravity = 0;
    float shieldDuration = 0;
    float speedBoostDuration = 0;
    float countdownFrequency = 0;
    int levelChunkSize = 0;
    float groundHeight = 0;
    float platformHeight = 0;
    float roadObstacleHeight = 0;
    float hoopHeight = 0;
    float bonesWavePatternHeight = 0;
    float minDistanceBetweenBonesPatterns = 0;
    float minSpaceFromRestZone = 0;
    float minDistanceForSmallPlatform = 0;
    float minDistanceForBigPlatform = 0;
    float minDistanceForSmallRoadObstacle = 0;
    float minDistanceForBigRoadObstacle = 0;
    float minDistanceForSmallGroundObstacles = 0;
    float minDistanceForBigGroundObstacle = 0;
    float minDistanceForHoop = 0;
    std::vector<float> platformChance, bigPlatformChance, roadObstacleChance, bigRoadObstacleChance,
        groundObstacleChance, bigGroundObstacleChance, hoopChance;
    std::vector<float> minSpaceFromSmallPlatform, minSpaceFromBigPlatform, minSpaceFromSmallObstacle,
        minSpaceFromBigObstacle;
    // Chance that a track piece carries a pickup.
    float powerUpChance = 0;
    static auto JsonFields();
};

struct RunnerData {
    static constexpr const char* FILE_NAME = "runner/runner_levels.json";
    static constexpr int MIN_LEVELS = 3;
    RunnerTuning tuning;
    std::vector<LevelRecord> levels;
    static auto JsonFields();

    // Throws naming the file and the field when something is missing or out of range.
    static RunnerData Load(const std::filesystem::path& file);
    static const RunnerData& Packaged();
};

}  // namespace MiniGames::Runner
