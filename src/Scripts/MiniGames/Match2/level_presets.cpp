// Reading the authored levels: the file's records, named by text, become the presets; every fault found is listed
// with its field, and the load fails when there is any.
#include "Scripts/MiniGames/Match2/level_presets.hpp"

#include "Scripts/MiniGames/Match2/level_presets_check.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

namespace MiniGames::Match2 {

namespace {
// One layout as written in the file. Presets refer to it by its name, so a shape is authored once
// and can be used in several places.
struct LayoutEntry {
    std::string name;
    std::vector<std::string> rows;
    // JsonFields ties each key of the file to the member it fills; a key renamed here must be
    // renamed in the file as well. The other records below work the same way.
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("name", &LayoutEntry::name), Field("rows", &LayoutEntry::rows));
    }
};

// One step of the authored level sequence, still as text; Convert turns both names into enum
// values and keeps the order of the list.
struct ParamsEntry {
    std::string difficulty;
    std::string type;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("difficulty", &ParamsEntry::difficulty), Field("type", &ParamsEntry::type));
    }
};

// A layout named for use in a preset, with turns, tile count and goals of its own. Convert copies
// these values whatever overrideParams says, so the flag has to be looked at where they are used.
struct ChoiceEntry {
    std::string layout;
    bool overrideParams = false;
    int turns = 0;
    int differentTileCount = 0;
    // Each inner list is one complete goal set, and its numbers are the tiles wanted per goal:
    // [[10, 8], [12]] offers either two goals or a single one.
    std::vector<std::vector<int>> goalVariations;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(
            Field("layout", &ChoiceEntry::layout), Field("overrideParams", &ChoiceEntry::overrideParams),
            Field("turns", &ChoiceEntry::turns), Field("differentTileCount", &ChoiceEntry::differentTileCount),
            Field("goalVariations", &ChoiceEntry::goalVariations));
    }
};

// The layouts offered for one level type within a difficulty, with the number of different tiles
// they share.
struct TypeEntry {
    std::string type;
    int differentTileCount = 0;
    std::vector<ChoiceEntry> levelLayouts;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("type", &TypeEntry::type),
                                  Field("differentTileCount", &TypeEntry::differentTileCount),
                                  Field("levelLayouts", &TypeEntry::levelLayouts));
    }
};

// What a preset holds for one difficulty: turns, goal sets and tile pool, then the layouts split
// by level type.
struct DifficultyEntry {
    std::string difficulty;
    int turns = 0;
    std::vector<std::vector<int>> goalVariations;
    std::vector<std::string> tilePool;
    std::vector<TypeEntry> layoutVariations;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(
            Field("difficulty", &DifficultyEntry::difficulty), Field("turns", &DifficultyEntry::turns),
            Field("goalVariations", &DifficultyEntry::goalVariations), Field("tilePool", &DifficultyEntry::tilePool),
            Field("layoutVariations", &DifficultyEntry::layoutVariations));
    }
};

// A preset takes effect from the level applyFromLevel on.
struct PresetEntry {
    int applyFromLevel = 0;
    std::vector<DifficultyEntry> difficultyVariations;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("applyFromLevel", &PresetEntry::applyFromLevel),
                                  Field("difficultyVariations", &PresetEntry::difficultyVariations));
    }
};

// The root of the file. Layouts stand apart from the presets, which reach them by name.
struct LevelsFile {
    std::vector<LayoutEntry> layouts;
    std::vector<ParamsEntry> levelParams;
    std::vector<PresetEntry> presets;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("layouts", &LevelsFile::layouts),
                                  Field("levelParams", &LevelsFile::levelParams),
                                  Field("presets", &LevelsFile::presets));
    }
};

// Wraps each inner list as one goal set in the same order; an empty list gives no sets.
std::vector<GoalVariation> Goals(const std::vector<std::vector<int>>& sets) {
    std::vector<GoalVariation> goals;
    for (const std::vector<int>& set : sets)
        goals.push_back({set});
    return goals;
}

// Names to values, each unknown name noted against its field.
class Reader {
public:
    // Only a reference to the problem list is kept, so the list must outlive the reader.
    explicit Reader(Problems& problems) : problems_(problems) {}

    // Compares the text with the name of each enum value from 0 up to the count, so the values
    // must run without gaps. The match is exact: "easy" is not "Easy". An unknown name is noted
    // and Easy returned so that reading can go on; the value never reaches the game, since Load
    // throws once a problem is listed.
    Difficulty ReadDifficulty(const std::string& name, const std::string& field) {
        for (int i = 0; i < DIFFICULTY_COUNT; ++i)
            if (DifficultyName(Difficulty(i)) == name) return Difficulty(i);
        problems_.Add(field, fmt::format("unknown difficulty \"{}\" (Easy, Medium or Hard)", name));
        return Difficulty::Easy;
    }
    // Works like ReadDifficulty, with TypeNormal as the value to go on with.
    LevelType ReadType(const std::string& name, const std::string& field) {
        for (int i = 0; i < LEVEL_TYPE_COUNT; ++i)
            if (LevelTypeName(LevelType(i)) == name) return LevelType(i);
        problems_.Add(field, fmt::format("unknown type \"{}\" (TypeNormal or TypeSpreadBlock)", name));
        return LevelType::TypeNormal;
    }

private:
    Problems& problems_;
};

