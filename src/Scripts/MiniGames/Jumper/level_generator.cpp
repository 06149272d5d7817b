/*
 * Builds a level in one pass from SpawnLevel: travel limits and screen edges first, then the
 * background, which needs those edges, then the platforms, which ask the background for their
 * environment. Heights come from the number of entries in platforms, while platformRows groups the
 * same platforms, saucer neighbours included, for lookup by row. The parallax settings are read
 * only when the background is spawned, so a change shows at the next SpawnLevel.
 */
#include "Scripts/MiniGames/Jumper/level_generator.hpp"

#include "Scripts/MiniGames/Jumper/bunny.hpp"
#include "Scripts/MiniGames/Jumper/level_background.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/io/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace MiniGames::Jumper {
namespace {
namespace tween = engine::tween;
// Marks a preference that was never saved; the default parallax ranges hold no negative values, so
// it can't be mistaken for a setting.
constexpr float kUnset = -1.0f;
}  // namespace

bool PlatformRow::Contains(const PlatformBase& platform) const {
    return std::any_of(platforms.begin(), platforms.end(),
                       [&platform](const engine::Ref<PlatformBase>& each) { return each.get() == &platform; });
}

void LevelGenerator::Awake() {
    MonoSingleton::Awake();
    // An instance that did not become the registered singleton stops here, leaving settings and
    // audio alone.
    if (!registered()) return;
    parallax = defaultParallax;
    parallaxIncrement = defaultParallaxIncrement;
    float stored = engine::io::Preferences::GetFloat(PARALLAX_KEY, kUnset);
    if (stored != kUnset) parallax = stored;
    stored = engine::io::Preferences::GetFloat(PARALLAX_INCREMENT_KEY, kUnset);
    if (stored != kUnset) parallaxIncrement = stored;
    // Starting silent lets SetEnvironmentAmbience skip the loops that have not been heard yet.
    for (EnvironmentAmbience& ambience : environmentsAmbiences)
        if (ambience.audioSource) ambience.audioSource->SetVolume(0.0f);
}

int LevelGenerator::SpawnLevel(int levelIndex, float screenHeightValue) {
    // A negative index counts as past the list too. The loop index here serves only the log;
    // ForLevel makes the actual choice.
    bool authored = levelIndex >= 0 && levelIndex < int(levels.levels.size());
    if (!authored) {
        int loop = JumperLevels::LoopIndex(levelIndex, int(levels.loopLevelDifficulties.size()));
        Log::Message("-Max levels reached, spawning dynamic level. Difficulty: " +
                         std::string(DifficultyName(levels.loopLevelDifficulties[std::size_t(loop)])),
                     CustomColors::cyan);
    }
    const LevelData& data = levels.ForLevel(levelIndex);
    levelStartHeight = data.startHeight;
    if (data.startHeightMin != 0 && data.startHeightMax != 0)
        levelStartHeight = engine::random::Range(data.startHeightMin, data.startHeightMax);
    screenHeight = screenHeightValue;
    SetBounds(data.levelParams);
    if (levelBackground)
        levelBackground->SpawnParallaxLayers(parallax, parallaxIncrement, screenHeight, leftMaxBound, rightMaxBound);
    // Drawn once and shared: a generated preset gives different rows on each call, so the reward
    // must be worked out from the same list that is built. The base and goal rows are not in it
    // and add nothing to the reward.
    std::vector<SpawnPlatform> list = data.levelParams.GetPlatforms();
    GeneratePlatforms(list);
    int reward = CalculateLevelReward(list);
    Log::Message(fmt::format("Spawning level: {} | Params: {} | Background: {} | Start height: {}", levelIndex + 1,
                             data.levelParams.name, levelBackground ? levelBackground->object().name() : "none",
                             levelStartHeight),
                 CustomColors::green);
    Log::Message(fmt::format("Reward for win: {}", reward), CustomColors::white);
    return reward;
}

void LevelGenerator::SetBounds(const LevelParams& params) {
    platformMovementSpeed = params.GetPlatformSpeed();
    // Faster platforms travel further, up to the cap. With the default settings, speed 2 gives 2.4
    // to each side, while speed 4 would give 4.8 and is held at 3.2.
    boundsDistance = platformMovementSpeed * platformSpeedToBoundsMult;
    if (maxBoundsDistance < boundsDistance) {
        Log::Message(fmt::format("Bounds distance too big: {} changing to: {}...", boundsDistance, maxBoundsDistance),
                     CustomColors::red);
        boundsDistance = maxBoundsDistance;
    }
    Log::Message(fmt::format("Platform speed: {}  |  Bounds: {}", platformMovementSpeed, boundsDistance),
                 CustomColors::green);
    engine::Camera* camera = engine::Camera::main();
    float x = camera ? camera->transform().position().x : 0.0f;
    leftBound = x - boundsDistance;
    rightBound = x + boundsDistance;
    // The travel limits above keep platforms near the middle; these are the screen's edges, used
    // for the background's decorations and the saucer spacing. Without a camera, both pairs
    // coincide around zero.
    float halfWidth = camera ? camera->orthographicSize * camera->aspect() : boundsDistance;
    leftMaxBound = x - halfWidth;
    rightMaxBound = x + halfWidth;
}

