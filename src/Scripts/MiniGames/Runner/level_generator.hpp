// The surf runner's track: when the scene starts it picks the level from the stored level number, places the start
// and finish flags, and lays a row of water pieces from left to right, deciding on each by weighted rolls whether a
// platform, a road obstacle, a water pit or a hoop stands there, and on easy levels where the bone waves go.
#pragma once

#include "engine/core/transform.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace MiniGames::Runner {
class Ground;

struct LevelInfo {
    glm::vec2 range{0.0f};
    float finishTagPosX = 0;
    float distancePanelPosX = 0;
    float difficulty = 0;
    float speedModifier = 0;
    glm::vec2 GetRange() const { return range; }
    float GetFinishTagPos() const { return finishTagPosX; }
    float GetDistancePanelPos() const { return distancePanelPosX; }
    float GetDifficulty() const { return difficulty; }
    float GetSpeedModifier() const { return speedModifier; }
};

struct ChanceInfo {
    float rolledChance = 0;
    float requiredChance = 0;
    float requiredDistance = 0;
    ChanceInfo(float rolled, float required, float distance)
        : rolledChance(rolled), requiredChance(required), requiredDistance(distance) {}
};

class LevelGenerator : public MonoSingleton<LevelGenerator> {
public:
    static constexpr const char* LEVEL_STAT = "current_runner_level";
    static constexpr float GROUND_OFFSET = -6.0f;
    static constexpr int LEVELS_OFFSET = 2;
    static constexpr float PIECE_DEPTH_STEP = 0.0001f;
    static constexpr float OBJECT_DEPTH = 0.01f;
    // No obstacle in the first stretch after the start, nor in the last before the finish.
    static constexpr float START_CLEAR = 5.0f;
    static constexpr float FINISH_CLEAR = 10.0f;
    static constexpr int FRESH_COUNT = 100;

    std::vector<LevelInfo> levels;
    engine::Ref<engine::Object> startFlag, finishFlag;
    engine::Ref<engine::Object> groundTemplate;
    engine::Ref<engine::Object> groundParent;
    float currentGroundX = 0;
    float groundHeight = 0;
    engine::Ref<engine::Object> smallPlatformTemplate, bigPlatformTemplate, smallRoadObstacleTemplate,
        bigRoadObstacleTemplate, hoopTemplate;
    engine::Ref<engine::Object> platformsParent;
    float platformHeight = 0, roadObstacleHeight = 0, hoopHeight = 0;
    float minDistanceForSmallPlatform = 0, minDistanceForBigPlatform = 0, minDistanceForSmallRoadObstacle = 0,
          minDistanceForBigRoadObstacle = 0, minDistanceForSmallGroundObstacles = 0,
          minDistanceForBigGroundObstacle = 0, minDistanceForHoop = 0;
    glm::vec2 platformChance{0.0f}, bigPlatformChance{0.0f}, roadObstacleChance{0.0f}, bigRoadObstacleChance{0.0f},
        groundObstacleChance{0.0f}, bigGroundObstacleChance{0.0f}, hoopChance{0.0f};
    glm::vec2 minSpaceFromSmallPlatform{0.0f}, minSpaceFromBigPlatform{0.0f}, minSpaceFromSmallObstacle{0.0f},
        minSpaceFromBigObstacle{0.0f};
    engine::Ref<engine::Object> bonesWavePatternTemplate;
    float bonesWavePatternHeight = 0;
    float minDistanceBetweenBonesPatterns = 0;
    float minSpaceFromRestZone = 0;
    int levelChunkSize = 0;
    engine::Ref<engine::RectTransform> finishMarker, distanceBar;
    std::vector<engine::Ref<engine::Text>> levelTexts;
    // The pet, moved to the level's start before the movement takes its position.
    engine::Ref<engine::Object> pet;

    engine::Ref<Ground> lastGround;
    std::vector<engine::Ref<engine::Object>> objectsToDestroy;
    float curPlatformChance = 0, curBigPlatformChance = 0, curRoadObstacleChance = 0, curBigRoadObstacleChance = 0,
          curGroundObstacleChance = 0, curBigGroundObstacleChance = 0, curHoopChance = 0;
    float curGroundZ = 0;
    float groundOffset = 0;
    int currentLevel = 0;
    int visibleLevel = 0;
    int curMinSpaceFromSmallPlatform = 0, curMinSpaceFromBigPlatform = 0, curMinSpaceFromSmallObstacle = 0,
        curMinSpaceFromBigObstacle = 0;
    int groundCountFromSmallObstacle = FRESH_COUNT, groundCountFromBigObstacle = FRESH_COUNT,
        groundCountFromSmallPlatform = FRESH_COUNT, groundCountFromBigPlatform = FRESH_COUNT,
        groundCountFromBonesPattern = FRESH_COUNT;
    bool spawnBigGroundObstacle = false, spawnSmallGroundObstacle = false;
    // The rolls; the engine's random numbers unless a test gives its own.
    std::function<float()> roll;
    // The level's start has run (the movement waits for it).
    bool levelBuilt = false;

    // The start runs from the scene's first frame, before the movement's, which it then lets start.
    void Start() override;
    void BuildLevel();

    const LevelInfo& GetCurrentLevelInfo() const { return levels.at(std::size_t(currentLevel)); }
    int GetCurrentLevel() const { return visibleLevel; }
    void SaveCurrentLevel();
    static void PlaySpecificLevel(int level);
    float GetStartingDistance(int loops) const;
    float GetModifiedValue(glm::vec2 range) const;

    // Chooses the level from the stored number; public for the tests.
    void ChooseLevel();
    void RecalculateValues();
    void PrepareLevel(int size);
    bool CanSpawnAnyObstacle() const;
    bool CanSpawn(float minDistance, const ChanceInfo& info, const std::vector<ChanceInfo>* list) const;
    bool CanSpawnBonesWave() const;

private:
    float Roll();
    engine::Object* Place(const engine::Ref<engine::Object>& original, glm::vec3 at);
    void LayPiece();
    bool SpacingsAllow() const;
};

}  // namespace MiniGames::Runner
