/*
 * Turns the scene's JSON file into a checked SceneTuning. The values are first read into a raw
 * TuningFile whose starting values are all unacceptable, then copied across one by one through the
 * small check functions. The first value that breaks its rule throws with file, field and reason,
 * so a caller gets either a complete record or an exception. PackagedSceneTuning keeps one loaded
 * copy for the whole program.
 */
#include "Scripts/MiniGames/Match2/scene_tuning.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace MiniGames::Match2 {

namespace {
// The raw form of the file. Numbers start at -1 and lists and text start empty, so a field that
// the reader leaves untouched fails its check below instead of passing as a real setting. A new
// setting needs a member here, an entry in JsonFields and a checked copy in LoadSceneTuning.
struct TuningFile {
    float onFinishDelay = -1, destroySequenceDuration = -1, widthOffsetPercent = -1, heightOffsetPercent = -1;
    float cameraShakeMagnitude = -1, shakeMultByTileCount = -1, shakeIntensity = -1;
    std::vector<float> shakeMagnitudeRange;
    float petRoom = -1, turnsRoom = -1;
    float distanceBetweenTiles = -1;
    float timeForHint = -1, timeForFirstHint = -1, timeForDefaultHint = -1, defaultHintDuration = -1;
    // Pairs are read as lists rather than vectors so that a wrong number of entries can still be
    // seen and refused.
    std::vector<float> handOffset;
    std::string grayOutColor;
    float timeForBubble = -1, foodAnimDuration = -1, foodTargetScale = -1;
    std::vector<float> foodRotationRange, foodOffsetRange;
    float foodArcHeight = -1;
    static auto JsonFields() {
        using engine::io::Field;
        using T = TuningFile;
        return engine::io::Fields(
            Field("onFinishDelay", &T::onFinishDelay), Field("destroySequenceDuration", &T::destroySequenceDuration),
            Field("widthOffsetPercent", &T::widthOffsetPercent), Field("heightOffsetPercent", &T::heightOffsetPercent),
            Field("cameraShakeMagnitude", &T::cameraShakeMagnitude),
            Field("shakeMultByTileCount", &T::shakeMultByTileCount), Field("shakeIntensity", &T::shakeIntensity),
            Field("shakeMagnitudeRange", &T::shakeMagnitudeRange), Field("petRoom", &T::petRoom),
            Field("turnsRoom", &T::turnsRoom), Field("distanceBetweenTiles", &T::distanceBetweenTiles),
            Field("timeForHint", &T::timeForHint), Field("timeForFirstHint", &T::timeForFirstHint),
            Field("timeForDefaultHint", &T::timeForDefaultHint), Field("defaultHintDuration", &T::defaultHintDuration),
            Field("handOffset", &T::handOffset), Field("grayOutColor", &T::grayOutColor),
            Field("timeForBubble", &T::timeForBubble), Field("foodAnimDuration", &T::foodAnimDuration),
            Field("foodTargetScale", &T::foodTargetScale), Field("foodRotationRange", &T::foodRotationRange),
            Field("foodOffsetRange", &T::foodOffsetRange), Field("foodArcHeight", &T::foodArcHeight));
    }
};

// Does not return, which lets the checks carry on after it as if the value were good.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& field, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}: {}", file.string(), field, what));
}

// For values where 0 is a usable setting, such as no delay or no extra room; the -1 of an
// untouched field is refused.
float NotNegative(const std::filesystem::path& file, const char* field, float value) {
    if (value < 0) Fail(file, field, "must be given and not below 0");
    return value;
}

// For values where 0 makes no sense, such as the spacing of the grid or the length of an
// animation.
float Positive(const std::filesystem::path& file, const char* field, float value) {
    if (value <= 0) Fail(file, field, "must be given and above 0");
    return value;
}

