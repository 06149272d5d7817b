// When the game's own records are written and read: the stats at start, everything in one fixed order on every
// scene change, on the start screen's pause and resume, when the system pauses or quits the game and every 1000 s,
// and the time spent away applied when the game comes back. Lives for the whole run.
#pragma once

#include "economy/player.hpp"
#include "engine/core/time.hpp"
#include "framework/core/mono_singleton.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/saved_stats.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class DataHandler : public MonoSingleton<DataHandler> {
public:
    static constexpr float SAVING_FREQUENCY = 1000.0f;
    static constexpr const char* PLAYER_KEY = "player_data";
    static constexpr const char* PET_KEY_SUFFIX = "_Data";
    // The developer key that saves at once.
    static constexpr const char* SAVE_KEY = "s";

    bool pausedBefore = false;
    engine::WallClock::TimePoint pauseTime{};
    float timeSinceSave = 0;
    SavedStats savedStats;

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool _paused) override;
    void OnApplicationQuit() override;

    // Saves every record; when some could not be written, the player is told once a run, and later saves try again.
    static void SaveAllData();
    // Puts pets that are due to sleep into bed and saves every room pet's record.
    static void SaveAllPetsData();
    // Saves the scene's shelf items.
    static void SaveShelfData();
    // Set where the game is assembled: shows the player that progress cannot be saved.
    static inline std::function<void()> showSavingFailed;
    static inline bool savingFailedShown = false;
    static Player LoadPlayerData();
    // A room pet's saved record, by its breed's name; the record's type belongs to the pets.
    template <class PetRecord>
    static std::optional<PetRecord> LoadCatData(std::string_view _breedName) {
        return DataManager::LoadData<PetRecord>(PetKey(_breedName));
    }
    template <class PetRecord>
    static std::optional<PetRecord> LoadHorseData(std::string_view _breedName) {
        return DataManager::LoadData<PetRecord>(PetKey(_breedName));
    }
    template <class PetRecord>
    static std::optional<PetRecord> LoadBearData(std::string_view _breedName) {
        return DataManager::LoadData<PetRecord>(PetKey(_breedName));
    }
    // A shelf item's saved record, by the item's name; the record's type belongs to the rooms.
    template <class ShelfRecord>
    static std::optional<ShelfRecord> LoadShelfData(std::string_view _itemName) {
        return DataManager::LoadData<ShelfRecord>(FormShelfItemPrefix() + std::string(_itemName));
    }
    static std::string FormShelfItemPrefix();
    // The record key of a breed's pet.
    static std::string PetKey(std::string_view _breedName) { return std::string(_breedName) + PET_KEY_SUFFIX; }

private:
    static void SavePlayer();
    static void SaveGiftBoxes();
};
