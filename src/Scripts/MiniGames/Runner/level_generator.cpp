/*
 * Builds the track in one pass and then starts the ride. The stored level number selects a
 * LevelInfo, its difficulty sets the current chances and spacings, and a loop lays ground pieces
 * from left to right, with `currentGroundX` as the left edge of the next piece. Before each piece,
 * rolls and the counts of pieces since earlier objects decide what is placed there. The level has
 * to be chosen first, because the later steps read the current LevelInfo. Finishing or picking a
 * level stores a new number, which the next build reads.
 */
#include "Scripts/MiniGames/Runner/level_generator.hpp"

#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "Scripts/MiniGames/Runner/player_stats_controller.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace MiniGames::Runner {

void LevelGenerator::Start() {
    if (!registered()) return;
    BuildLevel();
    // The character's start reads the chosen level and the pet's place, so it runs only now.
    if (MovementController* movement = MovementController::instance()) movement->StartRun();
}

void LevelGenerator::BuildLevel() {
    // Starting the counts at 100 pieces means that the first object does not have to wait for its
    // spacing, as long as the minimum spaces are 100 or less.
    groundCountFromSmallObstacle = groundCountFromBigObstacle = groundCountFromSmallPlatform =
        groundCountFromBigPlatform = groundCountFromBonesPattern = FRESH_COUNT;
    ChooseLevel();
    // The play is counted here, ahead of the ride's "play_times", so that a first visit is reported first.
    if (PlayerStatsController* stats = PlayerStatsController::instance())
        if (stats->frame) stats->frame->CountPlay();
    const LevelInfo& level = GetCurrentLevelInfo();
    for (const auto& text : levelTexts)
        if (text) text->text = fmt::format("Level: {}", visibleLevel + 1);
    // The first piece begins 6 units left of the start, so a level that starts at 100 has track
    // from 94 on, behind the pet.
    currentGroundX = level.range.x + GROUND_OFFSET;
    if (finishMarker) {
        glm::vec2 at = finishMarker->anchoredPosition;
        finishMarker->anchoredPosition = {level.finishTagPosX, at.y};
    }
    if (distanceBar) {
        glm::vec2 at = distanceBar->anchoredPosition;
        distanceBar->anchoredPosition = {level.distancePanelPosX, at.y};
    }
    if (pet) {
        glm::vec3 at = pet->transform().position();
        pet->transform().SetPosition({level.range.x, at.y, 0.0f});
    }
    if (startFlag) startFlag->transform().SetPosition({level.range.x, 0.0f, 0.0f});
    if (finishFlag) finishFlag->transform().SetPosition({level.range.y, 0.0f, 0.0f});
    GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, "Runner", "play_times");
    objectsToDestroy.clear();
    // Must precede PrepareLevel, which compares its rolls and counts with the values set here.
    RecalculateValues();
    PrepareLevel(2 * levelChunkSize);
    // Set last, because MovementController::Start takes it as the sign that the chosen level and
    // the pet's place can be read.
    levelBuilt = true;
}

// Keeps two numbers: `visibleLevel` grows without limit and is what the player sees, while
// `currentLevel` is the index into `levels`. Needs more than LEVELS_OFFSET entries in `levels`,
// since the wrap divides by the difference.
void LevelGenerator::ChooseLevel() {
    visibleLevel = currentLevel = SavedStats::GetStat(LEVEL_STAT, 0);
    int n = int(levels.size());
    // Past the last level, play repeats from index 2, leaving out the first two. With 10 levels,
    // stored number 10 gives (0 % 8) + 2 = 2, 17 gives 9, and 18 gives 2 again.
    if (visibleLevel >= n) currentLevel = ((visibleLevel - n) % (n - LEVELS_OFFSET)) + LEVELS_OFFSET;
    // Counts the repeats begun, rounded up. With 10 levels, number 9 gives 0, numbers 10 to 17
    // give 1 (1/8 up to 8/8), and 18 gives 9/8, so 2.
    float over = float(std::max(visibleLevel + 1 - n, 0)) / float(n - LEVELS_OFFSET);
    int loops = int(std::ceil(over));
    if (MovementController* movement = MovementController::instance())
        movement->SetStartingDistance(GetStartingDistance(loops));
}

// Gives the metres to add to the shown distance so that it keeps growing across repeats. If index
// 2 starts at 200 and the last level ends at 1000, one loop adds 800, and the repeated level
// starts at 1000 instead of 200.
float LevelGenerator::GetStartingDistance(int loops) const {
    return float(loops) * levels.back().range.y - float(loops) * levels.at(LEVELS_OFFSET).range.x;
}

// Interpolates linearly: x applies at difficulty 0 and y at 1, so (0.2, 0.6) at 0.5 gives 0.4. The
// result is not clamped, so a difficulty outside 0 to 1 goes beyond the range.
float LevelGenerator::GetModifiedValue(glm::vec2 range) const {
    return range.x + (range.y - range.x) * GetCurrentLevelInfo().difficulty;
}

