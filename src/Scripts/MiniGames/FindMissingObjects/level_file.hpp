// The stolen-items game's level file: the levels, each a list of stages, each stage the items on the table and the
// items lying in the bread box, every item a sprite number and a target flag. Read from the data folder and checked
// as a whole on load, each fault naming the file and the field.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace MiniGames::FindMissingObjects {

enum class InitialPosEnum { Count1 = 1, Count2 = 2, Count3 = 3, Count4 = 4, Count5 = 5 };
enum class DroppedPosEnum { Count5 = 5, Count6 = 6, Count7 = 7, Count8 = 8 };

struct Item {
    int spIndx = 0;
    bool target = false;
    static auto JsonFields();
};

struct SavedStage {
    int enum1 = 0;
    int enum2 = 0;
    std::vector<Item> initial;
    std::vector<Item> dropped;
    static auto JsonFields();
};

struct SavedLevel {
    std::vector<SavedStage> stages;
    static auto JsonFields();
};

struct LevelFileLimits {
    // The sprites that "spIndx" numbers, and the hint slots that show a stage's stolen items.
    int spriteCount = 0;
    int hintSlots = 0;
    int minLevels = 4;
};

class LevelFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SavedLevels {
    static constexpr const char* SAVE_FILE_NAME = "find_missing_objects_level_data";

    std::vector<SavedLevel> levels;
    static auto JsonFields();

    // Throws `LevelFileError` with the file and the field: an unreadable file, too few levels, a stage without table
    // or box items for its counts, a sprite number outside the sprites, a stage with no target or with more than the
    // hint slots, or box targets that do not match the table targets one to one by sprite.
    static SavedLevels Load(const std::filesystem::path& file, const LevelFileLimits& limits);
    static void Check(const SavedLevels& levels, const std::filesystem::path& file, const LevelFileLimits& limits);
    // The packaged file's place.
    static std::filesystem::path PackagedPath();
};

}  // namespace MiniGames::FindMissingObjects