// The size is tested first, so value[1] is never read from a shorter list. Equal ends pass: [5, 5]
// is a fixed value, while [5, 4] is refused. Negative ends are allowed, as the rotation range
// needs them.
glm::vec2 Range(const std::filesystem::path& file, const char* field, const std::vector<float>& value) {
    if (value.size() != 2 || value[1] < value[0]) Fail(file, field, "must be [lowest, highest]");
    return {value[0], value[1]};
}
}  // namespace

// Overwrites every field of SceneTuning, so the defaults in the struct do not fill gaps in the
// file. Checks run in the order written and stop at the first fault, so a file with two bad fields
// reports only the earlier one.
SceneTuning LoadSceneTuning(const std::filesystem::path& file) {
    TuningFile read;
    engine::io::ReadJsonFile(file, read);
    SceneTuning t;
    t.onFinishDelay = NotNegative(file, "onFinishDelay", read.onFinishDelay);
    t.destroySequenceDuration = NotNegative(file, "destroySequenceDuration", read.destroySequenceDuration);
    t.widthOffsetPercent = NotNegative(file, "widthOffsetPercent", read.widthOffsetPercent);
    t.heightOffsetPercent = NotNegative(file, "heightOffsetPercent", read.heightOffsetPercent);
    t.cameraShakeMagnitude = NotNegative(file, "cameraShakeMagnitude", read.cameraShakeMagnitude);
    t.shakeMultByTileCount = NotNegative(file, "shakeMultByTileCount", read.shakeMultByTileCount);
    t.shakeIntensity = Positive(file, "shakeIntensity", read.shakeIntensity);
    t.shakeMagnitudeRange = Range(file, "shakeMagnitudeRange", read.shakeMagnitudeRange);
    t.petRoom = NotNegative(file, "petRoom", read.petRoom);
    t.turnsRoom = NotNegative(file, "turnsRoom", read.turnsRoom);
    t.distanceBetweenTiles = Positive(file, "distanceBetweenTiles", read.distanceBetweenTiles);
    t.timeForHint = Positive(file, "timeForHint", read.timeForHint);
    t.timeForFirstHint = Positive(file, "timeForFirstHint", read.timeForFirstHint);
    t.timeForDefaultHint = Positive(file, "timeForDefaultHint", read.timeForDefaultHint);
    t.defaultHintDuration = Positive(file, "defaultHintDuration", read.defaultHintDuration);
    // Only the count is checked, since an offset may point either way along both axes.
    if (read.handOffset.size() != 2) Fail(file, "handOffset", "must be [x, y]");
    t.handOffset = {read.handOffset[0], read.handOffset[1]};
    // The digits are checked before the conversion because std::stoul stops quietly at the first
    // character it cannot use: "12zz00" would otherwise become 0x12. It would also accept a sign
    // or a 0x prefix.
    if (read.grayOutColor.size() != 6 ||
        read.grayOutColor.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        Fail(file, "grayOutColor", "must be six hex digits");
    // Six hex digits give at most 0xffffff, so the narrowing loses nothing; "9a9aa8" becomes
    // 0x9a9aa8.
    t.grayOutColor = std::uint32_t(std::stoul(read.grayOutColor, nullptr, 16));
    t.timeForBubble = Positive(file, "timeForBubble", read.timeForBubble);
    t.foodAnimDuration = Positive(file, "foodAnimDuration", read.foodAnimDuration);
    t.foodTargetScale = Positive(file, "foodTargetScale", read.foodTargetScale);
    t.foodRotationRange = Range(file, "foodRotationRange", read.foodRotationRange);
    t.foodOffsetRange = Range(file, "foodOffsetRange", read.foodOffsetRange);
    t.foodArcHeight = NotNegative(file, "foodArcHeight", read.foodArcHeight);
    return t;
}

const SceneTuning& PackagedSceneTuning() {
    // Loaded on the first call and kept until the program ends, so later edits to the file are not
    // seen. If loading throws, the static stays uninitialised and the next call tries again.
    static const SceneTuning tuning = LoadSceneTuning(engine::io::AssetsFolder() / "data" / SCENE_TUNING_FILE);
    return tuning;
}

}  // namespace MiniGames::Match2
