// Game state: which price column the balance test gives, the ten minutes in which a variant may still be stored,
// and the spot two draggable objects may not share.
#include "framework/config/ab_testing.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "game_fixture.hpp"
#include "shell/game/draggable_room_object.hpp"
#include "shell/game/game_manager.hpp"

#include <gtest/gtest.h>

namespace {

using game_testing::GameTest;

class GameStateTest : public GameTest {
protected:
    void TearDown() override {
        // The tests write these statics directly, so they are put back here or the next test would
        // start with them.
        Norvale::ABTesting::state = 0;
        Norvale::ABTesting::test_id = 0;
        Norvale::ABTesting::variant_id = 0;
        Norvale::SavedData::total_play_time = 0;
        GameTest::TearDown();
    }
    GameManager& Manager() {
        auto& manager = scene().Create("GameManager").AddComponent<GameManager>();
        // Wakes the manager at once, without running a frame, so a test can still set things up
        // before the first one.
        engine().FlushWakes();
        return manager;
    }
};

TEST_F(GameStateTest, TheBalanceVersionIsTheStoredVariantOfTheBalancingTestOnly) {
    // Variant 3 of test 1 gives balance 3, but the same variant of test 2 gives 0. Within test 1,
    // variants 0 and -1 both give 0.
    struct Case {
        int testId;
        int variant;
        int balance;
    } cases[] = {{1, 3, 3}, {2, 3, 0}, {1, 0, 0}, {1, -1, 0}};
    EXPECT_EQ(GameManager::GetBalanceVersion(), 0) << "nothing stored";
    for (const Case& c : cases) {
        SavedStats::SetStat(GameManager::AB_TEST_ID, c.testId);
        SavedStats::SetStat(GameManager::AB_TEST_VARIANT, c.variant);
        EXPECT_EQ(GameManager::GetBalanceVersion(), c.balance) << c.testId << "/" << c.variant;
    }
}

TEST_F(GameStateTest, AVariantAssignedAfterTenMinutesOfPlayIsNeverStored) {
    for (double playTime : {599.0, 600.0}) {
        // Each pass starts with nothing stored; otherwise the variant stored in the pass of 599
        // seconds would still be found in the pass of 600.
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
        GameManager::ResetForNewRun();
        Norvale::SavedData::total_play_time = playTime;
        Norvale::ABTesting::state = 0;
        GameManager& manager = Manager();
        Frames(1);
        // The assignment arrives a frame after the manager began, so it has to be noticed while
        // the game runs and not just at the start.
        Norvale::ABTesting::state = Norvale::ABTesting::STATE_ENABLED;
        Norvale::ABTesting::test_id = 1;
        Norvale::ABTesting::variant_id = 2;
        Frames(2);
        // The comparison is strict: with a limit of ten minutes, 599 seconds still stores the
        // variant and 600 no longer does.
        bool stored = playTime < GameManager::PLAY_TIME_TO_AVOID_AB;
        EXPECT_EQ(GameManager::AbTestVariantSet(), stored) << playTime;
        EXPECT_EQ(GameManager::GetBalanceVersion(), stored ? 2 : 0) << playTime;
        engine::Destroy(manager.object());
        // The frame lets the destruction finish before the next pass creates its own manager.
        Frames(1);
    }
}

class StandingObject : public DraggableRoomObject {
public:
    glm::vec3 at{0.0f};
    glm::vec3 RoomPosition() const override { return at; }
    bool IsHeld() const override { return false; }
    void Place(bool) override {}
};

TEST_F(GameStateTest, TwoObjectsCloserThanATenthShareASpot) {
    GameManager& manager = Manager();
    auto& first = scene().Create("Ball").AddComponent<StandingObject>();
    auto& second = scene().Create("Bowl").AddComponent<StandingObject>();
    manager.AssignDraggableObject(first);
    manager.AssignDraggableObject(second);
    second.at = {0.09f, 0.0f, 0.0f};
    EXPECT_TRUE(manager.AnyOtherDraggableObjectsInPos(first, first.at));
    // The position passed in is what counts, not where the first object stands: the second object
    // is 0.2 away from it, so the spot is free.
    EXPECT_FALSE(manager.AnyOtherDraggableObjectsInPos(first, second.at + glm::vec3(0.0f, 0.2f, 0.0f)));
    second.at = {0.1f, 0.0f, 0.0f};
    // A distance of exactly 0.1 no longer counts as shared. The first object stands on the very
    // spot asked about, so the result also shows that an object does not block itself.
    EXPECT_FALSE(manager.AnyOtherDraggableObjectsInPos(first, first.at));
}

}  // namespace
