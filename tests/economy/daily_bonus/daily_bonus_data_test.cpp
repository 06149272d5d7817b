// The tuning files of the daily bonus and the awards: the packaged ones load, and a mistake names its file and field.
#include "economy/daily_bonus/daily_bonus_data.hpp"
#include "economy/awards/awards_data.hpp"
#include "engine/io/files.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// The process id in the name keeps two test processes running at once from writing over each
// other's file. The stream is a temporary, so the text is flushed and the file closed before the
// path is returned and a loader opens it.
std::filesystem::path Write(const std::string& name, const std::string& text) {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("norvale-" + std::to_string(::getpid()) + "-" + name);
    std::ofstream(file) << text;
    return file;
}

// Turns a std::exception thrown by the load into its message, so that a case can search the text
// after the call. Any other exception type passes through and fails the test.
template <class Load>
std::string ErrorOf(Load load) {
    try {
        load();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST(HudData, PackagedFilesLoad) {
    EXPECT_FALSE(DailyBonusData::Packaged().cardCoins.empty());
    // The room's name is streamed into the check, as the loop would otherwise not tell which room
    // has no awards.
    for (RoomsEnum room : {RoomsEnum::CatsRoom, RoomsEnum::HorsesRoom, RoomsEnum::BearsRoom})
        EXPECT_FALSE(AwardsData::Packaged().Of(room).empty()) << RoomName(room);
}

TEST(HudData, MistakesNameTheFileAndTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Indexes in the messages count from zero: in {10, -5} the second value is the bad one, hence
    // cardCoins[1]. For the wrong type the case asks just for the field's name.
    for (Case c : {Case{R"({"cardCoins": []})", "cardCoins has no cards"},
                   Case{R"({"cardCoins": [10, -5]})", "cardCoins[1] is negative"},
                   Case{R"({"cardCoins": "many"})", "cardCoins"}}) {
        std::filesystem::path file = Write("daily.json", c.text);
        std::string error = ErrorOf([&] { DailyBonusData::Load(file); });
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        std::filesystem::remove(file);
    }
    // One mistake stands in each room, so the room's key has to appear in the message too. The
    // doubled name is reported at the later entry: the first "A" is index 0 and the repeat is
    // BearsRoom[1].
    for (Case c : {Case{R"({"CatsRoom": [{"name": "", "picture": "p"}]})", "CatsRoom[0].name is empty"},
                   Case{R"({"HorsesRoom": [{"name": "A", "picture": ""}]})", "HorsesRoom[0].picture is empty"},
                   Case{R"({"BearsRoom": [{"name": "A", "picture": "p"}, {"name": "A", "picture": "q"}]})",
                        "BearsRoom[1].name \"A\" is used twice"}}) {
        std::filesystem::path file = Write("awards.json", c.text);
        std::string error = ErrorOf([&] { AwardsData::Load(file); });
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        std::filesystem::remove(file);
    }
}

}  // namespace