// Each entry in platforms lifts the next row by heightDistance: from a start height of 1 with
// three entries and a distance of 2.4, the next row is at 8.2. Call it just before each spawn, as
// the count changes with every one.
glm::vec3 LevelGenerator::NextPosition() const {
    return {engine::random::Range(leftBound, rightBound), levelStartHeight + heightDistance * float(platforms.size()),
            0.0f};
}

void LevelGenerator::GeneratePlatforms(const std::vector<SpawnPlatform>& list) {
    SpawnPlatformEntry(SpawnPlatform{}, true, NextPosition());
    for (const SpawnPlatform& entry : list)
        SpawnPlatformEntry(entry, false, NextPosition());
    // The position is drawn once and kept, so goalHeight is exactly where the goal platform
    // stands.
    glm::vec3 goal = NextPosition();
    goalHeight = goal.y;
    SpawnPlatformEntry(SpawnPlatform{PlatformType::Win, {}}, false, goal);
}

// A type without a usable template falls back to the first in the list, so the result is null only
// if the list is empty or that first template is unset.
const engine::Object* LevelGenerator::TemplateFor(PlatformType type) const {
    for (const PlatformTemplate& each : platformsTemplates)
        if (each.type == type && each.platformTemplate) return each.platformTemplate.get();
    return platformsTemplates.empty() ? nullptr : platformsTemplates.front().platformTemplate.get();
}

PlatformBase* LevelGenerator::SpawnPlatformEntry(const SpawnPlatform& entry, bool isBase, glm::vec3 at) {
    const engine::Object* original = TemplateFor(entry.type);
    if (!original) {
        Log::Error("The jumper has no platform templates", &object());
        return nullptr;
    }
    PlatformRow row;
    engine::Object& made = engine::Instantiate(*original);
    made.transform().SetPosition(at);
    made.SetActive(true);
    // Only the row's first platform goes into this list. Saucer neighbours stay out, because each
    // extra entry would raise all later rows by one step.
    platforms.emplace_back(&made);
    auto* platform = made.GetComponent<PlatformBase>();
    Environment environment = levelBackground ? levelBackground->GetPlatformEnvironment(at.y) : Environment::Dirt;
    if (isBase) {
        // The base ignores the random x and sits at the centre, with the pet dropped from just
        // above it.
        made.transform().SetPosition({0.0f, at.y, at.z});
        if (bunny) bunny->PlaceAt(made.transform().position() + glm::vec3(0.0f, PET_DROP_HEIGHT, 0.0f));
    }
    auto* saucer = dynamic_cast<SpaceshipPlatform*>(platform);
    if (saucer && !isBase) {
        bool tutorial = entry.Has(SpawnModifier::IsTutorial);
        SaucerRowLayout layout = LayOutSaucerRow(rightMaxBound, saucer->GetWidth(), spaceshipPlatformSpawnDistance,
                                                 platformMovementSpeed, tutorial);
        saucer->InitializeSpaceship(leftBound, rightBound, layout.step, false, environment);
        // The copies line up on one side of the first saucer: to the right when it has movingLeft
        // set, to the left otherwise. With the first at x = 1, a step of 3 and a count of 2,
        // movingLeft puts them at 4 and 7.
        float dir = saucer->movingLeft ? 1.0f : -1.0f;
        std::vector<engine::Ref<SpaceshipPlatform>> all;
        for (int k = 1; k <= layout.count; ++k) {
            engine::Object& next = engine::Instantiate(*original);
            next.transform().SetPosition(made.transform().position() +
                                         glm::vec3(dir * layout.step * float(k), 0.0f, 0.0f));
            next.SetActive(true);
            auto* neighbour = next.GetComponent<SpaceshipPlatform>();
            neighbour->InitializeSpaceshipNeighbour(leftBound, rightBound, layout.step, false, environment, *saucer);
            row.platforms.emplace_back(neighbour);
            all.emplace_back(neighbour);
        }
        // The first saucer joins the list before it is handed out, so every saucer in the row
        // receives the same complete list, itself included.
        all.emplace_back(saucer);
        for (auto& each : all)
            each->AddNeighbours(all);
    } else if (platform) {
        platform->Initialize(leftBound, rightBound, isBase, environment);
    }
    if (!platform) return nullptr;
    // In a saucer row, the modifiers apply to the first saucer alone. A magnet also speeds its
    // platform up by 1.6, except in the tutorial. This comes after initialization, which the
    // platform needs first.
    for (SpawnModifier modifier : entry.spawnModifiers) {
        if (modifier == SpawnModifier::Coin) platform->SpawnCoin();
        if (modifier == SpawnModifier::MagnetPowerup) {
            platform->SpawnMagnetPowerup();
            if (!entry.Has(SpawnModifier::IsTutorial)) platform->SetSpeedMultiplier(MAGNET_SPEED_MULTIPLIER);
        }
    }
    row.platforms.emplace_back(platform);
    platformRows.push_back(std::move(row));
    return platform;
}

