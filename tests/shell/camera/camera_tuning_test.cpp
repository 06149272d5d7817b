// A scene's camera numbers from its data file: every room's file reads, and a broken one names its fault.
#include "shell/camera/camera_tuning.hpp"

#include "engine/io/files.hpp"
#include "support/engine_test.hpp"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

class CameraTuningTest : public testing_support::EngineTest {};

TEST_F(CameraTuningTest, EveryScenesFileReadsAndKeepsItsLimitsInOrder) {
    std::filesystem::path folder = engine::io::AssetsFolder() / "data" / "camera";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        SCOPED_TRACE(entry.path().string());
        CameraTuning tuning = CameraTuning::Parse(engine::io::ReadFile(entry.path()));
        EXPECT_LT(tuning.initMinX, tuning.tutorialMaxX);
        ++files;
    }
    // Without this an empty folder would pass, because the loop would check nothing.
    EXPECT_GE(files, 1);
}

// Each text breaks one rule: a word for a number, a maximum of 4 below a minimum of 5, a tutorial
// limit of 6 beyond 4, a refused speed and a duration of 0. A nested field is named with its path.
TEST_F(CameraTuningTest, BrokenValuesNameTheirFieldAndAMissingFileFallsBackToTheDefaults) {
    struct Case {
        const char* text;
        const char* names;
    } cases[] = {
        {R"({"initMinX": "left"})", "initMinX"},
        {R"({"initMinX": 5, "initMaxX": 4, "tutorialMaxX": 4})", "initMaxX"},
        {R"({"initMinX": 0, "initMaxX": 4, "tutorialMaxX": 6})", "tutorialMaxX"},
        {R"({"speedDecreaseSpeed": 1})", "speedDecreaseSpeed"},
        {R"({"giftHints": {"cameraMoveDuration": 0}})", "giftHints.cameraMoveDuration"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            CameraTuning::Parse(c.text);
            // Reached only when Parse did not throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(c.names));
        }
    }
    // Parse throws, but Load reports a missing file as one error and returns the defaults, so a
    // scene still gets its numbers.
    ExpectErrors(1);
    CameraTuning fallback = CameraTuning::Load("no/such/camera.json");
    EXPECT_EQ(fallback.initMaxX, CameraTuning{}.initMaxX);
}

}  // namespace
