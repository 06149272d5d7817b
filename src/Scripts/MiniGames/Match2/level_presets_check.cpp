/*
 * Walks a loaded set of presets from the top down and notes each fault in a shared Problems list
 * under the path of its field. CheckPresets tests the layouts, the levels and the presets' order,
 * then hands each difficulty to CheckDifficulty, which checks turns and tile pool and passes on to
 * CheckTypes for the layouts of each level type. Goal sets and tile counts are checked by two
 * helpers that serve both the shared values and a layout's own. Nothing stops at the first fault,
 * so one run gathers them all, and Problems::Text joins them for printing.
 */
#include "Scripts/MiniGames/Match2/level_presets_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace MiniGames::Match2 {

namespace {
// Checks every goal set against the pool and against the number of kinds a level draws, since each
// goal needs a drawn kind of its own. The prefix marks faults that come from a layout's override.
void CheckGoalSets(const std::vector<GoalVariation>& sets, std::size_t poolSize, int kindsDrawn,
                   const std::string& field, Problems& problems, const std::string& prefix = "") {
    if (sets.empty()) problems.Add(field, prefix + "Empty goals");
    for (std::size_t g = 0; g < sets.size(); ++g) {
        const std::vector<int>& goals = sets[g].tilesPerGoal;
        std::string where = fmt::format("{}[{}]", field, g);
        if (goals.empty()) problems.Add(where, prefix + "Empty goals");
        // Only the wider of the two faults is noted. With a pool of 6 and 4 kinds drawn, a set of
        // 7 goals breaks the pool limit, one of 5 breaks the draw limit, and one of 4 passes.
        if (goals.size() > poolSize)
            problems.Add(where,
                         prefix + "Goal variation cannot contain more tiles per goal than there are available tiles!");
        else if (int(goals.size()) > kindsDrawn)
            problems.Add(where, fmt::format("{}Goal variation has {} goals, more than the {} kinds a level draws",
                                            prefix, goals.size(), kindsDrawn));
        for (int amount : goals)
            if (amount < 1) problems.Add(where, prefix + "a goal must ask for at least one tile");
    }
}

// Accepts 1 up to the pool's size, both included; with an empty pool no count passes.
void CheckTileCount(int count, std::size_t poolSize, const std::string& field, Problems& problems,
                    const std::string& message) {
    if (count > int(poolSize) || count < 1) problems.Add(field, message);
}

// Checks the layouts of each level type within one difficulty. Counts are measured against the
// difficulty's own tile pool, which the types share.
void CheckTypes(const VariationsByDifficulty& variation, const std::string& field, Problems& problems) {
    std::size_t pool = variation.tilePool.size();
    std::set<LevelType> types;
    for (std::size_t t = 0; t < variation.layoutVariations.size(); ++t) {
        const LayoutVariations& layouts = variation.layoutVariations[t];
        std::string typeField = fmt::format("{}.layoutVariations[{}]", field, t);
        if (!types.insert(layouts.type).second) problems.Add(typeField, "a type given twice");
        CheckTileCount(layouts.differentTileCount, pool, typeField + ".differentTileCount", problems,
                       "Different tile count cannot be higher than pool count, or lower than 1!");
        if (layouts.levelLayouts.empty()) problems.Add(typeField + ".levelLayouts", "Empty layout found, remove it!");
        // Names are gathered afresh for each type, so the same layout may serve two types but not
        // appear twice in one.
        std::set<std::string> names;
        bool plain = false;
        for (std::size_t l = 0; l < layouts.levelLayouts.size(); ++l) {
            const LayoutChoice& choice = layouts.levelLayouts[l];
            std::string where = fmt::format("{}.levelLayouts[{}]", typeField, l);
            if (!names.insert(choice.levelLayout.name).second) problems.Add(where, "Duplicate layouts found!");
            // Ice must be there for the spread-block type and absent for any other. A layout with
            // no rows skips this test, as there is nothing to look for ice in.
            bool wantsIce = layouts.type == LevelType::TypeSpreadBlock;
            if (!choice.levelLayout.rows.empty() && choice.levelLayout.HasIce() != wantsIce)
                problems.Add(where, wantsIce ? "a spread-block layout needs ice" : "a normal layout may hold no ice");
            if (!choice.overrideParams) {
                // This layout plays with the type's tile count, checked above, and the variation's
                // goal sets. Those are checked once after the loop instead of once for each such
                // layout.
                plain = true;
                continue;
            }
            const std::string prefix = "[Override Params] ";
            if (choice.turns <= 0) problems.Add(where + ".turns", prefix + "Turns cannot be 0");
            CheckTileCount(choice.differentTileCount, pool, where + ".differentTileCount", problems,
                           prefix + "Different Tile Count cannot be higher than pool count, or lower than 1!");
            // An override is measured against its own tile count, not the type's: with 3 kinds
            // here and 5 for the type, a set of 4 goals is a fault.
            CheckGoalSets(choice.goalVariations, pool, choice.differentTileCount, where + ".goalVariations", problems,
                          prefix);
        }
        // The variation's own goal sets serve every layout that does not bring its own.
        if (plain)
            CheckGoalSets(variation.goalVariations, pool, layouts.differentTileCount, field + ".goalVariations",
                          problems);
    }
    // The two tests work together: the list must be as long as the number of types, and no type
    // may repeat. With two types, a list of the same type twice has the right length but only one
    // distinct entry, and so fails.
    if (variation.layoutVariations.size() != std::size_t(LEVEL_TYPE_COUNT) ||
        types.size() != variation.layoutVariations.size())
        problems.Add(field + ".layoutVariations", "Layout variation count must be equal to Types enum count!");
}

// Checks what the whole difficulty shares, then its types. Faults in the pool do not end the
// check, so the types are still measured against the pool as it stands, bad names and repeats
// included.
void CheckDifficulty(const VariationsByDifficulty& variation, const std::string& field, Problems& problems) {
    if (variation.turns <= 0) problems.Add(field + ".turns", "a level needs at least one turn");
    std::set<std::string> pool;
    for (std::size_t i = 0; i < variation.tilePool.size(); ++i) {
        const std::string& name = variation.tilePool[i];
        std::string where = fmt::format("{}.tilePool[{}]", field, i);
        if (!ItemKindFromName(name))
            problems.Add(where, "Cannot parse tile's name, make sure tiles are named by convention: Item[1-x]");
        if (!pool.insert(name).second) problems.Add(where, fmt::format("\"{}\" is in the pool twice", name));
    }
    CheckTypes(variation, field, problems);
}
}  // namespace

