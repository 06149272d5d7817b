/*
 * Reads a camera's tuning from JSON text, checks it and copies it into the camera and hint
 * components. Load hands the file's text to Parse, which fills a record that starts with the
 * defaults and then runs Check on it. A failure there is thrown and caught in Load, so Load's
 * caller gets either a checked record or the plain defaults, not a mix. The ApplyTo overloads then
 * give each component its own share.
 */
#include "shell/camera/camera_tuning.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/camera/camera_position_hints.hpp"
#include "shell/camera/gift_position_hints.hpp"

#include <fmt/format.h>

namespace engine::io {
template <>
struct JsonRecord<CameraTuning::Hints> {
    static auto fields() {
        using H = CameraTuning::Hints;
        return Fields(Field("cameraMoveDuration", &H::cameraMoveDuration), Field("proximityArea", &H::proximityArea));
    }
};

template <>
struct JsonRecord<CameraTuning> {
    // The quoted names are the keys in the data file. A new tuning number needs an entry here, a
    // rule in Check if its range matters, and a line in ApplyTo.
    static auto fields() {
        using T = CameraTuning;
        return Fields(Field("initMinX", &T::initMinX), Field("initMaxX", &T::initMaxX),
                      Field("tutorialMaxX", &T::tutorialMaxX), Field("minZ", &T::minZ),
                      Field("cameraSensitivityAndroid", &T::cameraSensitivityAndroid),
                      Field("inertiaForce", &T::inertiaForce), Field("inertiaBeginThresh", &T::inertiaBeginThresh),
                      Field("speedDecreaseSpeed", &T::speedDecreaseSpeed), Field("hints", &T::hints),
                      Field("giftHints", &T::giftHints));
    }
};
}  // namespace engine::io

namespace {
void Require(bool holds, const char* field, const char* rule) {
    if (!holds) throw engine::io::JsonError(fmt::format("{}: {}", field, rule));
}

// The caller passes full field names because the same rules serve both hint blocks, and the error
// has to tell them apart.
void Check(const CameraTuning::Hints& hints, const char* duration, const char* proximity) {
    Require(hints.cameraMoveDuration > 0.0f, duration, "must be above 0");
    Require(hints.proximityArea >= 0.0f, proximity, "must not be negative");
}

void Check(const CameraTuning& tuning) {
    // Comes before the tutorial rule, which nothing could meet if the edges were equal: with both
    // at 5, no value is above 5 and not beyond 5.
    Require(tuning.initMinX < tuning.initMaxX, "initMaxX", "must be greater than initMinX");
    // With edges -10 and 10, a tutorialMaxX of 10 passes, while -10 and 12 are both refused.
    Require(tuning.tutorialMaxX > tuning.initMinX && tuning.tutorialMaxX <= tuning.initMaxX, "tutorialMaxX",
            "must lie above initMinX and not beyond initMaxX");
    Require(tuning.minZ > 0.0f, "minZ", "must be a depth in front of the camera (above 0)");
    Require(tuning.cameraSensitivityAndroid > 0.0f, "cameraSensitivityAndroid", "must be above 0");
    Require(tuning.inertiaForce >= 0.0f, "inertiaForce", "must not be negative");
    Require(tuning.inertiaBeginThresh > 0.0f, "inertiaBeginThresh", "must be above 0");
    Require(tuning.speedDecreaseSpeed > 1.0f, "speedDecreaseSpeed", "must be above 1, or the glide never ends");
    Check(tuning.hints, "hints.cameraMoveDuration", "hints.proximityArea");
    Check(tuning.giftHints, "giftHints.cameraMoveDuration", "giftHints.proximityArea");
}
}  // namespace

CameraTuning CameraTuning::Parse(const std::string& text) {
    CameraTuning tuning;
    engine::io::FromJson(text, tuning);
    Check(tuning);
    return tuning;
}

CameraTuning CameraTuning::Load(const std::filesystem::path& file) {
    try {
        return Parse(engine::io::ReadFile(file));
    } catch (const std::exception& error) {
        engine::ReportCallbackError({}, fmt::format("camera data {}: {}", file.string(), error.what()));
        // A fresh record, so nothing that was read before the error survives.
        return {};
    }
}

void CameraTuning::ApplyTo(CameraMovementController& camera) const {
    camera.initMinX = initMinX;
    camera.initMaxX = initMaxX;
    camera.tutorialMaxX = tutorialMaxX;
    camera.minZ = minZ;
    camera.cameraSensitivityAndroid = cameraSensitivityAndroid;
    camera.cameraSensitivityEditor = cameraSensitivityAndroid;
    camera.inertiaForce = inertiaForce;
    camera.inertiaBeginThresh = inertiaBeginThresh;
    camera.speedDecreaseSpeed = speedDecreaseSpeed;
}

void CameraTuning::ApplyTo(CameraPositionHints& target) const {
    target.cameraMoveDuration = hints.cameraMoveDuration;
    target.proximityArea = hints.proximityArea;
}

// GiftPositionHints::Start scales proximityArea in place, so these values have to arrive before
// it; set later, they would replace the scaled reach. The default here is 4, not the 6 that the
// component declares.
void CameraTuning::ApplyTo(GiftPositionHints& target) const {
    target.cameraMoveDuration = giftHints.cameraMoveDuration;
    target.proximityArea = giftHints.proximityArea;
}
