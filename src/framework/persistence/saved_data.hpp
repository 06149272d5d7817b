// The framework's own store of texts by key, kept in "saved_data.json" in the data folder and mirrored key by key
// into the preferences. A save writes a temporary file, checks it and swaps it in, keeping the previous file as the
// backup; saves run on a worker one after another, at most a second after the first change. The store also keeps
// the player's id, session number, play time and first-launch details. Failures are logged and reported to the
// event endpoint (the setting "saved_data.event_host"; empty sends nothing), at most ERROR_LIMIT times per Init.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/json.hpp"

namespace Norvale {

struct SavedDataParserPair {
    std::string k;
    std::string v;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("k", &SavedDataParserPair::k),
                                  engine::io::Field("v", &SavedDataParserPair::v));
    }
};

// The entries of a store, in the order their keys were first added.
using SavedDataPairs = std::vector<std::pair<std::string, std::string>>;

struct SavedDataParserPairs {
    std::vector<SavedDataParserPair> pairs;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("pairs", &SavedDataParserPairs::pairs)); }
    SavedDataPairs ToDictionary() const;
};

class SavedData {
public:
    static constexpr const char* SAVED_DATA_FILE = "saved_data.json";
    static constexpr const char* SAVED_DATA_FILE_TEMP = "saved_data_temp.json";
    static constexpr const char* SAVED_DATA_FILE_BACKUP = "saved_data_backup.json";
    static constexpr int ERROR_LIMIT = 5;
    // Every ordinary file is padded with spaces to this many characters.
    static constexpr std::size_t FILE_LENGTH = 100000;
    // Preference keys that only the preferences hold.
    static constexpr const char* DATA_PATH_KEY = "android_persistentDataPath";
    static constexpr const char* HAS_BACKUP_KEY = "PlayerPref_has_backup";

    static inline std::string player_id;
    static inline bool first_run = false;
    static inline int session_num = 1;
    static inline double total_play_time = 0;
    static inline double first_launch_timestamp = 0;
    static inline int first_launch_version_code = 0;
    static inline int last_launch_version_code = 0;
    static inline bool initialized = false;
    static inline double autosave_timeout = 1.0;
    static inline bool autosave_enabled = true;
    static inline bool has_modifications = false;
    static inline double time_since_first_modification = 0;

    // Loads the store, or makes it on the first run; waits for saves still queued from before.
    static void Init();
    static bool IsInitialized() { return initialized; }

    static std::string GetString(std::string_view key, std::string_view default_val = {});
    static int GetInt(std::string_view key, int default_val = 0);
    static double GetDouble(std::string_view key, double default_val = 0);
    static void SetString(std::string_view key, std::string_view val);
    static void SetInt(std::string_view key, int val);
    static void SetDouble(std::string_view key, double val);
    // A JSON text as a value: its quotes are stored escaped, and GetJSON gives them back plain.
    static void SetJSON(std::string_view key, std::string_view val);
    static std::string GetJSON(std::string_view key, std::string_view default_val = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);

    // Queues a write of the store (or of `_pairs`, whose bookkeeping values are taken first); false when the
    // bookkeeping of `_pairs` does not read.
    static bool Save(const std::optional<SavedDataPairs>& _pairs = std::nullopt);
    // The per-frame tick: play time, and the autosave a second after the first change.
    static void Update();
    // Deletes the three files and every preference, and empties the store, once queued saves have finished.
    static void Clear();
    // Writes the store into a sub-folder of the data folder through the save queue.
    static void Export(std::string_view _sub_folder);
    static void SetAutosaveTimeout(double _seconds);
    static void SetAutosaveState(bool _enabled);
    // Blocks until every queued save has finished.
    static void WaitForPendingSaves();
    // The last save when the application quits: queued, then waited for.
    static void OnApplicationQuit();
    // Saves queued or running.
    static std::size_t PendingSaves();

    // The entries, in order; empty before Init.
    static SavedDataPairs Pairs();
    // The file's text for these entries, padded to FILE_LENGTH characters.
    static std::string BuildFileText(const SavedDataPairs& _pairs);
    // Error reports sent since Init.
    static int ErrorCount();
};

}  // namespace Norvale
