/*
 * Loads the jumper's levels from JSON, chooses the data for a level index, draws the platforms of
 * generated levels and works out rewards and saucer spacing. Loading checks everything up front
 * and throws at the first mistake with the file and field named, so later lookups can index the
 * lists without testing for empty ones. Indices within the hand-made list use it directly; others
 * go through the loop of difficulties to one of three presets. A preset may be generated, and then
 * its platforms are drawn afresh on each request.
 */
#include "Scripts/MiniGames/Jumper/jumper_levels.hpp"

#include "engine/core/random.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json_tree.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace MiniGames::Jumper {
namespace {
using json = engine::io::JsonNode;
// Positions in these tables are cast to and from the enums, so their order must match the enums'
// order; a new value needs its name at the same place.
constexpr std::array kEnvironmentNames = {"Dirt", "Sand", "Grass", "Sanctuary", "Snow", "Rainbow", "Space"};
constexpr std::array kDifficultyNames = {"Easy", "Medium", "Hard"};
constexpr std::array kTypeNames = {"Basic", "Spaceship", "Cracked", "Win", "Tutorial"};
constexpr std::array kModifierNames = {"IsTutorial", "MagnetPowerup", "Coin"};
constexpr int kMinReward = 10;
constexpr int kMaxReward = 50;
constexpr float kCrackedWorth = 1.85f;
constexpr float kSaucerWorth = 1.7f;
constexpr float kOtherWorth = 1.6f;
constexpr float kSaucerTargetSpeed = 4.0f;

// Reads one level file, naming the file and the field of anything wrong.
class Reader {
public:
    explicit Reader(std::filesystem::path file) : file_(std::move(file)) {}

    // Being noreturn lets the readers below end on a call to it without a return value.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw std::runtime_error(fmt::format("{}: {}: {}", file_.filename().string(), where, what));
    }

    template <std::size_t N>
    int Enum(const json& node, const std::string& where, const std::array<const char*, N>& names) const {
        // A missing "type" arrives here as a null node and fails on this test. Names are matched
        // exactly, including case.
        if (!node.is_string()) Fail(where, "must be a name");
        for (std::size_t i = 0; i < N; ++i)
            if (node.get<std::string>() == names[i]) return int(i);
        Fail(where, fmt::format("unknown name \"{}\"", node.get<std::string>()));
    }

    float Number(const json& object, const char* key, const std::string& where, float fallback, float min,
                 float max) const {
        // The fallback is returned without a range check; the limits bind just what the file
        // states.
        if (!object.contains(key)) return fallback;
        const json& node = object.at(key);
        if (!node.is_number()) Fail(where + "." + key, "must be a number");
        float value = node.get<float>();
        // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
        // refused too.
        if (!(value >= min && value <= max)) Fail(where + "." + key, fmt::format("must be within {} and {}", min, max));
        return value;
    }

    // Reads both listed levels and presets. `where` is the path shown in errors and doubles as the
    // level's name when the file gives none.
    LevelData Level(const json& node, const std::string& where) const {
        if (!node.is_object()) Fail(where, "must be an object");
        LevelData level;
        LevelParams& params = level.levelParams;
        params.name = node.value("name", where);
        params.platformSpeed = Number(node, "platformSpeed", where, 2.0f, 0.1f, 20.0f);
        level.startHeight = Number(node, "startHeight", where, 0.0f, -1000.0f, 1000.0f);
        if (node.contains("startHeightRange")) {
            const json& range = node.at("startHeightRange");
            if (!range.is_array() || range.size() != 2 || !range[0].is_number() || !range[1].is_number())
                Fail(where + ".startHeightRange", "must be two numbers");
            level.startHeightMin = range[0].get<float>();
            level.startHeightMax = range[1].get<float>();
        }
        // The presence of platformCount alone makes a level generated, and the return at the end
        // of this block means a "platforms" list beside it is not read.
        if (node.contains("platformCount")) {
            params.generated = true;
            // A fraction is cut off after the range check: 7.9 becomes 7.
            params.platformCount = int(Number(node, "platformCount", where, 0, 1, 200));
            params.magnetSpawnChance = Number(node, "magnetSpawnChance", where, 0, 0, 1);
            // Without this list the level gets the default platform type throughout.
            const json& chances = node.value("extraPlatformSpawnChance", json::array());
            for (std::size_t i = 0; i < chances.size(); ++i) {
                std::string at = fmt::format("{}.extraPlatformSpawnChance[{}]", where, i);
                PlatformSpawnChance chance;
                chance.type = PlatformType(Enum(chances[i].value("type", json()), at + ".type", kTypeNames));
                chance.spawnChance = Number(chances[i], "spawnChance", at, 0, 0, 1);
                params.extraPlatformSpawnChance.push_back(chance);
            }
            return level;
        }
        if (!node.contains("platforms") || !node.at("platforms").is_array() || node.at("platforms").empty())
            Fail(where + ".platforms", "must list at least one platform");
        const json& list = node.at("platforms");
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string at = fmt::format("{}.platforms[{}]", where, i);
            SpawnPlatform platform;
            const json& entry = list[i];
            // An entry may be a bare name such as "Basic" or an object with a type and modifiers;
            // only the object form can carry modifiers.
            const json& type = entry.is_string() ? entry : entry.value("type", json());
            platform.type = PlatformType(Enum(type, at + ".type", kTypeNames));
            if (platform.type == PlatformType::Win) Fail(at + ".type", "the goal comes by itself at the top");
            if (entry.is_object())
                for (const json& modifier : entry.value("modifiers", json::array()))
                    platform.spawnModifiers.push_back(SpawnModifier(Enum(modifier, at + ".modifiers", kModifierNames)));
            params.platforms.push_back(std::move(platform));
        }
        return level;
    }

