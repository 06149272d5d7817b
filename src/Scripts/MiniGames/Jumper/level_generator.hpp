// The jumper's level builder, one per scene: it picks the level's definition (an authored level, or past the list a
// preset of the difficulty loop), sets the platforms' speed and travel from it, has the background built, stacks
// the rows from the base platform up to the goal, places coins and the magnet, sets the win reward, and keeps the
// rows that the pet and the magnet work on. It also cross-fades the environments' ambience loops as the pet climbs.
#pragma once

#include "Scripts/MiniGames/Jumper/jumper_levels.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class AudioSource;
}

namespace MiniGames::Jumper {

class Bunny;
class LevelBackground;
class PlatformBase;

struct PlatformRow {
    std::vector<engine::Ref<PlatformBase>> platforms;
    bool Contains(const PlatformBase& platform) const;
};

struct PlatformTemplate {
    PlatformType type = PlatformType::Basic;
    engine::Ref<engine::Object> platformTemplate;
};

struct EnvironmentAmbience {
    Environment environment = Environment::Dirt;
    engine::Ref<engine::AudioSource> audioSource;
    float maxVolume = 1.0f;
};

class LevelGenerator : public MonoSingleton<LevelGenerator> {
public:
    static constexpr float SPACESHIP_SPAWN_DISTANCE_TARGET_SPEED = 4.0f;
    static constexpr float MAGNET_SPEED_MULTIPLIER = 1.6f;
    static constexpr float PET_DROP_HEIGHT = 1.2f;
    static constexpr float FIRST_AMBIENCE_STRETCH = 2.5f;
    static constexpr const char* PARALLAX_KEY = "parallax_value";
    static constexpr const char* PARALLAX_INCREMENT_KEY = "parallaxIncrement_value";

    float platformSpeedToBoundsMult = 1.2f;
    float maxBoundsDistance = 3.2f;
    float heightDistance = 2.4f;
    float spaceshipPlatformSpawnDistance = 3.0f;
    engine::Ref<Bunny> bunny;
    glm::vec2 parallaxRange{0.5f, 0.95f};
    float defaultParallax = 0.75f;
    glm::vec2 parallaxIncrementRange{0.0f, 0.1f};
    float defaultParallaxIncrement = 0.0f;
    float ambienceTransitionDur = 1.5f;
    std::vector<EnvironmentAmbience> environmentsAmbiences;
    JumperLevels levels;
    std::vector<PlatformTemplate> platformsTemplates;
    engine::Ref<LevelBackground> levelBackground;

    float boundsDistance = 0;
    float platformMovementSpeed = 0;
    float parallax = 0;
    float parallaxIncrement = 0;
    float screenHeight = 0;
    float leftBound = 0;
    float rightBound = 0;
    float leftMaxBound = 0;
    float rightMaxBound = 0;
    bool envAmbienceWasSet = false;
    int currentRow = 0;
    float levelStartHeight = 0;
    std::vector<engine::Ref<engine::Object>> platforms;
    std::vector<PlatformRow> platformRows;

    void Awake() override;

    // Builds the level; returns the win reward.
    int SpawnLevel(int levelIndex, float screenHeightValue);
    void RespawnPlatform(float lastPlatformHeight);
    void UpdateRow(const PlatformBase& platform);
    void SetEnvironmentAmbience(Environment environment);
    void ChangeParallaxStrength(float value);
    void ChangeParallaxLayers(float value);
    void SetDefaultDebugValues();
    void DeletePlatforms();

    int GetCurrentRow() const { return currentRow; }
    const std::vector<PlatformRow>& GetPlatformRows() const { return platformRows; }
    float GetPlatformSpeed() const { return platformMovementSpeed; }
    // The goal's height, for the camera and the bot.
    float GoalHeight() const { return goalHeight; }
    float goalHeight = 0;

private:
    void SetBounds(const LevelParams& params);
    void GeneratePlatforms(const std::vector<SpawnPlatform>& list);
    PlatformBase* SpawnPlatformEntry(const SpawnPlatform& entry, bool isBase, glm::vec3 at);
    const engine::Object* TemplateFor(PlatformType type) const;
    glm::vec3 NextPosition() const;
};

}  // namespace MiniGames::Jumper
