// The raccoon's kitchen game's designer tuning: the hearts, the conveyor, the pace of the flow, the camera's sizes and
// moves, the raccoon's and the chef's timings and the difficulty of each level definition, read from the game's JSON
// file and checked on load.
#pragma once

#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace MiniGames::FindMissingObjects {

struct ConveyorTuning {
    // The drop point above the belt, and its height on the narrowest screen.
    float dropPosX = 0;
    float dropPosY = 0;
    float dropPosYMaxZoomOut = 0;
    // Seconds for bringing in a stage's items.
    float dropSetupDuration = 0;
    float conveyorSpeed = 0;
    // Where items leave the belt for the juicer.
    float conveyorEdgePosX = 0;
    // Degrees a second.
    float conveyorGearRotateSpeed = 0;
    static auto JsonFields();
};

struct FlowTuning {
    int hearts = 0;
    float itemFlyUpDuration = 0;
    float afterWinDelay = 0;
    float afterLoseDelay = 0;
    float camDelayAfterThrows = 0;
    static auto JsonFields();
};

struct CameraTuning {
    float camMoveDuration = 0;
    float enterBoxCamSize = 0;
    float exitBoxCamSize = 0;
    float insideBoxCamSize = 0;
    float delayBeforeExitingBox = 0;
    float breadBoxOpenSpeed = 0;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    float glassMoveDuration = 0;
    float droppedItemFadeDuration = 0;
    static auto JsonFields();
};

struct RacoonTuning {
    float baseClawExtendDuration = 0;
    float baseAimDuration = 0;
    float clawTargetYOffset = 0;
    float moveSpeedInBox = 0;
    static auto JsonFields();
};

struct TimingRecord {
    std::string difficulty;
    float timeBeforeSteal = 0;
    float bonusAimDuration = 0;
    float bonusExtendDuration = 0;
    static auto JsonFields();
};

struct DifficultyTuning {
    // One name per level definition: "Easy", "Medium" or "Hard".
    std::vector<std::string> levels;
    TimingRecord tutorial;
    std::vector<TimingRecord> timings;
    static auto JsonFields();
};

struct FindMissingTuning {
    static constexpr const char* FILE_NAME = "findmissingobjects/find_missing_objects_tuning.json";
    ConveyorTuning conveyor;
    FlowTuning flow;
    CameraTuning camera;
    RacoonTuning racoon;
    float chefMoveSpeedInBox = 0;
    DifficultyTuning difficulty;
    static auto JsonFields();

    // Throws naming the file and the field when something is missing or out of range.
    static FindMissingTuning Load(const std::filesystem::path& file);
    static const FindMissingTuning& Packaged();

    // The difficulty list and timings as the controller keeps them.
    std::vector<Difficulty> LevelDifficulties() const;
    DifficultyParams TutorialTiming() const;
    std::vector<DifficultyParams> Timings() const;
};

}  // namespace MiniGames::FindMissingObjects
