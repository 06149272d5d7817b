/*
 * Loads the price list from JSON and looks entries up by breed or room. Load reads the whole file
 * into a SettingsFile, runs Check on both lists and only then moves each entry into its own
 * shared_ptr, so a caller gets either a fully checked GameSettings or an exception. Packaged does
 * this for the file in the assets folder and returns the same object on later calls.
 */
#include "shell/game/game_settings.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace {
constexpr const char* kFileName = "game_settings.json";

struct SettingsFile {
    std::vector<PurchasableInfoSO> pets;
    std::vector<PurchasableInfoSO> rooms;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("pets", &SettingsFile::pets), Field("rooms", &SettingsFile::rooms));
    }
};

// Throws at the first bad entry, with its zero-based index: a nameless third pet gives "pets[2]
// has no name". Duplicate breeds or rooms pass, and Find then returns the earlier one.
void Check(const std::vector<PurchasableInfoSO>& entries, const char* list, const std::filesystem::path& file) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const PurchasableInfoSO& entry = entries[i];
        if (!entry.GetName()) throw std::runtime_error(fmt::format("{}: {}[{}] has no name", file.string(), list, i));
        // The breed goes to its name and back, so a value whose name leads to no breed is refused.
        if (!Pet::BreedByName(Pet::BreedName(entry.breed)))
            throw std::runtime_error(fmt::format("{}: {}[{}].breed is not a breed", file.string(), list, i));
        // RoomName gives an empty name for a value outside the three rooms, such as 3.
        if (RoomName(entry.room).empty())
            throw std::runtime_error(fmt::format("{}: {}[{}].room is not a room", file.string(), list, i));
        for (int price : entry.prices)
            if (price < 0)
                throw std::runtime_error(fmt::format("{}: {}[{}].prices is negative", file.string(), list, i));
        for (int seconds : entry.unlockTimes)
            if (seconds < 0)
                throw std::runtime_error(fmt::format("{}: {}[{}].unlockTimes is negative", file.string(), list, i));
        if (entry.petsNeededToUnlockRoom < 0)
            throw std::runtime_error(
                fmt::format("{}: {}[{}].petsNeededToUnlockRoom is negative", file.string(), list, i));
    }
}
}  // namespace

const PurchasableInfoSO* GameSettings::Find(Pet::Breed breed) const {
    for (const auto& entry : pets)
        if (entry->breed == breed) return entry.get();
    return nullptr;
}

const PurchasableInfoSO* GameSettings::Find(RoomsEnum room) const {
    for (const auto& entry : rooms)
        if (entry->room == room) return entry.get();
    return nullptr;
}

GameSettings GameSettings::Load(const std::filesystem::path& file) {
    SettingsFile read;
    engine::io::ReadJsonFile(file, read);
    Check(read.pets, "pets", file);
    Check(read.rooms, "rooms", file);
    GameSettings settings;
    for (auto& entry : read.pets)
        settings.pets.push_back(std::make_shared<PurchasableInfoSO>(std::move(entry)));
    for (auto& entry : read.rooms)
        settings.rooms.push_back(std::make_shared<PurchasableInfoSO>(std::move(entry)));
    return settings;
}

const GameSettings& GameSettings::Packaged() {
    // Initialised on the first call. If Load throws, the static stays uninitialised and the next
    // call tries again.
    static const GameSettings settings = Load(engine::io::AssetsFolder() / "data" / kFileName);
    return settings;
}