// Puts a new centred Basic platform at the given height, set up as a base, and drops the pet onto
// it. Its row is appended, so from then on the order of platformRows need not follow height.
void LevelGenerator::RespawnPlatform(float lastPlatformHeight) {
    const engine::Object* original = TemplateFor(PlatformType::Basic);
    if (!original) return;
    engine::Object& made = engine::Instantiate(*original);
    made.transform().SetPosition({0.0f, lastPlatformHeight, 0.0f});
    made.SetActive(true);
    platforms.emplace_back(&made);
    auto* platform = made.GetComponent<PlatformBase>();
    Environment environment =
        levelBackground ? levelBackground->GetPlatformEnvironment(lastPlatformHeight) : Environment::Dirt;
    if (platform) platform->Initialize(leftBound, rightBound, true, environment);
    PlatformRow row;
    row.platforms.emplace_back(platform);
    platformRows.push_back(std::move(row));
    if (bunny) bunny->PlaceAt(made.transform().position() + glm::vec3(0.0f, PET_DROP_HEIGHT, 0.0f));
}

// Finds the row by the platform's identity, not its height. If no row holds it, currentRow becomes
// the number of rows, one past the last valid index, so check it before using it to index
// platformRows.
void LevelGenerator::UpdateRow(const PlatformBase& platform) {
    int index = 0;
    for (; index < int(platformRows.size()); ++index)
        if (platformRows[std::size_t(index)].Contains(platform)) break;
    currentRow = index;
}

void LevelGenerator::SetEnvironmentAmbience(Environment environment) {
    // The first fade is stretched, to 3.75 seconds with the default duration of 1.5.
    float duration = envAmbienceWasSet ? ambienceTransitionDur : ambienceTransitionDur * FIRST_AMBIENCE_STRETCH;
    for (EnvironmentAmbience& ambience : environmentsAmbiences) {
        if (!ambience.audioSource) continue;
        engine::Ref<engine::AudioSource> source = ambience.audioSource;
        // Stops a fade still running on this source, which would otherwise keep writing the volume
        // against the new one.
        tween::Cancel(*source);
        // Holds its own reference and checks it at each step, since the source may be gone before
        // the fade ends.
        auto set = [source](float volume) {
            if (source) source->SetVolume(volume);
        };
        if (ambience.environment == environment) {
            // A faded-out loop is left playing silently, so Play is needed only the first time or
            // after it has stopped. The fade-in starts from zero on each call; calling again for
            // the current environment makes its sound dip.
            if (!source->isPlaying()) source->Play();
            tween::Value(*source, 0.0f, ambience.maxVolume, duration, set);
        } else if (source->volume() != 0.0f) {
            // The outgoing loop fades from where it is, never first jumping above its own level.
            tween::Value(*source, source->volume(), 0.0f, duration, set);
        }
    }
    envAmbienceWasSet = true;
}

// Maps 0 to 1 onto the range and saves the result: with the default range, 0.5 gives 0.725. The
// input isn't clamped, so the caller has to keep it within 0 to 1.
void LevelGenerator::ChangeParallaxStrength(float value) {
    parallax = parallaxRange.x + (parallaxRange.y - parallaxRange.x) * value;
    engine::io::Preferences::SetFloat(PARALLAX_KEY, parallax);
}

void LevelGenerator::ChangeParallaxLayers(float value) {
    parallaxIncrement = parallaxIncrementRange.x + (parallaxIncrementRange.y - parallaxIncrementRange.x) * value;
    engine::io::Preferences::SetFloat(PARALLAX_INCREMENT_KEY, parallaxIncrement);
}

// Resets only the values in memory; saved preferences stay and are read again by the next Awake.
void LevelGenerator::SetDefaultDebugValues() {
    parallax = defaultParallax;
    parallaxIncrement = defaultParallaxIncrement;
}

void LevelGenerator::DeletePlatforms() {
    for (auto& made : platforms)
        if (made) engine::Destroy(*made);
    platforms.clear();
}

}  // namespace MiniGames::Jumper
