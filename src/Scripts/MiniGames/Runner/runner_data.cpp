/*
 * Reads the runner's levels and tuning from JSON and refuses values the game could not use. The
 * JsonFields functions tie each JSON name to a member, Load fills a RunnerData through them and
 * then checks it, and Packaged loads the game's own file once and shares the result. A failed
 * check throws, so a caller never receives half-checked data. Pairs are checked for their size
 * before their elements are read.
 */
#include "Scripts/MiniGames/Runner/runner_data.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace MiniGames::Runner {
namespace io = engine::io;

// The return type is deduced from this body, so the function can be called only from within this
// source file. Other code gets its data through Load or Packaged.
auto LevelRecord::JsonFields() {
    return io::Fields(io::Field("range", &LevelRecord::range), io::Field("finishTagPosX", &LevelRecord::finishTagPosX),
                      io::Field("distancePanelPosX", &LevelRecord::distancePanelPosX),
                      io::Field("difficulty", &LevelRecord::difficulty),
                      io::Field("speedModifier", &LevelRecord::speedModifier));
}

auto RunnerTuning::JsonFields() {
    using T = RunnerTuning;
    // A new tuning member needs an entry here too; without one nothing ties it to the file, and it
    // keeps its zero or its empty list.
    return io::Fields(
        io::Field("movementSpeed", &T::movementSpeed), io::Field("jumpForce", &T::jumpForce),
        io::Field("gravity", &T::gravity), io::Field("shieldDuration", &T::shieldDuration),
        io::Field("speedBoostDuration", &T::speedBoostDuration),
        io::Field("countdownFrequency", &T::countdownFrequency), io::Field("levelChunkSize", &T::levelChunkSize),
        io::Field("groundHeight", &T::groundHeight), io::Field("platformHeight", &T::platformHeight),
        io::Field("roadObstacleHeight", &T::roadObstacleHeight), io::Field("hoopHeight", &T::hoopHeight),
        io::Field("bonesWavePatternHeight", &T::bonesWavePatternHeight),
        io::Field("minDistanceBetweenBonesPatterns", &T::minDistanceBetweenBonesPatterns),
        io::Field("minSpaceFromRestZone", &T::minSpaceFromRestZone),
        io::Field("minDistanceForSmallPlatform", &T::minDistanceForSmallPlatform),
        io::Field("minDistanceForBigPlatform", &T::minDistanceForBigPlatform),
        io::Field("minDistanceForSmallRoadObstacle", &T::minDistanceForSmallRoadObstacle),
        io::Field("minDistanceForBigRoadObstacle", &T::minDistanceForBigRoadObstacle),
        io::Field("minDistanceForSmallGroundObstacles", &T::minDistanceForSmallGroundObstacles),
        io::Field("minDistanceForBigGroundObstacle", &T::minDistanceForBigGroundObstacle),
        io::Field("minDistanceForHoop", &T::minDistanceForHoop), io::Field("platformChance", &T::platformChance),
        io::Field("bigPlatformChance", &T::bigPlatformChance), io::Field("roadObstacleChance", &T::roadObstacleChance),
        io::Field("bigRoadObstacleChance", &T::bigRoadObstacleChance),
        io::Field("groundObstacleChance", &T::groundObstacleChance),
        io::Field("bigGroundObstacleChance", &T::bigGroundObstacleChance), io::Field("hoopChance", &T::hoopChance),
        io::Field("minSpaceFromSmallPlatform", &T::minSpaceFromSmallPlatform),
        io::Field("minSpaceFromBigPlatform", &T::minSpaceFromBigPlatform),
        io::Field("minSpaceFromSmallObstacle", &T::minSpaceFromSmallObstacle),
        io::Field("minSpaceFromBigObstacle", &T::minSpaceFromBigObstacle),
        io::Field("powerUpChance", &T::powerUpChance));
}

auto RunnerData::JsonFields() {
    return io::Fields(io::Field("tuning", &RunnerData::tuning), io::Field("levels", &RunnerData::levels));
}

namespace {
// The message carries the file's name without its folder, as in "runner_levels.json:
// tuning.levelChunkSize must be positive".
void Check(bool good, const std::filesystem::path& file, const std::string& what) {
    if (!good) throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), what));
}