// Puts the file name before each fault and a line break between them, with none at the end; no
// faults give an empty string.
std::string Problems::Text(const std::string& file) const {
    std::string text;
    for (const std::string& line : lines_)
        text += (text.empty() ? "" : "\n") + file + ": " + line;
    return text;
}

void CheckPresets(const LevelPresets& presets, Problems& problems) {
    for (std::size_t i = 0; i < presets.layouts.size(); ++i)
        for (const std::string& problem : presets.layouts[i].Problems())
            problems.Add(fmt::format("layouts[{}] \"{}\"", i, presets.layouts[i].name), problem);
    if (presets.levelParams.empty()) problems.Add("levelParams", "no level is authored");
    if (presets.difficultyPresets.empty()) problems.Add("presets", "no preset is authored");
    for (std::size_t p = 0; p < presets.difficultyPresets.size(); ++p) {
        const DifficultyPreset& preset = presets.difficultyPresets[p];
        std::string field = fmt::format("presets[{}]", p);
        // Each later preset must start at least one level after the one before it: after a preset
        // from level 10, the next may start at 11 but not at 10.
        int from = p == 0 ? 0 : presets.difficultyPresets[p - 1].applyFromLevel + 1;
        if (preset.applyFromLevel < from)
            problems.Add(field + ".applyFromLevel",
                         p == 0 ? "the first preset must apply from level 0" : "presets must start at rising levels");
        std::set<Difficulty> difficulties;
        for (std::size_t d = 0; d < preset.difficultyVariations.size(); ++d) {
            std::string where = fmt::format("{}.difficultyVariations[{}]", field, d);
            if (!difficulties.insert(preset.difficultyVariations[d].difficulty).second)
                problems.Add(where, "a difficulty given twice");
            CheckDifficulty(preset.difficultyVariations[d], where, problems);
        }
        // As with the types, the right length together with no repeats is what shows that each
        // difficulty is covered once.
        if (preset.difficultyVariations.size() != std::size_t(DIFFICULTY_COUNT) ||
            difficulties.size() != preset.difficultyVariations.size())
            problems.Add(field + ".difficultyVariations",
                         "Difficulty variation count must be equal to Difficulty enum count!");
    }
}

}  // namespace MiniGames::Match2
