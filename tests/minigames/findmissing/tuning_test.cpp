// The kitchen game's tuning file: the packaged one loads and reaches the scene; a bad field is refused naming the file
// and the field.
#include "Scripts/MiniGames/FindMissingObjects/tuning.hpp"
#include "engine/io/files.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {
namespace fm = MiniGames::FindMissingObjects;

TEST(FindMissingTuning, ThePackagedFileGivesEveryLevelDefinitionADifficultyAndEveryDifficultyATiming) {
    const fm::FindMissingTuning& tuning = fm::FindMissingTuning::Packaged();
    EXPECT_GE(tuning.flow.hearts, 1);
    std::vector<fm::Difficulty> levels = tuning.LevelDifficulties();
    ASSERT_GE(levels.size(), 12u) << "one per level of the level file";
    EXPECT_EQ(levels.front(), fm::Difficulty::Easy) << "the first levels are easy";
    // The timings are searched by difficulty, so their order does not matter here; the loop
    // further down does rely on them being listed from easy to hard.
    for (fm::Difficulty d : {fm::Difficulty::Easy, fm::Difficulty::Medium, fm::Difficulty::Hard}) {
        std::vector<fm::DifficultyParams> timings = tuning.Timings();
        EXPECT_TRUE(std::any_of(timings.begin(), timings.end(), [d](const auto& t) { return t.difficulty == d; }))
            << fm::DifficultyName(d);
    }
    std::vector<fm::DifficultyParams> timings = tuning.Timings();
    for (std::size_t i = 1; i < timings.size(); ++i)
        EXPECT_LE(timings[i].timeBeforeSteal, timings[i - 1].timeBeforeSteal) << "harder raccoons wait less";
}

// One fault to plant: the text to look for in the packaged file, what takes its place, and the
// field path that the error message must contain.
struct BadField {
    const char* find;
    const char* replace;
    const char* named;
};

// The packaged text is damaged in one place per round, so a refusal can be traced to that one
// field. The damaged copy goes to the temporary folder, and the packaged file stays as it is.
TEST(FindMissingTuning, AFileWithABadFieldIsRefusedNamingFileAndField) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "find_missing_tuning_bad.json";
    std::ifstream in(engine::io::AssetsFolder() / "data" / fm::FindMissingTuning::FILE_NAME);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (BadField bad : {BadField{"\"hearts\": 3", "\"hearts\": 0", "flow.hearts"},
                         BadField{"\"conveyorSpeed\": 4.0", "\"conveyorSpeed\": -1", "conveyor.conveyorSpeed"},
                         BadField{"\"Medium\", \"Easy\"", "\"Medium\", \"Tricky\"", "difficulty.levels[5]"},
                         BadField{"\"insideBoxCamSize\": 4.6", "\"insideBoxCamSize\": \"big\"", "insideBoxCamSize"}}) {
        std::string changed = text;
        // The first match counts: for the pair of difficulties it is the one whose second name is
        // entry 5 of the levels, counted from zero.
        std::size_t at = changed.find(bad.find);
        // If the tuning file is retuned or respaced, the test stops here with the text it missed,
        // before replace would throw on npos.
        ASSERT_NE(at, std::string::npos) << bad.find;
        changed.replace(at, std::string(bad.find).size(), bad.replace);
        // The temporary stream closes at the end of the statement, so the whole text is written
        // before Load opens the file.
        std::ofstream(file) << changed;
        try {
            fm::FindMissingTuning::Load(file);
            ADD_FAILURE() << "taken: " << bad.replace;
        } catch (const std::runtime_error& error) {
            std::string message = error.what();
            EXPECT_NE(message.find("find_missing_tuning_bad.json"), std::string::npos) << message;
            EXPECT_NE(message.find(bad.named), std::string::npos) << message;
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
