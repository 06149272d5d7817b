// Small persistent settings by key: whole numbers, decimals and texts. They live in memory and reach the disk, as
// one JSON file in the data folder written atomically, when Save is called.
#pragma once

#include <string>
#include <string_view>

namespace engine::io {

struct Preferences {
    // A key that holds another kind of value answers the default.
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the file if anything changed; false (and logged) when it cannot be written.
    static bool Save();
    // Forgets what is in memory and reads the file of the current data folder again (after the folder changed).
    static void Reload();
};

// The file's name inside the data folder.
inline constexpr std::string_view kPreferencesFile = "preferences.json";

}  // namespace engine::io
