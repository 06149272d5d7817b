/*
 * Reads the level JSON into plain structs and refuses the whole set at the first broken rule, so a
 * level is built only from data whose counts and sprite numbers are in range. Load parses, turns a
 * read failure into a LevelFileError and hands the result to Check, which walks levels and stages
 * in file order. Check can also be called directly on levels that did not come from a file; the
 * path then only supplies the name in the message.
 */
#include "Scripts/MiniGames/FindMissingObjects/level_file.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace MiniGames::FindMissingObjects {
namespace io = engine::io;

auto Item::JsonFields() {
    return io::Fields(io::Field("spIndx", &Item::spIndx), io::Field("target", &Item::target));
}

// The two counts are read as plain integers, not as enum values, so an out-of-range number
// survives reading and CheckStage can report it.
auto SavedStage::JsonFields() {
    return io::Fields(io::Field("enum1", &SavedStage::enum1), io::Field("enum2", &SavedStage::enum2),
                      io::Field("initial", &SavedStage::initial), io::Field("dropped", &SavedStage::dropped));
}

auto SavedLevel::JsonFields() {
    return io::Fields(io::Field("stages", &SavedLevel::stages));
}

auto SavedLevels::JsonFields() {
    return io::Fields(io::Field("levels", &SavedLevels::levels));
}

namespace {
constexpr int kMinTable = int(InitialPosEnum::Count1);
constexpr int kMaxTable = int(InitialPosEnum::Count5);
constexpr int kMinBox = int(DroppedPosEnum::Count5);
constexpr int kMaxBox = int(DroppedPosEnum::Count8);

void Require(bool good, const std::filesystem::path& file, const std::string& what) {
    if (!good) throw LevelFileError(fmt::format("{}: {}", file.filename().string(), what));
}

// The targets among the first `count` entries, counted by sprite.
std::map<int, int> TargetsBySprite(const std::vector<Item>& items, int count) {
    // Only sprites with at least one target get a key, so two maps are equal exactly when both
    // lists hold the same target sprites the same number of times. Targets 4, 4 and 7 give {4: 2,
    // 7: 1}.
    std::map<int, int> made;
    for (int i = 0; i < count; ++i)
        if (items[std::size_t(i)].target) ++made[items[std::size_t(i)].spIndx];
    return made;
}

void CheckItems(const std::vector<Item>& items, int count, const std::string& where, const std::filesystem::path& file,
                const LevelFileLimits& limits) {
    // Entries past the count are allowed and not looked at; too few would let the loops here and
    // in TargetsBySprite read past the end.
    Require(int(items.size()) >= count, file,
            fmt::format("{} has {} entries, fewer than {}", where, items.size(), count));
    for (int i = 0; i < count; ++i) {
        int sprite = items[std::size_t(i)].spIndx;
        Require(sprite >= 0 && sprite < limits.spriteCount, file,
                fmt::format("{}[{}].spIndx {} is not a sprite (0 to {})", where, i, sprite, limits.spriteCount - 1));
    }
}

void CheckStage(const SavedStage& stage, const std::string& where, const std::filesystem::path& file,
                const LevelFileLimits& limits) {
    // The counts are checked first because everything below uses them as loop bounds.
    Require(stage.enum1 >= kMinTable && stage.enum1 <= kMaxTable, file,
            fmt::format("{}.enum1 must be {} to {}", where, kMinTable, kMaxTable));
    Require(stage.enum2 >= kMinBox && stage.enum2 <= kMaxBox, file,
            fmt::format("{}.enum2 must be {} to {}", where, kMinBox, kMaxBox));
    CheckItems(stage.initial, stage.enum1, where + ".initial", file, limits);
    CheckItems(stage.dropped, stage.enum2, where + ".dropped", file, limits);
    std::map<int, int> table = TargetsBySprite(stage.initial, stage.enum1);
    int targets = 0;
    for (const auto& [sprite, count] : table)
        targets += count;
    Require(targets > 0, file, where + ".initial has no target");
    Require(targets <= limits.hintSlots, file,
            fmt::format("{} has {} targets, more than the {} hint slots", where, targets, limits.hintSlots));
    Require(TargetsBySprite(stage.dropped, stage.enum2) == table, file,
            where + ".dropped targets must match the table targets one to one by spIndx");
    // The table has at most five items, so this fails only when all five are targets and the box
    // holds five too; a box of six passes.
    Require(targets < stage.enum2, file, where + ".dropped needs at least one item that is not a target");
}
}  // namespace

void SavedLevels::Check(const SavedLevels& data, const std::filesystem::path& file, const LevelFileLimits& limits) {
    Require(int(data.levels.size()) >= limits.minLevels, file,
            fmt::format("levels needs at least {} entries to replay past its end", limits.minLevels));
    for (std::size_t l = 0; l < data.levels.size(); ++l) {
        const SavedLevel& level = data.levels[l];
        Require(!level.stages.empty(), file, fmt::format("levels[{}].stages is empty", l));
        for (std::size_t s = 0; s < level.stages.size(); ++s)
            CheckStage(level.stages[s], fmt::format("levels[{}].stages[{}]", l, s), file, limits);
    }
}

SavedLevels SavedLevels::Load(const std::filesystem::path& file, const LevelFileLimits& limits) {
    SavedLevels data;
    try {
        io::ReadJsonFile(file, data);
    } catch (const LevelFileError&) {
        // A LevelFileError is also a std::exception, so this handler has to stand first to let it
        // through unchanged.
        throw;
    } catch (const std::exception& fault) {
        throw LevelFileError(fault.what());
    }
    Check(data, file, limits);
    return data;
}

std::filesystem::path SavedLevels::PackagedPath() {
    return io::AssetsFolder() / "data" / "findmissingobjects" / "find_missing_objects_level_data.json";
}

}  // namespace MiniGames::FindMissingObjects