private:
    std::filesystem::path file_;
};
}  // namespace

std::string_view EnvironmentName(Environment environment) {
    // A value outside the enum gives the first or last name instead of reading past the table.
    int index = std::clamp(int(environment), 0, ENVIRONMENT_COUNT - 1);
    return kEnvironmentNames[std::size_t(index)];
}

std::string_view DifficultyName(Difficulty difficulty) {
    return kDifficultyNames[std::size_t(std::clamp(int(difficulty), 0, 2))];
}

bool SpawnPlatform::Has(SpawnModifier modifier) const {
    return std::find(spawnModifiers.begin(), spawnModifiers.end(), modifier) != spawnModifiers.end();
}

// A generated level rolls anew on each call, so keep one result for everything that must agree on
// the same rows. A listed level returns a copy of its platforms.
std::vector<SpawnPlatform> LevelParams::GetPlatforms() const {
    if (!generated) return platforms;
    std::vector<SpawnPlatform> drawn;
    bool magnetPlaced = false;
    for (int i = 0; i < platformCount; ++i) {
        // Each extra type rolls separately and one of those that pass is picked evenly. With two
        // types at 0.5, neither passes a quarter of the time, leaving the default type, and each
        // is chosen 0.375 of the time.
        std::vector<PlatformType> candidates;
        for (const PlatformSpawnChance& chance : extraPlatformSpawnChance)
            if (chance.spawnChance > engine::random::Value()) candidates.push_back(chance.type);
        SpawnPlatform entry;
        if (!candidates.empty()) entry.type = candidates[std::size_t(engine::random::Range(0, int(candidates.size())))];
        // The roll is made per platform until one succeeds, so a chance of 0.1 over ten platforms
        // places a magnet in about 65% of draws, and never two.
        if (!magnetPlaced && magnetSpawnChance > engine::random::Value()) {
            entry.spawnModifiers.push_back(SpawnModifier::MagnetPowerup);
            magnetPlaced = true;
        }
        drawn.push_back(std::move(entry));
    }
    return drawn;
}

JumperLevels JumperLevels::Load(const std::filesystem::path& file) {
    Reader reader(file);
    json root;
    try {
        root = json::parse(engine::io::ReadFile(file));
    } catch (const std::exception& error) {
        // Read and parse errors are thrown again through the reader so that they name the level
        // file as well.
        reader.Fail("file", error.what());
    }
    if (!root.is_object()) reader.Fail("file", "must hold an object");
    JumperLevels data;
    const json& levels = root.value("levels", json());
    if (!levels.is_array() || levels.empty()) reader.Fail("levels", "must list at least one level");
    for (std::size_t i = 0; i < levels.size(); ++i) {
        data.levels.push_back(reader.Level(levels[i], fmt::format("levels[{}]", i)));
        // Only presets may be generated; the numbered levels are fixed.
        if (data.levels.back().levelParams.generated)
            reader.Fail(fmt::format("levels[{}]", i), "must list its platforms");
    }
    bool tutorial = false;
    for (const SpawnPlatform& platform : data.levels.front().levelParams.platforms)
        tutorial = tutorial || platform.type == PlatformType::Tutorial;
    // The first level's hints come when its tutorial platform arrives; without one input would never open.
    if (!tutorial) reader.Fail("levels[0].platforms", "the first level needs a Tutorial platform");
    const json& presets = root.value("presets", json::object());
    const char* names[] = {"easy", "medium", "hard"};
    // Runs parallel to `names`: the same index must mean the same difficulty in both.
    LevelData* targets[] = {&data.easyLevelDynamicPreset, &data.mediumLevelDynamicPreset, &data.hardLevelDynamicPreset};
    for (int i = 0; i < 3; ++i) {
        if (!presets.contains(names[i])) reader.Fail(std::string("presets.") + names[i], "is missing");
        *targets[i] = reader.Level(presets.at(names[i]), std::string("presets.") + names[i]);
    }
    const json& loop = root.value("loopLevelDifficulties", json());
    // Dynamic indexes this list without a test, so an empty one has to be stopped here.
    if (!loop.is_array() || loop.empty()) reader.Fail("loopLevelDifficulties", "must list at least one difficulty");
    for (std::size_t i = 0; i < loop.size(); ++i)
        data.loopLevelDifficulties.push_back(
            Difficulty(reader.Enum(loop[i], fmt::format("loopLevelDifficulties[{}]", i), kDifficultyNames)));
    return data;
}

