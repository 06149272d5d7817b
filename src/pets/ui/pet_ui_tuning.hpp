// The numbers of the pets' canvases that a designer tunes: how much a rewarded ad cuts off the hatch and sleep
// timers, and per room which neighbouring bed slots move their sleepers' timers apart, and by how much.
#pragma once

#include "pets/ui/pet_sleep_ui_pos_controller.hpp"
#include "shell/game/scenes.hpp"

#include <filesystem>
#include <vector>

struct SleepTimerRow {
    int bedIndex1 = 0;
    int bedIndex2 = 0;
    // Offsets [x, y] in the pet's own units.
    std::vector<float> posAdjustment1;
    std::vector<float> posAdjustment2;

    static auto JsonFields();
};

struct PetUiTuning {
    // Seconds one ad takes off an egg's or a sleeper's timer.
    float hatchSkipSeconds = 0;
    float sleepSkipSeconds = 0;
    std::vector<SleepTimerRow> CatsRoom;
    std::vector<SleepTimerRow> HorsesRoom;
    std::vector<SleepTimerRow> BearsRoom;

    static auto JsonFields();
    // The room's rows as the sleep-timer controller takes them.
    std::vector<Pet::PosAdjustmentCorrelation> RowsOf(RoomsEnum _room) const;
    // Reads and checks a file; a fault names the file and the field.
    static PetUiTuning Load(const std::filesystem::path& _file);
    static const PetUiTuning& Packaged();
};
