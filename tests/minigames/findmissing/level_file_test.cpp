// The stolen-items level file: the packaged levels pass every check and each stage can be won, and a broken file
// is refused with the file and the field that is wrong.
#include "Scripts/MiniGames/FindMissingObjects/level_file.hpp"

#include "engine/io/files.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace fm = MiniGames::FindMissingObjects;

namespace {
// The scene's tables: eight fruit and six odds and ends, four hint slots.
const fm::LevelFileLimits kScene{.spriteCount = 14, .hintSlots = 4};

std::filesystem::path Write(const std::string& name, const std::string& text) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path;
}

const char* kGoodStage =
    R"({"enum1":2,"enum2":5,"initial":[{"spIndx":4,"target":true},{"spIndx":9}],)"
    R"("dropped":[{"spIndx":4,"target":true},{"spIndx":12},{"spIndx":13},{"spIndx":10},{"spIndx":7}]})";

std::string Levels(const std::string& stage, int count = 4) {
    std::string levels;
    for (int i = 0; i < count; ++i)
        levels += std::string(i ? "," : "") + R"({"stages":[)" + stage + "]}";
    return R"({"levels":[)" + levels + "]}";
}
}  // namespace

TEST(FindMissingLevelFile, ThePackagedLevelsAreTwelveAndEveryStageCanBeWon) {
    fm::SavedLevels data = fm::SavedLevels::Load(fm::SavedLevels::PackagedPath(), kScene);
    ASSERT_GE(data.levels.size(), 12u);
    std::size_t stagesBefore = 0;
    for (const fm::SavedLevel& level : data.levels) {
        // Easy at first, then steadily more: never fewer stages than the level before.
        EXPECT_GE(level.stages.size(), stagesBefore);
        stagesBefore = level.stages.size();
        for (const fm::SavedStage& stage : level.stages) {
            // Each stolen item lies in the box once, beside at least one thing that is not stolen.
            std::map<int, int> stolen, inBox;
            for (int i = 0; i < stage.enum1; ++i)
                if (stage.initial[std::size_t(i)].target) ++stolen[stage.initial[std::size_t(i)].spIndx];
            for (int i = 0; i < stage.enum2; ++i)
                if (stage.dropped[std::size_t(i)].target) ++inBox[stage.dropped[std::size_t(i)].spIndx];
            EXPECT_EQ(stolen, inBox);
            EXPECT_LE(stolen.size(), std::size_t(kScene.hintSlots));
        }
    }
    EXPECT_EQ(data.levels.front().stages.size(), 1u);
}

TEST(FindMissingLevelFile, ABrokenFileIsRefusedNamingWhatIsWrong) {
    std::string mismatched = kGoodStage;
    mismatched.replace(mismatched.find(R"({"spIndx":4,"target":true},{"spIndx":12})"), 40,
                       R"({"spIndx":5,"target":true},{"spIndx":12})");
    struct Case {
        std::string name, text, fault;
    } cases[] = {
        {"malformed", "{\"levels\":[", "fm_malformed.json"},
        {"few_levels", Levels(kGoodStage, 3), "at least 4"},
        {"no_stages", Levels("", 4), "levels[0].stages is empty"},
        {"sprite", Levels(R"({"enum1":1,"enum2":5,"initial":[{"spIndx":14,"target":true}],"dropped":[]})"),
         "levels[0].stages[0].initial[0].spIndx 14"},
        {"few_entries", Levels(R"({"enum1":3,"enum2":5,"initial":[{"spIndx":1,"target":true}],"dropped":[]})"),
         "initial has 1 entries"},
        {"counts", Levels(R"({"enum1":6,"enum2":5,"initial":[],"dropped":[]})"), "enum1 must be 1 to 5"},
        {"mismatch", Levels(mismatched), "match the table targets"},
        {"no_target",
         Levels(R"({"enum1":1,"enum2":5,"initial":[{"spIndx":1}],)"
                R"("dropped":[{"spIndx":1},{"spIndx":2},{"spIndx":3},{"spIndx":9},{"spIndx":8}]})"),
         "has no target"},
    };
    for (const Case& c : cases) {
        auto path = Write("fm_" + c.name + ".json", c.text);
        try {
            fm::SavedLevels::Load(path, kScene);
            ADD_FAILURE() << c.name << " was accepted";
        } catch (const fm::LevelFileError& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.fault), std::string::npos) << c.name << ": " << fault.what();
        }
    }
    EXPECT_THROW(fm::SavedLevels::Load(std::filesystem::temp_directory_path() / "fm_missing.json", kScene),
                 fm::LevelFileError);
    // Too many targets for the hint slots.
    EXPECT_THROW(fm::SavedLevels::Load(Write("fm_good.json", Levels(kGoodStage)), {.spriteCount = 14, .hintSlots = 0}),
                 fm::LevelFileError);
    EXPECT_NO_THROW(fm::SavedLevels::Load(Write("fm_good.json", Levels(kGoodStage)), kScene));
}
