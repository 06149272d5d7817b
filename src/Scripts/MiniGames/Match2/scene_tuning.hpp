// The tile-match scene's designer values: the end-of-level pauses, the camera's margins and shake, the grid, the hint
// timings and the pet's feeding; read from the game's data and checked on load (file and field in every fault).
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <filesystem>

namespace MiniGames::Match2 {

constexpr const char* SCENE_TUNING_FILE = "match2/scene.json";

struct SceneTuning {
    float onFinishDelay = 1.0f;
    float destroySequenceDuration = 1.5f;
    float widthOffsetPercent = 8.0f;
    float heightOffsetPercent = 12.0f;
    float cameraShakeMagnitude = 0.02f;
    float shakeMultByTileCount = 0.006f;
    float shakeIntensity = 0.02f;
    glm::vec2 shakeMagnitudeRange{0.02f, 0.12f};
    // The width kept beside the board for the pet (left) and the turns (right), in parts of the view's height.
    float petRoom = 0.42f;
    float turnsRoom = 0.22f;
    // World units from one cell to the next.
    float distanceBetweenTiles = 1.0f;
    float timeForHint = 4.0f;
    float timeForFirstHint = 1.5f;
    float timeForDefaultHint = 7.0f;
    float defaultHintDuration = 3.0f;
    glm::vec2 handOffset{0.25f, -0.35f};
    std::uint32_t grayOutColor = 0x9a9aa8;
    float timeForBubble = 9.0f;
    float foodAnimDuration = 0.7f;
    float foodTargetScale = 0.55f;
    glm::vec2 foodRotationRange{-30.0f, 30.0f};
    glm::vec2 foodOffsetRange{-18.0f, 18.0f};
    // The highest point a food piece's arc reaches above its straight path, in canvas units.
    float foodArcHeight = 160.0f;
};

SceneTuning LoadSceneTuning(const std::filesystem::path& file);
const SceneTuning& PackagedSceneTuning();

}  // namespace MiniGames::Match2