// Exactly two: a missing, single or third number all fail. Code that indexes [0] and [1] relies on
// this having run first.
void CheckPair(const std::vector<float>& pair, const std::filesystem::path& file, const std::string& name) {
    Check(pair.size() == 2, file, name + " needs two numbers");
}

void CheckChance(const std::vector<float>& pair, const std::filesystem::path& file, const std::string& name) {
    CheckPair(pair, file, name);
    for (float chance : pair)
        Check(chance >= 0 && chance <= 1, file, name + " must lie between 0 and 1");
}
}  // namespace

// Stops at the first failed check, so a file with several mistakes reports them one load at a
// time.
RunnerData RunnerData::Load(const std::filesystem::path& file) {
    RunnerData data;
    io::ReadJsonFile(file, data);
    const RunnerTuning& t = data.tuning;
    CheckPair(t.movementSpeed, file, "tuning.movementSpeed");
    // Equal speeds pass, giving a run that never gets faster with the modifier: 8 and 8 is
    // accepted, 8 and 6 is not. The size check above must stay first, as this line indexes the
    // pair.
    Check(t.movementSpeed[0] > 0 && t.movementSpeed[1] >= t.movementSpeed[0], file,
          "tuning.movementSpeed must be positive and rise");
    Check(t.jumpForce > 0 && t.gravity > 0, file, "tuning.jumpForce and tuning.gravity must be positive");
    Check(t.levelChunkSize > 0, file, "tuning.levelChunkSize must be positive");
    Check(t.countdownFrequency > 0, file, "tuning.countdownFrequency must be positive");
    Check(t.powerUpChance >= 0 && t.powerUpChance <= 1, file, "tuning.powerUpChance must lie between 0 and 1");
    CheckChance(t.platformChance, file, "tuning.platformChance");
    CheckChance(t.bigPlatformChance, file, "tuning.bigPlatformChance");
    CheckChance(t.roadObstacleChance, file, "tuning.roadObstacleChance");
    CheckChance(t.bigRoadObstacleChance, file, "tuning.bigRoadObstacleChance");
    CheckChance(t.groundObstacleChance, file, "tuning.groundObstacleChance");
    CheckChance(t.bigGroundObstacleChance, file, "tuning.bigGroundObstacleChance");
    CheckChance(t.hoopChance, file, "tuning.hoopChance");
    // The spacings are checked for their count alone; their values and order are left to the data.
    CheckPair(t.minSpaceFromSmallPlatform, file, "tuning.minSpaceFromSmallPlatform");
    CheckPair(t.minSpaceFromBigPlatform, file, "tuning.minSpaceFromBigPlatform");
    CheckPair(t.minSpaceFromSmallObstacle, file, "tuning.minSpaceFromSmallObstacle");
    CheckPair(t.minSpaceFromBigObstacle, file, "tuning.minSpaceFromBigObstacle");
    // The list repeats from its third entry, so with fewer than three there would be nothing to
    // repeat. The size is cast because it is unsigned and MIN_LEVELS is an int.
    Check(int(data.levels.size()) >= MIN_LEVELS, file,
          fmt::format("levels needs at least {} entries: past the end the list repeats from the third", MIN_LEVELS));
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        const LevelRecord& level = data.levels[i];
        // Counted from zero, as in the JSON array: a fault in the second level is reported as
        // levels[1].
        std::string where = fmt::format("levels[{}]", i);
        CheckPair(level.range, file, where + ".range");
        // Strictly greater, so a level of no length, such as 50 to 50, is refused as well as a
        // reversed one.
        Check(level.range[1] > level.range[0], file, where + ".range must finish after it starts");
        Check(level.difficulty >= 0 && level.difficulty <= 1, file, where + ".difficulty must lie between 0 and 1");
        Check(level.speedModifier >= 0 && level.speedModifier <= 1, file,
              where + ".speedModifier must lie between 0 and 1");
    }
    return data;
}

const RunnerData& RunnerData::Packaged() {
    // Loaded at the first call and kept until the program ends, so the returned reference stays
    // valid for callers. If Load throws, the static stays uninitialised and the next call reads
    // the file again.
    static const RunnerData data = Load(io::AssetsFolder() / "data" / FILE_NAME);
    return data;
}

}  // namespace MiniGames::Runner