void LevelGenerator::RecalculateValues() {
    curGroundObstacleChance = GetModifiedValue(groundObstacleChance);
    curBigGroundObstacleChance = GetModifiedValue(bigGroundObstacleChance);
    curBigRoadObstacleChance = GetModifiedValue(bigRoadObstacleChance);
    curRoadObstacleChance = currentLevel == 0 ? 1.0f : GetModifiedValue(roadObstacleChance);
    curHoopChance = GetModifiedValue(hoopChance);
    // Spacings are whole pieces and the cast drops the fraction: (8, 5) at difficulty 0.5 gives
    // 6.5, so 6.
    curMinSpaceFromSmallPlatform = int(GetModifiedValue(minSpaceFromSmallPlatform));
    curMinSpaceFromBigPlatform = int(GetModifiedValue(minSpaceFromBigPlatform));
    curMinSpaceFromSmallObstacle = int(GetModifiedValue(minSpaceFromSmallObstacle));
    curMinSpaceFromBigObstacle = int(GetModifiedValue(minSpaceFromBigObstacle));
    curPlatformChance = GetModifiedValue(platformChance);
    curBigPlatformChance = GetModifiedValue(bigPlatformChance);
    if (MovementController* movement = MovementController::instance())
        movement->UpdateSpeed(MovementController::SPEED_LERP_TIME);
}

float LevelGenerator::Roll() {
    return roll ? roll() : engine::random::Value();
}

engine::Object* LevelGenerator::Place(const engine::Ref<engine::Object>& original, glm::vec3 at) {
    if (!original) return nullptr;
    engine::Object& made = engine::Instantiate(*original, platformsParent ? &platformsParent->transform() : nullptr);
    // Switched on explicitly, so that a copy of a template kept inactive still shows.
    made.SetActive(true);
    made.transform().SetPosition(at);
    objectsToDestroy.emplace_back(&made);
    return &made;
}

// Each pass lays one piece but advances `i` by two, so `size` is twice the number of pieces:
// BuildLevel's 2 * levelChunkSize lays levelChunkSize of them.
void LevelGenerator::PrepareLevel(int size) {
    const LevelInfo& level = GetCurrentLevelInfo();
    for (int i = 0; i < size; i += 2) {
        // LayPiece reads these flags at the end of the same pass; without the reset, one pit would
        // repeat in the pieces after it.
        spawnBigGroundObstacle = spawnSmallGroundObstacle = false;
        if (CanSpawnAnyObstacle()) {
            // All four kinds roll before any is judged, because CanSpawn compares each roll with
            // the others. A custom `roll` is therefore asked for platform, road, pit and hoop in
            // that order, and then for the size of what was chosen.
            std::vector<ChanceInfo> list;
            list.emplace_back(Roll(), curPlatformChance, minDistanceForSmallPlatform);
            list.emplace_back(Roll(), curRoadObstacleChance, minDistanceForSmallRoadObstacle);
            list.emplace_back(Roll(), curGroundObstacleChance, minDistanceForSmallGroundObstacles);
            list.emplace_back(Roll(), curHoopChance, minDistanceForHoop);
            bool platform = CanSpawn(minDistanceForSmallPlatform, list[0], &list);
            bool road = CanSpawn(minDistanceForSmallRoadObstacle, list[1], &list);
            bool pit = CanSpawn(minDistanceForSmallGroundObstacles, list[2], &list);
            bool hoop = CanSpawn(minDistanceForHoop, list[3], &list);
            if (platform) {
                float r = Roll();
                // The big variant is judged on its own chance and distance alone, hence no list;
                // when it fails, the small one stands here.
                bool big =
                    CanSpawn(minDistanceForBigPlatform, {r, curBigPlatformChance, minDistanceForBigPlatform}, nullptr);
                Place(big ? bigPlatformTemplate : smallPlatformTemplate, {currentGroundX, platformHeight, 0.0f});
                (big ? groundCountFromBigPlatform : groundCountFromSmallPlatform) = 0;
            }
            if (road) {
                float r = Roll();
                bool big = CanSpawn(minDistanceForBigRoadObstacle,
                                    {r, curBigRoadObstacleChance, minDistanceForBigRoadObstacle}, nullptr);
                if (big) {
                    Place(bigRoadObstacleTemplate, {currentGroundX, roadObstacleHeight, curGroundZ - OBJECT_DEPTH});
                    groundCountFromBigObstacle = 0;
                } else {
                    Place(smallRoadObstacleTemplate, {currentGroundX, platformHeight, 0.0f});
                    groundCountFromSmallObstacle = 0;
                }
            }
            // A pit is part of the ground piece itself, so only a flag is set here and LayPiece
            // shapes the piece.
            if (pit) {
                float r = Roll();
                bool big = CanSpawn(minDistanceForBigGroundObstacle,
                                    {r, curBigGroundObstacleChance, minDistanceForBigGroundObstacle}, nullptr);
                (big ? spawnBigGroundObstacle : spawnSmallGroundObstacle) = true;
                (big ? groundCountFromBigObstacle : groundCountFromSmallObstacle) = 0;
            }
            if (hoop) {
                Place(hoopTemplate, {currentGroundX, hoopHeight, curGroundZ - OBJECT_DEPTH});
                groundCountFromSmallObstacle = 0;
            }
        }
        // Bone waves need a difficulty of about zero, where CanSpawnAnyObstacle refuses, so a wave
        // and an obstacle never share a pass.
        if (std::abs(level.difficulty) < 0.001f && currentGroundX < level.range.y - FINISH_CLEAR &&
            CanSpawnBonesWave()) {
            Place(bonesWavePatternTemplate, {currentGroundX, bonesWavePatternHeight, 0.0f});
            groundCountFromBonesPattern = 0;
        }
        LayPiece();
    }
}