// Rebuilds the file's tree as presets, level by level and in the same order. It does not stop at a
// fault, so one load reports all the wrong names together. The layouts are converted first because
// the presets look them up.
LevelPresets Convert(const LevelsFile& read, Problems& problems) {
    Reader reader(problems);
    LevelPresets presets;
    std::map<std::string, std::size_t> layoutIndex;
    for (std::size_t i = 0; i < read.layouts.size(); ++i) {
        presets.layouts.push_back({read.layouts[i].name, read.layouts[i].rows});
        // The first layout of a name keeps its place in the index. For A, B, A the third is still
        // added to the list, so that positions match the file, and is reported as layouts[2].name.
        if (!layoutIndex.emplace(read.layouts[i].name, i).second)
            problems.Add(fmt::format("layouts[{}].name", i),
                         fmt::format("\"{}\" names two layouts", read.layouts[i].name));
    }
    for (std::size_t i = 0; i < read.levelParams.size(); ++i) {
        std::string field = fmt::format("levelParams[{}]", i);
        presets.levelParams.push_back({reader.ReadDifficulty(read.levelParams[i].difficulty, field + ".difficulty"),
                                       reader.ReadType(read.levelParams[i].type, field + ".type")});
    }
    for (std::size_t p = 0; p < read.presets.size(); ++p) {
        // The references taken in these nested loops stay valid because a vector grows again only
        // when its own loop moves to the next entry.
        DifficultyPreset& preset = presets.difficultyPresets.emplace_back();
        preset.applyFromLevel = read.presets[p].applyFromLevel;
        for (std::size_t d = 0; d < read.presets[p].difficultyVariations.size(); ++d) {
            const DifficultyEntry& entry = read.presets[p].difficultyVariations[d];
            std::string field = fmt::format("presets[{}].difficultyVariations[{}]", p, d);
            VariationsByDifficulty& variation = preset.difficultyVariations.emplace_back();
            variation.difficulty = reader.ReadDifficulty(entry.difficulty, field + ".difficulty");
            variation.turns = entry.turns;
            variation.goalVariations = Goals(entry.goalVariations);
            variation.tilePool = entry.tilePool;
            for (std::size_t t = 0; t < entry.layoutVariations.size(); ++t) {
                const TypeEntry& typeEntry = entry.layoutVariations[t];
                // Paths grow with the depth, so a fault reads like
                // presets[1].difficultyVariations[0].layoutVariations[2].type and can be found in
                // the file directly.
                std::string typeField = fmt::format("{}.layoutVariations[{}]", field, t);
                LayoutVariations& layouts = variation.layoutVariations.emplace_back();
                layouts.type = reader.ReadType(typeEntry.type, typeField + ".type");
                layouts.differentTileCount = typeEntry.differentTileCount;
                for (std::size_t l = 0; l < typeEntry.levelLayouts.size(); ++l) {
                    const ChoiceEntry& choice = typeEntry.levelLayouts[l];
                    LayoutChoice& chosen = layouts.levelLayouts.emplace_back();
                    chosen.overrideParams = choice.overrideParams;
                    chosen.turns = choice.turns;
                    chosen.differentTileCount = choice.differentTileCount;
                    chosen.goalVariations = Goals(choice.goalVariations);
                    auto found = layoutIndex.find(choice.layout);
                    // A choice whose layout is not found keeps a default levelLayout, and the
                    // problem noted here makes the load fail.
                    if (found == layoutIndex.end())
                        problems.Add(fmt::format("{}.levelLayouts[{}].layout", typeField, l),
                                     fmt::format("no layout is named \"{}\"", choice.layout));
                    else
                        chosen.levelLayout = presets.layouts[found->second];
                }
            }
        }
    }
    return presets;
}
}  // namespace

LevelPresets LevelPresets::Load(const std::filesystem::path& file) {
    LevelsFile read;
    engine::io::ReadJsonFile(file, read);
    Problems problems;
    LevelPresets presets = Convert(read, problems);
    // The check adds to the same list and runs even when names were already wrong, so it has to
    // cope with the fallback values Convert leaves. Everything found is then thrown as one error
    // that names the file.
    CheckPresets(presets, problems);
    if (!problems.empty()) throw std::runtime_error(problems.Text(file.string()));
    return presets;
}

const LevelPresets& LevelPresets::Packaged() {
    // Loaded on the first call and kept until the program ends, which LevelGenerator relies on, as
    // it holds only a reference. If the load throws, the error reaches the caller and the next
    // call tries again.
    static const LevelPresets presets = Load(engine::io::AssetsFolder() / "data" / FILE_NAME);
    return presets;
}

}  // namespace MiniGames::Match2
