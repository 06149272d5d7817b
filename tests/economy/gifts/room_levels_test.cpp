/*
 * Checks how gained experience turns into levels and gift boxes for a room, and where new boxes
 * are placed. The tests enter a scene, write starting stats where they matter, build a handler
 * with Handler and then call AddXp or GetRandomSpawnPosition directly, without running further
 * frames.
 */
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/core/scene.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "gifts_fixture.hpp"

namespace {

using gifts_testing::GiftsTest;

class RoomLevelsTest : public GiftsTest {
protected:
    // needs[i] is the experience that takes level i to i + 1, so its size is the top level. The
    // holder stays inactive until the room and needs are set; FlushWakes then wakes the handler at
    // once.
    GiftBoxProgressHandler& Handler(std::vector<int> needs, RoomsEnum room = RoomsEnum::CatsRoom) {
        engine::Object& holder = scene().Create("GiftProgress");
        holder.SetActive(false);
        auto& handler = holder.AddComponent<GiftBoxProgressHandler>();
        handler.room = room;
        handler.xpNeededForLevel = std::move(needs);
        holder.SetActive(true);
        engine().FlushWakes();
        return handler;
    }
};

TEST_F(RoomLevelsTest, ExperienceRaisesOneLevelAtATimeAndDropsTheRest) {
    struct Case {
        const char* what;
        int level, xp, gain, level_after, xp_after;
    } cases[] = {
        {"beyond the need: nothing carries over", 2, 8, 25, 3, 0},
        {"exactly the need", 1, 3, 2, 2, 0},
        {"short of the need", 0, 0, 2, 0, 2},
        {"a gain of 0 still checks", 1, 5, 0, 2, 0},
    };
    Enter(Scenes::CatsRoom);
    // First case: 8 + 25 = 33 passes level 2's need of 10, so the level is 3 and the other 23 are
    // dropped, though they would cover the next need of 20. Last case: 5 already meets level 1's
    // need of 5, and a gain of 0 is enough to notice it.
    for (const Case& c : cases) {
        SavedStats::SetStat("CatsRoom_gift_box_lvl", c.level);
        SavedStats::SetStat("CatsRoom_gift_box_xp", c.xp);
        GiftBoxProgressHandler& handler = Handler({3, 5, 10, 20});
        handler.AddXp(c.gain);
        EXPECT_EQ(handler.GetCurrentLevel(), c.level_after) << c.what;
        EXPECT_EQ(handler.GetCurrentXp(), c.xp_after) << c.what;
        EXPECT_EQ(SavedStats::GetStat("CatsRoom_gift_box_lvl", -1), c.level_after) << c.what;
        EXPECT_EQ(SavedStats::GetStat("CatsRoom_gift_box_xp", -1), c.xp_after) << c.what;
        engine().DestroyImmediate(handler.object());
    }
}

TEST_F(RoomLevelsTest, AtTheTopLevelSomeGainsQueueClothesBoxesAndNoStatIsWritten) {
    Enter(Scenes::CatsRoom);
    SavedStats::SetStat("HorsesRoom_gift_box_lvl", 2);
    GiftBoxProgressHandler& handler = Handler({3, 5}, RoomsEnum::HorsesRoom);
    constexpr int kGains = 1000;
    for (int i = 0; i < kGains; ++i)
        handler.AddXp(7);
    // Two needs make level 2 the top. The experience keeps growing in the handler, while the
    // default of -1 shows that no experience stat was written.
    EXPECT_EQ(handler.GetCurrentXp(), 7 * kGains);
    EXPECT_EQ(SavedStats::GetStat("HorsesRoom_gift_box_xp", -1), -1);
    EXPECT_EQ(SavedStats::GetStat("HorsesRoom_gift_box_lvl", -1), 2);
    int queued = int(handler.clothesGiftBoxes.giftBoxes.size());
    // The bounds lie around 300 boxes in 1000 gains. For independent draws at 0.3 the deviation is
    // about 14.5, so 50 either way is more than three deviations.
    EXPECT_GT(queued, 250);
    EXPECT_LT(queued, 350);

    SavedStats::SetStat("HorsesRoom_all_clothes_unlocked", 1);
    for (int i = 0; i < 100; ++i)
        handler.AddXp(1);
    EXPECT_EQ(int(handler.clothesGiftBoxes.giftBoxes.size()), queued);
}

TEST_F(RoomLevelsTest, OnlyALevelReachedAwayFromTheRoomMarksNewGifts) {
    for (Scenes where : {Scenes::CatsRoom, Scenes::FindCats, Scenes::MainMap}) {
        GiftStatus::ResetForNewRun();
        SavedStats::SetStat("CatsRoom_gift_box_lvl", 0);
        Enter(where);
        GiftBoxProgressHandler& handler = Handler({1, 1});
        handler.AddXp(1);
        EXPECT_EQ(GiftStatus::HasRoomNewGifts(RoomsEnum::CatsRoom), where != Scenes::CatsRoom) << SceneName(where);
        engine().DestroyImmediate(handler.object());
    }
}

TEST_F(RoomLevelsTest, SpawnPlacesFillFromTheMiddleOutwardsThenGoRandom) {
    Enter(Scenes::MainMap);
    GiftBoxProgressHandler& handler = Handler({5});
    engine::Object& start = scene().Create("Start");
    engine::Object& end = scene().Create("End");
    end.transform().SetPosition({10, 0, 0});
    handler.spawnPosStart = start;
    handler.spawnPosEnd = end;
    // The middle is 5 and the step 1.4: one step left, one right, then two steps out, and so on. A
    // fourth step left would be 5 - 5.6, outside the stretch, so there are seven places.
    const float expected[] = {5.0f, 3.6f, 6.4f, 2.2f, 7.8f, 0.8f, 9.2f};
    for (int k = 1; k <= 7; ++k) {
        auto [position, index] = handler.GetRandomSpawnPosition();
        EXPECT_EQ(index, k);
        EXPECT_NEAR(position.x, expected[k - 1], 1e-4) << k;
        // A place counts as taken through the spawnIndex of a queued box, so the box has to be
        // pushed before the next place is asked for.
        GiftBoxProgressHandler::CoinGiftBox box(5);
        box.spawnIndex = index;
        handler.coinGiftBoxes.giftBoxes.push_back(box);
    }
    auto [random, none] = handler.GetRandomSpawnPosition();
    EXPECT_EQ(none, -1);
    EXPECT_GE(random.x, 0.0f);
    EXPECT_LE(random.x, 10.0f);
    // An opened box frees its place for the next new one.
    handler.coinGiftBoxes.giftBoxes.erase(handler.coinGiftBoxes.giftBoxes.begin() + 2);
    // The third box pushed held index 3, and that gap is filled before a random place is used.
    EXPECT_EQ(handler.GetRandomSpawnPosition().second, 3);
}

}  // namespace