void LevelGenerator::LayPiece() {
    engine::Bounds bounds;
    if (groundTemplate) {
        engine::Object& piece =
            engine::Instantiate(*groundTemplate, groundParent ? &groundParent->transform() : nullptr);
        piece.SetActive(true);
        // Counted after the placing, so an object set to 0 in this pass stands at 1 for the next
        // piece. With a minimum space of 5, the next obstacle can come on the fifth piece after
        // it.
        ++groundCountFromSmallObstacle;
        ++groundCountFromBigObstacle;
        ++groundCountFromSmallPlatform;
        ++groundCountFromBigPlatform;
        ++groundCountFromBonesPattern;
        objectsToDestroy.emplace_back(&piece);
        if (Ground* ground = piece.GetComponent<Ground>()) {
            // The pit is prepared before Initialize and before the bounds are read, since the
            // width measured below moves the track on.
            if (spawnBigGroundObstacle)
                ground->PrepareBigObstacle();
            else if (spawnSmallGroundObstacle)
                ground->PrepareSmallObstacle();
            ground->Initialize();
            if (lastGround) ground->SetTrackTimes(lastGround.get());
            lastGround = ground;
            bounds = ground->GetWaterChunkBounds();
        }
        // The piece is positioned by its centre, so half the width is added before placing it and
        // half after. From 94 with a width of 4, the centre is at 96 and the next edge at 98.
        float extent = bounds.size().x * 0.5f;
        currentGroundX += extent;
        piece.transform().SetPosition({currentGroundX, groundHeight, curGroundZ});
        curGroundZ -= PIECE_DEPTH_STEP;
        currentGroundX += extent;
    }
}

bool LevelGenerator::SpacingsAllow() const {
    return groundCountFromSmallObstacle >= curMinSpaceFromSmallObstacle &&
           groundCountFromBigObstacle >= curMinSpaceFromBigObstacle &&
           groundCountFromSmallPlatform >= curMinSpaceFromSmallPlatform &&
           groundCountFromBigPlatform >= curMinSpaceFromBigPlatform;
}

// For a level from 100 to 300, obstacles are possible only where `currentGroundX` is above 105 and
// below 290, and not at all at a difficulty of about zero.
bool LevelGenerator::CanSpawnAnyObstacle() const {
    const LevelInfo& level = GetCurrentLevelInfo();
    return std::abs(level.difficulty) > 0.001f && currentGroundX > level.range.x + START_CLEAR && SpacingsAllow() &&
           float(groundCountFromBonesPattern) >= minSpaceFromRestZone && currentGroundX < level.range.y - FINISH_CLEAR;
}

// Passes when the roll is no higher than the chance and the track has reached `minDistance`, a
// position on the x axis and not a length from the level's start. With a list, the roll must also
// be the lowest among the kinds in play.
bool LevelGenerator::CanSpawn(float minDistance, const ChanceInfo& info, const std::vector<ChanceInfo>* list) const {
    if (info.rolledChance > info.requiredChance || currentGroundX < minDistance) return false;
    if (!list) return true;
    // Kinds with a zero chance or a distance not yet reached do not compete. A rival counts even
    // if its own roll failed: platform 0.3 against chance 0.5 loses to road 0.2 against chance
    // 0.1, and neither stands. Equal rolls do not block each other.
    for (const ChanceInfo& other : *list)
        if (info.rolledChance > other.rolledChance && other.requiredChance != 0.0f &&
            currentGroundX >= other.requiredDistance)
            return false;
    return true;
}

bool LevelGenerator::CanSpawnBonesWave() const {
    return SpacingsAllow() && float(groundCountFromBonesPattern) >= minDistanceBetweenBonesPatterns;
}

// Call once per finished level, as each call moves on by one. `currentLevel` stays, so
// GetCurrentLevelInfo still describes the level just ridden. The reported number matches the
// label: finishing "Level: 1" reports 1.
void LevelGenerator::SaveCurrentLevel() {
    ++visibleLevel;
    SavedStats::SetStat(LEVEL_STAT, visibleLevel);
    if (MiniGameFrame::ReportsLevel(visibleLevel))
        GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, "Runner",
                                             fmt::format("{}_level_completed", visibleLevel));
}

// Takes the number counted from 0, so 3 opens "Level: 4"; negative input becomes 0. The reload is
// what makes the stored number count.
void LevelGenerator::PlaySpecificLevel(int level) {
    SavedStats::SetStat(LEVEL_STAT, std::max(level, 0));
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->ReloadCurrentScene();
}

}  // namespace MiniGames::Runner
