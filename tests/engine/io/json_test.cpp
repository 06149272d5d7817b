// Records to JSON and back: declared order, defaults for what is missing, and errors that name the field.
#include "engine/io/json.hpp"

#include <gtest/gtest.h>

using namespace engine::io;

namespace {
// The numbers are what the JSON holds (Built is written as 2), so renumbering would change the
// meaning of text already written.
enum class BuildState { Locked = 0, Building = 1, Built = 2 };

struct UnlockedRoom {
    std::string room;
    BuildState state = BuildState::Locked;
    double finishTime = 0;
    // The order here is the order in the output, and a member not listed would be neither written
    // nor read.
    static auto JsonFields() {
        return Fields(Field("room", &UnlockedRoom::room), Field("state", &UnlockedRoom::state),
                      Field("finishTime", &UnlockedRoom::finishTime));
    }
};

struct Player {
    int money = 100;
    std::string lastSaveDate;
    bool tutorialDone = false;
    float volume = 0.8f;
    std::vector<std::string> purchasedItems;
    std::vector<UnlockedRoom> unlockedRooms;
    // Written as null while empty.
    std::optional<int> bestScore;
    // An eight-bit field must appear as the number 1, not as a character, and takes 0 to 255.
    std::uint8_t level = 1;
    static auto JsonFields() {
        return Fields(Field("money", &Player::money), Field("lastSaveDate", &Player::lastSaveDate),
                      Field("tutorialDone", &Player::tutorialDone), Field("volume", &Player::volume),
                      Field("purchasedItems", &Player::purchasedItems), Field("unlockedRooms", &Player::unlockedRooms),
                      Field("bestScore", &Player::bestScore), Field("level", &Player::level));
    }
};
}  // namespace

TEST(Json, WritesCompactInDeclaredOrder) {
    Player player;
    player.money = 250;
    player.lastSaveDate = "07/04/2021 14:05:09";
    player.purchasedItems = {"tigerCat", "HorsesRoom"};
    player.unlockedRooms = {{"CatsRoom", BuildState::Built, 12.5}};
    EXPECT_EQ(ToJson(player),
              R"({"money":250,"lastSaveDate":"07/04/2021 14:05:09","tutorialDone":false,"volume":0.8,)"
              R"("purchasedItems":["tigerCat","HorsesRoom"],"unlockedRooms":[{"room":"CatsRoom","state":2,)"
              R"("finishTime":12.5}],"bestScore":null,"level":1})");
    Player back = FromJson<Player>(ToJson(player));
    // The texts are compared because Player defines no equality of its own.
    EXPECT_EQ(ToJson(back), ToJson(player));
}

TEST(Json, MissingAndUnknownFields) {
    // Missing and null fields keep their defaults; names the record lacks are ignored.
    Player player = FromJson<Player>(R"({"bestScore":7,"extra":{"deep":[1,2]},"lastSaveDate":null,"money":5})");
    EXPECT_EQ(player.money, 5);
    EXPECT_EQ(player.bestScore, 7);
    EXPECT_EQ(player.lastSaveDate, "");
    EXPECT_FLOAT_EQ(player.volume, 0.8f);
    EXPECT_EQ(FromJson<Player>("{}").money, 100);
    // Reading into an existing record changes only what the text has.
    Player kept;
    kept.money = 9;
    // This overload fills a record the caller owns: money stays 9 and does not return to the
    // default 100.
    FromJson(R"({"tutorialDone":true})", kept);
    EXPECT_EQ(kept.money, 9);
    EXPECT_TRUE(kept.tutorialDone);
}

TEST(Json, WrongTypesNameTheField) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Messages are matched as fragments. 3000000000 exceeds a 32-bit int and 300 exceeds level's
    // eight bits. In the rooms row the empty first element is accepted with its defaults, so the
    // path names index 1, counted from zero.
    const Case cases[] = {
        {R"({"money":"lots"})", "field 'money': expected a whole number, found string"},
        {R"({"money":1.5})", "field 'money': expected a whole number"},
        {R"({"money":3000000000})", "field 'money': 3000000000 is out of range"},
        {R"({"level":300})", "field 'level': 300 is out of range"},
        {R"({"level":-1})", "field 'level': -1 is out of range"},
        {R"({"unlockedRooms":[{},{"state":"built"}]})", "field 'unlockedRooms[1].state': expected a whole number"},
        {R"({"purchasedItems":"tigerCat"})", "field 'purchasedItems': expected an array, found string"},
        {R"({"tutorialDone":1})", "field 'tutorialDone': expected true or false"},
        {R"([1,2])", "the document: expected an object, found array"},
        {R"({"money":)", "not JSON"},
    };
    for (const auto& c : cases) {
        try {
            FromJson<Player>(c.text);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
    // A whole number written as a decimal still reads.
    EXPECT_EQ(FromJson<Player>(R"({"money":12.0})").money, 12);
}
