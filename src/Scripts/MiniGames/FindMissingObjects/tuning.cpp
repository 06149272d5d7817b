/*
 * Reads the game's tuning from JSON into nested structs, refuses values outside their ranges and
 * turns difficulty names into the enum. The JsonFields functions tie keys to members; Load fills a
 * fresh FindMissingTuning through them and then runs the checks, stopping at the first that fails.
 * Packaged keeps the result for the shipped file for the rest of the run. LevelDifficulties,
 * TutorialTiming and Timings convert the text records on request and build new values at each
 * call.
 */
#include "Scripts/MiniGames/FindMissingObjects/tuning.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

namespace MiniGames::FindMissingObjects {
namespace io = engine::io;

// The JsonFields functions have deduced return types, so they can be called only after their
// definitions and only within this file; keep them above Load. A new member must be listed here as
// well as in its struct, or it keeps its default of 0 whatever the file says.
auto ConveyorTuning::JsonFields() {
    using T = ConveyorTuning;
    return io::Fields(
        io::Field("dropPosX", &T::dropPosX), io::Field("dropPosY", &T::dropPosY),
        io::Field("dropPosYMaxZoomOut", &T::dropPosYMaxZoomOut), io::Field("dropSetupDuration", &T::dropSetupDuration),
        io::Field("conveyorSpeed", &T::conveyorSpeed), io::Field("conveyorEdgePosX", &T::conveyorEdgePosX),
        io::Field("conveyorGearRotateSpeed", &T::conveyorGearRotateSpeed));
}

auto FlowTuning::JsonFields() {
    using T = FlowTuning;
    return io::Fields(io::Field("hearts", &T::hearts), io::Field("itemFlyUpDuration", &T::itemFlyUpDuration),
                      io::Field("afterWinDelay", &T::afterWinDelay), io::Field("afterLoseDelay", &T::afterLoseDelay),
                      io::Field("camDelayAfterThrows", &T::camDelayAfterThrows));
}

auto CameraTuning::JsonFields() {
    using T = CameraTuning;
    return io::Fields(
        io::Field("camMoveDuration", &T::camMoveDuration), io::Field("enterBoxCamSize", &T::enterBoxCamSize),
        io::Field("exitBoxCamSize", &T::exitBoxCamSize), io::Field("insideBoxCamSize", &T::insideBoxCamSize),
        io::Field("delayBeforeExitingBox", &T::delayBeforeExitingBox),
        io::Field("breadBoxOpenSpeed", &T::breadBoxOpenSpeed), io::Field("fadeInDuration", &T::fadeInDuration),
        io::Field("fadeOutDuration", &T::fadeOutDuration), io::Field("glassMoveDuration", &T::glassMoveDuration),
        io::Field("droppedItemFadeDuration", &T::droppedItemFadeDuration));
}

auto RacoonTuning::JsonFields() {
    using T = RacoonTuning;
    return io::Fields(io::Field("baseClawExtendDuration", &T::baseClawExtendDuration),
                      io::Field("baseAimDuration", &T::baseAimDuration),
                      io::Field("clawTargetYOffset", &T::clawTargetYOffset),
                      io::Field("moveSpeedInBox", &T::moveSpeedInBox));
}

// The difficulty is read as plain text; CheckTiming decides afterwards whether it names a
// Difficulty.
auto TimingRecord::JsonFields() {
    using T = TimingRecord;
    return io::Fields(io::Field("difficulty", &T::difficulty), io::Field("timeBeforeSteal", &T::timeBeforeSteal),
                      io::Field("bonusAimDuration", &T::bonusAimDuration),
                      io::Field("bonusExtendDuration", &T::bonusExtendDuration));
}

auto DifficultyTuning::JsonFields() {
    using T = DifficultyTuning;
    return io::Fields(io::Field("levels", &T::levels), io::Field("tutorial", &T::tutorial),
                      io::Field("timings", &T::timings));
}

// The error messages in Load spell out paths made from these keys, such as camera.fadeInDuration,
// so a renamed key has to be changed there too.
auto FindMissingTuning::JsonFields() {
    using T = FindMissingTuning;
    return io::Fields(io::Field("conveyor", &T::conveyor), io::Field("flow", &T::flow), io::Field("camera", &T::camera),
                      io::Field("racoon", &T::racoon), io::Field("chefMoveSpeedInBox", &T::chefMoveSpeedInBox),
                      io::Field("difficulty", &T::difficulty));
}

namespace {
// Throws with the file's name, without its folder, in front of the message, as in
// "find_missing_objects_tuning.json: flow.hearts needs at least one heart". The message is built
// by the caller even when the check passes.
void Check(bool good, const std::filesystem::path& file, const std::string& what) {
    if (!good) throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), what));
}

// Zero is refused too: 0 throws and 0.01 passes.
void Positive(float value, const std::filesystem::path& file, const std::string& field) {
    Check(value > 0, file, field + " must be positive");
}

// Compares with DifficultyName exactly, including upper and lower case, so "easy" does not match
// Easy. An unknown name gives nullopt, which the checks turn into an error and the conversions
// into Easy.
std::optional<Difficulty> Named(const std::string& name) {
    for (Difficulty d : {Difficulty::Easy, Difficulty::Medium, Difficulty::Hard})
        if (name == DifficultyName(d)) return d;
    return std::nullopt;
}

