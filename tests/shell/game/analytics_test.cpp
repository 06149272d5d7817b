// Game analytics events: the variant prefix, events without a value, and the run's one report of too many events.
#include "framework/persistence/saved_stats.hpp"
#include "game_fixture.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"

#include <gtest/gtest.h>

namespace {

using game_testing::GameTest;

class AnalyticsTest : public GameTest {};

TEST_F(AnalyticsTest, TheCategoryCarriesTheStoredVariantAndAMissingValueStaysMissing) {
    GoogleEventsManager::SendCustomEvent("Progress", "Misc", "before");
    // Variant 0 is a stored variant like the others: the next event gets the "(Variant 0)" prefix,
    // while the one sent before anything was stored has a bare category.
    SavedStats::SetStat(GameManager::AB_TEST_VARIANT, 0);
    GoogleEventsManager::SendCustomEvent("Progress", "Pets", "with_value", 42);
    SavedStats::SetStat(GameManager::AB_TEST_VARIANT, 2);
    GoogleEventsManager::SendCustomEvent("Progress", "Pets", "later");
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].category, "Progress");
    // The value is optional, so an event sent without one reads as empty and not as 0.
    EXPECT_FALSE(events[0].value);
    EXPECT_EQ(events[1].category, "(Variant 0)Progress");
    EXPECT_EQ(events[1].action, "Pets");
    EXPECT_EQ(events[1].label, "with_value");
    EXPECT_EQ(events[1].value, 42);
    EXPECT_EQ(events[2].category, "(Variant 2)Progress");
}

TEST_F(AnalyticsTest, The451stEventIsFollowedByOneLimitReportAndSendingGoesOn) {
    for (int i = 1; i <= 460; ++i)
        GoogleEventsManager::SendCustomEvent("Misc", "Events", "event_" + std::to_string(i));
    auto events = Events();
    // The 460 events and one report make 461. Index 450 holds event 451, index 451 the report, and
    // event 452 moves up to index 452, so the last event sent stands at index 460.
    ASSERT_EQ(events.size(), 461u);
    EXPECT_EQ(events[450].label, "event_451");
    EXPECT_EQ(events[451].label, "max_events_per_session_reached");
    EXPECT_TRUE(events[451].value) << "the report carries the play time";
    EXPECT_EQ(events.back().label, "event_460");
}

}  // namespace
