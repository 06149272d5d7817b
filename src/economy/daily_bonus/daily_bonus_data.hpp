// The daily bonus's tuning: one entry per card, in claiming order, with the coins the card pays.
#pragma once

#include <filesystem>
#include <vector>

struct DailyBonusData {
    std::vector<int> cardCoins;

    static auto JsonFields();
    // Reads and checks a file; a missing card list or a negative amount names the file and the field.
    static DailyBonusData Load(const std::filesystem::path& file);
    static const DailyBonusData& Packaged();
};