// Zero is allowed for the three times, and -0.1 throws. The caller passes the record's path as
// where, so a bad name in the third entry is reported as difficulty.timings[2].difficulty.
void CheckTiming(const TimingRecord& timing, const std::filesystem::path& file, const std::string& where) {
    Check(Named(timing.difficulty).has_value(), file, where + ".difficulty must be Easy, Medium or Hard");
    Check(timing.timeBeforeSteal >= 0 && timing.bonusAimDuration >= 0 && timing.bonusExtendDuration >= 0, file,
          where + " times must not be negative");
}

// The values are filled in by position, so their order must match the members of DifficultyParams;
// swapping two of the times there would still compile. The Easy fallback is not reached for
// records that passed CheckTiming.
DifficultyParams Params(const TimingRecord& timing) {
    return {Named(timing.difficulty).value_or(Difficulty::Easy), timing.timeBeforeSteal, timing.bonusAimDuration,
            timing.bonusExtendDuration};
}
}  // namespace

// Returns only a tuning that passed the checks below; the first failure throws, so a file with
// several mistakes reports them one at a time.
FindMissingTuning FindMissingTuning::Load(const std::filesystem::path& file) {
    FindMissingTuning t;
    io::ReadJsonFile(file, t);
    const ConveyorTuning& c = t.conveyor;
    Positive(c.dropSetupDuration, file, "conveyor.dropSetupDuration");
    Positive(c.conveyorSpeed, file, "conveyor.conveyorSpeed");
    // Equal positions are refused as well: with dropPosX at 3, an edge at 3 throws and one at 3.5
    // passes.
    Check(c.conveyorEdgePosX > c.dropPosX, file, "conveyor.conveyorEdgePosX must lie right of conveyor.dropPosX");
    Check(t.flow.hearts >= 1, file, "flow.hearts needs at least one heart");
    Positive(t.flow.itemFlyUpDuration, file, "flow.itemFlyUpDuration");
    // Unlike the durations, these delays may be 0, which means no wait.
    Check(t.flow.afterWinDelay >= 0 && t.flow.afterLoseDelay >= 0 && t.flow.camDelayAfterThrows >= 0, file,
          "flow delays must not be negative");
    const CameraTuning& cam = t.camera;
    // The first entry spells out std::pair, and the bare braces after it take their type from it,
    // so whichever entry comes first must keep it.
    for (auto [value, name] : {std::pair{cam.enterBoxCamSize, "camera.enterBoxCamSize"},
                               {cam.exitBoxCamSize, "camera.exitBoxCamSize"},
                               {cam.insideBoxCamSize, "camera.insideBoxCamSize"},
                               {cam.camMoveDuration, "camera.camMoveDuration"},
                               {cam.breadBoxOpenSpeed, "camera.breadBoxOpenSpeed"},
                               {cam.fadeInDuration, "camera.fadeInDuration"},
                               {cam.fadeOutDuration, "camera.fadeOutDuration"},
                               {cam.glassMoveDuration, "camera.glassMoveDuration"},
                               {cam.droppedItemFadeDuration, "camera.droppedItemFadeDuration"}})
        Positive(value, file, name);
    Positive(t.racoon.baseClawExtendDuration, file, "racoon.baseClawExtendDuration");
    Positive(t.racoon.baseAimDuration, file, "racoon.baseAimDuration");
    Positive(t.racoon.moveSpeedInBox, file, "racoon.moveSpeedInBox");
    Positive(t.chefMoveSpeedInBox, file, "chefMoveSpeedInBox");
    // An empty list has to be caught here, because the loop below would pass it without a word.
    Check(!t.difficulty.levels.empty(), file, "difficulty.levels needs one entry per level definition");
    for (std::size_t i = 0; i < t.difficulty.levels.size(); ++i)
        Check(Named(t.difficulty.levels[i]).has_value(), file,
              fmt::format("difficulty.levels[{}] must be Easy, Medium or Hard", i));
    CheckTiming(t.difficulty.tutorial, file, "difficulty.tutorial");
    // An empty timings list is accepted, and Timings then returns an empty vector.
    for (std::size_t i = 0; i < t.difficulty.timings.size(); ++i)
        CheckTiming(t.difficulty.timings[i], file, fmt::format("difficulty.timings[{}]", i));
    return t;
}

// The file is loaded at the first call and later calls return the same object, so edits to the
// file show only after a restart. If Load throws, nothing is stored and the next call tries again.
const FindMissingTuning& FindMissingTuning::Packaged() {
    static const FindMissingTuning tuning = Load(io::AssetsFolder() / "data" / FILE_NAME);
    return tuning;
}

// Keeps the file's order, so entry i belongs to level definition i: "Easy", "Hard" gives Easy at 0
// and Hard at 1. The Easy fallback matters only for a struct that was filled without Load.
std::vector<Difficulty> FindMissingTuning::LevelDifficulties() const {
    std::vector<Difficulty> list;
    for (const std::string& name : difficulty.levels)
        list.push_back(Named(name).value_or(Difficulty::Easy));
    return list;
}

DifficultyParams FindMissingTuning::TutorialTiming() const {
    return Params(difficulty.tutorial);
}

// Records come out in the file's order, neither sorted nor merged, so two entries for the same
// difficulty both stay in the list.
std::vector<DifficultyParams> FindMissingTuning::Timings() const {
    std::vector<DifficultyParams> list;
    for (const TimingRecord& timing : difficulty.timings)
        list.push_back(Params(timing));
    return list;
}

}  // namespace MiniGames::FindMissingObjects
