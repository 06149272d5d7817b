// The toy mouse's catch chance as a pouncing cat meets it: lower near home, higher far out and on the way home,
// lower again once it has been caught; nothing catches it at its door; and with no floor near the house it rides
// out to the spot in front of the house, never to the middle of the room.
#include "rooms/toys/mouse.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

class MouseTest : public testing_support::EngineTest {
protected:
    Mouse& Place() {
        engine::Object& home = scene().Create("Home");
        home.transform().SetPosition(kHome);
        engine::Object& inside = scene().Create("Inside");
        inside.transform().SetPosition(kHome + glm::vec3(0.0f, 0.1f, 0.8f));
        engine::Object& body = scene().Create("Mouse");
        auto& mouse = body.AddComponent<Mouse>();
        mouse.returnTarget = home;
        mouse.insideHouseTransform = inside;
        mouse.houseNoCatchRadius = 1.0f;
        mouse.moveCatchChanceRadius = 5.0f;
        engine().FlushWakes();
        return mouse;
    }

    void StandAt(Mouse& mouse, float fromHome) { mouse.transform().SetPosition(kHome + glm::vec3(fromHome, 0, 0)); }

    static constexpr glm::vec3 kHome{12.0f, 0.0f, 3.0f};
};

TEST_F(MouseTest, TheCatchChanceGrowsAwayFromHomeAndDropsAfterACatch) {
    Mouse& mouse = Place();
    mouse.isActive = true;
    const struct {
        float fromHome;
        bool returning;
        bool caughtBefore;
        float threshold;
    } cases[] = {
        {1.0f, false, false, 0.6f}, {3.5f, false, false, 0.35f}, {5.0f, false, false, 0.2f}, {9.0f, false, false, 0.2f},
        {3.0f, true, false, 0.2f},  {3.0f, true, true, 0.5f},    {5.0f, false, true, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fromHome << (c.returning ? " returning" : "")
                                        << (c.caughtBefore ? " caught before" : ""));
        StandAt(mouse, c.fromHome);
        mouse.isReturning = c.returning;
        mouse.wasCaught = c.caughtBefore;
        EXPECT_NEAR(mouse.CatchThreshold(), c.threshold, 1e-5f);
    }
}

TEST_F(MouseTest, NothingCatchesTheMouseAtItsDoorOrInsideItsHouse) {
    Mouse& mouse = Place();
    mouse.isActive = true;
    StandAt(mouse, 1.0f);
    EXPECT_TRUE(mouse.ShouldCatch()) << "exactly the no-catch radius away it may be caught";
    StandAt(mouse, 0.99f);
    EXPECT_FALSE(mouse.ShouldCatch());
    EXPECT_FALSE(mouse.CanBeCatched());
    EXPECT_FALSE(mouse.wasCaught);
    StandAt(mouse, 4.0f);
    mouse.isActive = false;
    EXPECT_FALSE(mouse.CanBeCatched()) << "a mouse in its house is not out to be caught";

    // Far out a draw above the threshold catches it, and the catch is remembered.
    mouse.isActive = true;
    StandAt(mouse, 8.0f);
    int caught = 0;
    for (int i = 0; i < 200 && !mouse.wasCaught; ++i)
        caught += mouse.CanBeCatched() ? 1 : 0;
    EXPECT_EQ(caught, 1);
    EXPECT_TRUE(mouse.wasCaught);
}

TEST_F(MouseTest, WithNoFloorNearTheHouseTheMouseRidesOutToItsDoorstep) {
    Mouse& mouse = Place();
    EXPECT_EQ(mouse.HouseExitPoint(), kHome);
}

}  // namespace