const JumperLevels& JumperLevels::Packaged() {
    // Loaded on the first call and kept for the life of the program. If loading throws, the static
    // stays unset and the next call tries again.
    static const JumperLevels data = Load(engine::io::AssetsFolder() / "data" / "jumper" / "jumper_levels.json");
    return data;
}

int JumperLevels::LoopIndex(int levelIndex, int loopCount) {
    int n = std::max(1, loopCount);
    // Counts the rounds of n to take off. With n = 3, index 7 gives ceil(5 / 3) = 2 rounds and 7 -
    // 6 = 1. Index 1 gives one round and -2, which the clamp turns into 0.
    int rounds = int(std::ceil(float(std::abs(levelIndex - (n - 1))) / float(n)));
    return std::clamp(levelIndex - n * rounds, 0, n - 1);
}

const LevelData& JumperLevels::Dynamic(int levelIndex) const {
    // The loop is entered with the full level index, not with the distance past the hand-made
    // list, so adding levels to that list does not shift the difficulty of later ones.
    Difficulty difficulty =
        loopLevelDifficulties[std::size_t(LoopIndex(levelIndex, int(loopLevelDifficulties.size())))];
    if (difficulty == Difficulty::Easy) return easyLevelDynamicPreset;
    if (difficulty == Difficulty::Hard) return hardLevelDynamicPreset;
    return mediumLevelDynamicPreset;
}

const LevelData& JumperLevels::ForLevel(int levelIndex) const {
    // The returned reference points into this object and lasts as long as it does. Negative
    // indices fall through to the loop, which puts them at its first entry.
    if (levelIndex >= 0 && levelIndex < int(levels.size())) return levels[std::size_t(levelIndex)];
    return Dynamic(levelIndex);
}

int CalculateLevelReward(const std::vector<SpawnPlatform>& platforms) {
    float sum = 0;
    for (const SpawnPlatform& platform : platforms) {
        if (platform.type == PlatformType::Cracked)
            sum += kCrackedWorth;
        else if (platform.type == PlatformType::Spaceship)
            sum += kSaucerWorth;
        else
            sum += kOtherWorth;
    }
    // Three cracked and ten plain platforms make 5.55 + 16 = 21.55, paid as 22. Four plain ones
    // make 6.4 and are raised to 10, as is an empty list.
    return std::clamp(int(std::ceil(sum)), kMinReward, kMaxReward);
}

SaucerRowLayout LayOutSaucerRow(float rightMaxBound, float saucerWidth, float spawnDistance, float platformSpeed,
                                bool tutorial) {
    float d = spawnDistance;
    // Slower rows get smaller gaps, but never less than a saucer's width: a distance of 4 at speed
    // 2 becomes 2. Speeds of 4 and up keep the full distance, and a tutorial row keeps it at any
    // speed. The inner max keeps the clamp's limits in order when the distance is below the width.
    if (!tutorial)
        d = std::clamp(d * std::clamp(platformSpeed / kSaucerTargetSpeed, 0.0f, 1.0f), saucerWidth,
                       std::max(saucerWidth, d));
    float width = 2.0f * rightMaxBound;
    // A window narrower than one saucer and its gap still gets one more saucer, so the step stays finite.
    int count = std::max(1, int(std::floor(width / (saucerWidth + d))));
    // The step is the width shared out evenly, so rounding the count down leaves no odd gap: a
    // bound of 8, saucers of 1.5 and gaps of 2 give floor(16 / 3.5) = 4 saucers, 4 apart.
    return {count, width / float(count)};
}

}  // namespace MiniGames::Jumper
