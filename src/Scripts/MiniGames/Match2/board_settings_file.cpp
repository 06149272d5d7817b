/*
 * Reads the board's JSON into a plain record, checks it field by field and converts it into
 * BoardSettings. The first bad value throws, so a caller gets either fully checked settings or
 * none. PackagedBoardSettings runs this load for the packaged file and keeps the result.
 */
#include "Scripts/MiniGames/Match2/board_settings_file.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace MiniGames::Match2 {

namespace {
// Holds the values as the file spells them, so that a wrong number of delays or an unknown name
// can be reported by field before conversion.
struct SettingsFile {
    std::vector<float> delayRangeAfterDestroy;
    float inputBlockDuration = 0;
    float animationDuration = 0;
    int spreadIncrease = 0;
    std::vector<std::string> availablePowerups;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("delayRangeAfterDestroy", &SettingsFile::delayRangeAfterDestroy),
                                  Field("inputBlockDuration", &SettingsFile::inputBlockDuration),
                                  Field("animationDuration", &SettingsFile::animationDuration),
                                  Field("spreadIncrease", &SettingsFile::spreadIncrease),
                                  Field("availablePowerups", &SettingsFile::availablePowerups));
    }
};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& field, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), field, what));
}
}  // namespace

BoardSettings LoadBoardSettings(const std::filesystem::path& file) {
    SettingsFile read;
    engine::io::ReadJsonFile(file, read);
    const std::vector<float>& delay = read.delayRangeAfterDestroy;
    // The size is tested first, so the indexes after it are valid. 0.3 and 0.6 pass, two equal
    // values pass, 0.6 and 0.3 fail.
    if (delay.size() != 2 || delay[0] < 0 || delay[1] < delay[0])
        Fail(file, "delayRangeAfterDestroy", "must be [shortest, longest] seconds");
    if (read.animationDuration <= 0) Fail(file, "animationDuration", "must be above 0");
    // The refill reads the turn's cleared columns one animation after the delay: no tap may come before it.
    if (read.inputBlockDuration < read.animationDuration)
        Fail(file, "inputBlockDuration", "must be at least animationDuration");
    if (read.spreadIncrease < 0) Fail(file, "spreadIncrease", "must not be below 0");
    BoardSettings settings;
    settings.delayRangeAfterDestroy = {delay[0], delay[1]};
    settings.inputBlockDuration = read.inputBlockDuration;
    settings.animationDuration = read.animationDuration;
    settings.spreadIncrease = read.spreadIncrease;
    // BoardSettings starts with all three kinds listed; without this, the first name read would be
    // refused as a duplicate.
    settings.availablePowerups.clear();
    for (std::size_t i = 0; i < read.availablePowerups.size(); ++i) {
        const std::string& name = read.availablePowerups[i];
        std::string field = fmt::format("availablePowerups[{}]", i);
        // None stands for "no match yet". It is not among the kinds compared, so no name in the
        // file can select it.
        PowerupType kind = PowerupType::None;
        for (PowerupType each : {PowerupType::Bomb, PowerupType::VerticalLine, PowerupType::HorizontalLine})
            if (PowerupTypeName(each) == name) kind = each;
        if (kind == PowerupType::None) Fail(file, field, fmt::format("unknown power-up \"{}\"", name));
        if (std::find(settings.availablePowerups.begin(), settings.availablePowerups.end(), kind) !=
            settings.availablePowerups.end())
            Fail(file, field, fmt::format("\"{}\" is listed twice", name));
        settings.availablePowerups.push_back(kind);
    }
    if (settings.availablePowerups.empty()) Fail(file, "availablePowerups", "no power-up is listed");
    return settings;
}

// The static is filled on the first call. If that load throws, it stays unset and the next call
// loads again. The reference stays valid until the program's statics are destroyed.
const BoardSettings& PackagedBoardSettings() {
    static const BoardSettings settings = LoadBoardSettings(engine::io::AssetsFolder() / "data" / BOARD_SETTINGS_FILE);
    return settings;
}

}  // namespace MiniGames::Match2
