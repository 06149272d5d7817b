// The player record: seconds since a room's or the map's save date, and the gold milestones reported once each.
#include "economy/player.hpp"
#include "economy/player_controller.hpp"
#include "economy_fixture.hpp"
#include "engine/io/format.hpp"
#include "framework/persistence/saved_stats.hpp"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using economy_testing::EconomyTest;

// Checks what the static player record derives from saved dates, gold and rooms. DateText writes a
// moment as local time in the general date pattern, so a case can hold a date that the clock has
// not reached yet. Time passes by advancing the engine's wall clock instead of waiting, which
// makes the expected seconds exact. The results depend on the loaded scene and on what was
// recorded before, so the steps of a case build on each other.
std::string DateText(engine::WallClock::TimePoint moment) {
    return engine::io::FormatDate(engine::io::ToDateTime(moment, engine::io::Zone::Local),
                                  engine::io::kGeneralDatePattern);
}

class PlayerRecordTest : public EconomyTest {};

TEST_F(PlayerRecordTest, SecondsSinceASaveAreZeroForNoDateADamagedOneOrOneInTheFuture) {
    // Taken before the clock moves, which makes it 90 seconds old. The future date in the table is
    // built after the move and so lies two hours past the advanced clock.
    std::string ninetyAgo = Player::NowText();
    engine::WallClock::Advance(90);
    struct Case {
        std::string date;
        int seconds;
    } cases[] = {
        {ninetyAgo, 90},
        {"", 0},
        {"not a date", 0},
        {"13/45/2021 25:61:00", 0},
        {DateText(engine::WallClock::Now() + std::chrono::hours(2)), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerController::SecondsSince(c.date), c.seconds) << c.date;
        // The same text goes through the map's stored date, so both ways of asking must agree on
        // every row.
        SavedStats::SetStringStat(PlayerController::MAP_SAVE_DATE_KEY, c.date);
        EXPECT_EQ(PlayerController::GetPassedTimeSinceLastMapSave(), c.seconds) << "map: " << c.date;
    }
}

TEST_F(PlayerRecordTest, OnlyARoomSceneStampsAndReadsItsOwnDate) {
    // Only which scene is loaded matters here, so the scenes are built empty.
    for (Scenes room : {Scenes::CatsRoom, Scenes::Match2})
        engine().RegisterScene(std::string(SceneName(room)), int(room), [](engine::Scene&) {});
    engine().LoadScene("Match2");
    PlayerController::player.SetSaveDate();
    EXPECT_EQ(PlayerController::player.lastCatsSaveDate, "");
    engine().LoadScene("CatsRoom");
    PlayerController::player.SetSaveDate();
    engine::WallClock::Advance(30);
    EXPECT_EQ(PlayerController::GetPassedTimeSinceLastSave(), 30);
    EXPECT_EQ(PlayerController::GetPassedTimeSinceLastSaveByScene(Scenes::CatsRoom), 30);
    // The horses' room was never saved, and a missing date counts as 0 seconds.
    EXPECT_EQ(PlayerController::GetPassedTimeSinceLastSaveByScene(Scenes::HorsesRoom), 0);
    // The cats' date is still 30 seconds old, but the question without a scene follows the loaded
    // one.
    engine().LoadScene("Match2");
    EXPECT_EQ(PlayerController::GetPassedTimeSinceLastSave(), 0) << "a mini-game has no date of its own";
}

TEST_F(PlayerRecordTest, EachHundredOfGoldIsReportedOnceUpTo9900) {
    PlayerController::player.IncreaseMoneyBy(250);
    // Drops the reports of the first 250, so the list holds only the hundreds passed from 250 to
    // 720: 300 to 700.
    events.clear();
    PlayerController::player.IncreaseMoneyBy(470);
    EXPECT_EQ(events, (std::vector<std::string>{"300_gold_gained", "400_gold_gained", "500_gold_gained",
                                                "600_gold_gained", "700_gold_gained"}));
    EXPECT_EQ(SavedStats::GetStat(Player::GOLD_GAINED_STAT, 0), 720);
    events.clear();
    PlayerController::player.IncreaseMoneyBy(20);
    EXPECT_TRUE(events.empty()) << "no new hundred";
    // 740 + 9310 = 10050. The jump passes 800 to 9900 as well, yet none of them is reported, while
    // the money itself is still added.
    PlayerController::player.IncreaseMoneyBy(9310);
    EXPECT_TRUE(events.empty()) << "past 9999 nothing is reported";
    EXPECT_EQ(PlayerController::player.GetMoney(), 10050);
}

TEST_F(PlayerRecordTest, ARoomUnlockedTwiceKeepsItsFirstEntry) {
    Player& player = PlayerController::player;
    player.UnlockRoom(RoomsEnum::HorsesRoom, 600);
    // The shorter time must not replace the first: the build time stays 600 and the list keeps one
    // entry.
    player.UnlockRoom(RoomsEnum::HorsesRoom, 60);
    EXPECT_EQ(player.unlockedRooms.size(), 1u);
    EXPECT_FLOAT_EQ(player.GetBuildTime(RoomsEnum::HorsesRoom), 600);
    EXPECT_FALSE(player.IsRoomBuilt(RoomsEnum::HorsesRoom));
    player.SetRoomToBuilt(RoomsEnum::HorsesRoom);
    EXPECT_TRUE(player.IsRoomBuilt(RoomsEnum::HorsesRoom));
    EXPECT_FALSE(player.WasRoomUnlocked(RoomsEnum::BearsRoom));
}

}  // namespace
