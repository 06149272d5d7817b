// The authored levels' checks: a damaged file names itself, the field and the fault.
#include "Scripts/MiniGames/Match2/level_presets.hpp"
#include "Scripts/MiniGames/Match2/board_settings_file.hpp"
#include "engine/io/files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {
using namespace MiniGames::Match2;

// One difficulty's entry: pool Item1..Item4, normal and spread layouts.
std::string Difficulty(const std::string& name, const std::string& goals = "[[6], [4, 4]]", int kinds = 2) {
    // The goals text goes into the JSON as it stands, so a case can pass a wrong shape or type.
    // The kinds number reaches only the TypeNormal entry, while the TypeSpreadBlock one stays at
    // 3. By default the largest goal variation has two goals for two kinds drawn, which is just
    // allowed.
    return R"({"difficulty": ")" + name + R"(", "turns": 12, "goalVariations": )" + goals +
           R"(, "tilePool": ["Item1", "Item2", "Item3", "Item4"], "layoutVariations": [
               {"type": "TypeNormal", "differentTileCount": )" +
           std::to_string(kinds) +
           R"(, "levelLayouts": [{"layout": "Plain"}]},
               {"type": "TypeSpreadBlock", "differentTileCount": 3, "levelLayouts": [{"layout": "Icy"}]}]})";
}

// Of the difficulties only Easy varies, so a fault in it is reported at difficultyVariations[0].
// The text in extraLayout has to bring its own leading comma, because it is added right after the
// Icy object.
std::string Levels(const std::string& plainRows, const std::string& easy, const std::string& extraLayout = "") {
    return R"({"layouts": [{"name": "Plain", "rows": )" + plainRows + R"(},
                          {"name": "Icy", "rows": ["#..", "..."]})" +
           extraLayout + R"(],
               "levelParams": [{"difficulty": "Easy", "type": "TypeNormal"}],
               "presets": [{"applyFromLevel": 0, "difficultyVariations": [)" +
           easy + ", " + Difficulty("Medium") + ", " + Difficulty("Hard") + "]}]}";
}

class DataFiles : public ::testing::Test {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The process id keeps test runs at the same time out of each other's folder.
        std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("norvale-match2-data-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before it is loaded. A file of that name from an earlier case is overwritten.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    std::string LoadError(const std::string& text) {
        std::filesystem::path file = Write("levels.json", text);
        try {
            LevelPresets::Load(file);
        } catch (const std::exception& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(DataFiles, ASoundFileLoads) {
    LevelPresets presets = LevelPresets::Load(Write("levels.json", Levels(R"(["...", "..."])", Difficulty("Easy"))));
    EXPECT_EQ(presets.layouts.size(), 2u);
    EXPECT_EQ(presets.difficultyPresets[0]
                  .difficultyVariations[0]
                  .layoutVariations[0]
                  .levelLayouts[0]
                  .levelLayout.rows.size(),
              2u);
}

TEST_F(DataFiles, FaultsNameTheFileTheFieldAndTheFault) {
    // Both field and fault are searched for as parts of the message, so a field may be just the
    // tail of the full path, such as goalVariations[0].
    struct Case {
        const char* what;
        std::string text;
        const char* field;
        const char* fault;
    };
    const std::string plain = R"(["...", "..."])";
    // Three goals exceed the two kinds drawn, five goals exceed the pool of four, and five kinds
    // do too. In the layout with no pair, the ordinary cells (0,0), (0,2) and (1,1) touch only at
    // corners. The Item19 case finds the place of Item4 in one copy of the text and replaces it in
    // another, which works because Difficulty returns the same text for the same arguments.
    const Case cases[] = {
        {"more goals than kinds drawn", Levels(plain, Difficulty("Easy", "[[6], [3, 3, 3]]")),
         "presets[0].difficultyVariations[0].goalVariations[1]", "more than the 2 kinds a level draws"},
        {"more goals than the pool", Levels(plain, Difficulty("Easy", "[[1, 1, 1, 1, 1]]")), "goalVariations[0]",
         "Goal variation cannot contain more tiles per goal than there are available tiles!"},
        {"kinds beyond the pool", Levels(plain, Difficulty("Easy", "[[6]]", 5)),
         "layoutVariations[0].differentTileCount", "Different tile count cannot be higher than pool count"},
        {"a top hole under a tile", Levels(R"(["...", ".^."])", Difficulty("Easy")), "layouts[0] \"Plain\"",
         "column 1 has a hole atop the column at row 1"},
        {"a tile under a floor", Levels(R"(["._.", "..."])", Difficulty("Easy")), "layouts[0] \"Plain\"",
         "beneath a resting hole"},
        {"no pair without ice", Levels(R"([".#.", "#.#"])", Difficulty("Easy")), "layouts[0] \"Plain\"",
         "no two neighbouring ordinary cells"},
        {"two layouts of one name", Levels(plain, Difficulty("Easy"), R"(, {"name": "Icy", "rows": ["#.."]})"),
         "layouts[2].name", "names two layouts"},
        {"a tile beyond the eighteen kinds",
         Levels(plain, Difficulty("Easy").replace(Difficulty("Easy").find("Item4"), 5, "Item19")),
         "difficultyVariations[0].tilePool[3]", "Cannot parse tile's name"},
        {"an unknown difficulty", Levels(plain, Difficulty("Tricky")), "difficultyVariations[0].difficulty",
         "unknown difficulty"},
        {"a wrong type", Levels(plain, Difficulty("Easy", "[[\"six\"]]")), "goalVariations[0][0]", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error = LoadError(c.text);
        EXPECT_NE(error.find("levels.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
}

TEST_F(DataFiles, TheBoardMustBlockTapsUntilTheRefillHasRead) {
    // A block of 0.2 is shorter than the animation of 0.25, so taps could return while the
    // animation still runs, and the load has to fail.
    std::filesystem::path file =
        Write("board.json", R"({"delayRangeAfterDestroy": [0.3, 0.6], "inputBlockDuration": 0.2,
        "animationDuration": 0.25, "spreadIncrease": 1, "availablePowerups": ["Bomb"]})");
    try {
        LoadBoardSettings(file);
        ADD_FAILURE() << "loaded";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what()).find("board.json: inputBlockDuration"), std::string::npos) << error.what();
    }
    // The packaged settings have to keep the same rule; equal times are enough.
    const BoardSettings& packaged = PackagedBoardSettings();
    EXPECT_GE(packaged.inputBlockDuration, packaged.animationDuration);
}

}  // namespace
