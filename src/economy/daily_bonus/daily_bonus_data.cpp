/*
 * Loads the bonus amounts from JSON and throws on an empty list or a negative amount, so a
 * returned list has at least one entry and none below zero.
 */
#include "economy/daily_bonus/daily_bonus_data.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <stdexcept>

auto DailyBonusData::JsonFields() {
    return engine::io::Fields(engine::io::Field("cardCoins", &DailyBonusData::cardCoins));
}

DailyBonusData DailyBonusData::Load(const std::filesystem::path& file) {
    DailyBonusData data;
    engine::io::ReadJsonFile(file, data);
    if (data.cardCoins.empty()) throw std::runtime_error(fmt::format("{}: cardCoins has no cards", file.string()));
    for (std::size_t i = 0; i < data.cardCoins.size(); ++i)
        if (data.cardCoins[i] < 0)
            throw std::runtime_error(fmt::format("{}: cardCoins[{}] is negative", file.string(), i));
    return data;
}

const DailyBonusData& DailyBonusData::Packaged() {
    // Built on the first call; if Load throws, the static stays unbuilt and the next call reads
    // the file again.
    static const DailyBonusData data = Load(engine::io::AssetsFolder() / "data" / "daily_bonus.json");
    return data;
}
