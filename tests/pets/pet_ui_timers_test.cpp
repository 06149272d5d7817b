// The pet canvas's timer text and the offsets that move apart the sleep timers of pets in neighbouring beds.
#include "pets/ui/pet_sleep_ui_pos_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PetUiTimers, MinutesAndSecondsUnderAnHourAndHoursFromOneHourOn) {
    struct Case {
        double seconds;
        const char* shown;
    };
    for (Case c : {Case{0, "00:00"}, Case{0.9, "00:00"}, Case{59, "00:59"}, Case{59.99, "00:59"}, Case{60, "01:00"},
                   Case{600, "10:00"}, Case{3599, "59:59"}, Case{3599.5, "59:59"}, Case{3600, "01:00:00"},
                   Case{36000 + 62, "10:01:02"}, Case{86399, "23:59:59"},
                   // Whole days are not shown: one day, one hour, one minute and one second.
                   Case{90061, "01:01:01"}, Case{86400 + 59, "00:59"}})
        EXPECT_EQ(PetUiModule::GetTimerFormat(c.seconds), c.shown) << c.seconds << " s";
}

TEST(PetUiTimers, NeighbouringSleepersMoveApartByTheRowsThatNameTheirBeds) {
    using Pet::PosAdjustmentCorrelation;
    const std::vector<PosAdjustmentCorrelation> rows = {
        {0, 1, {-0.4f, 0.0f}, {0.4f, 0.0f}},
        {1, 2, {0.0f, 0.3f}, {0.5f, 0.0f}},
        {3, 4, {-1.0f, 0.0f}, {1.0f, 0.0f}},
    };
    struct Case {
        std::vector<int> taken;
        std::map<int, glm::vec2> offsets;
    };
    for (const Case& c : {
             Case{{}, {}},
             Case{{0}, {}},
             Case{{0, 1}, {{0, {-0.4f, 0.0f}}, {1, {0.4f, 0.0f}}}},
             // Bed 1 is named by two rows: its offsets add up.
             Case{{2, 1, 0}, {{0, {-0.4f, 0.0f}}, {1, {0.4f, 0.3f}}, {2, {0.5f, 0.0f}}}},
             // Bed 3 has no neighbour asleep, and bed 5 is in no row: neither has an offset.
             Case{{0, 1, 3, 5}, {{0, {-0.4f, 0.0f}}, {1, {0.4f, 0.0f}}}},
         }) {
        std::map<int, glm::vec2> got = Pet::SleepTimerOffsets(c.taken, rows);
        EXPECT_EQ(got.size(), c.offsets.size()) << c.taken.size() << " beds taken";
        for (const auto& [slot, offset] : c.offsets) {
            ASSERT_TRUE(got.contains(slot)) << "bed " << slot;
            EXPECT_FLOAT_EQ(got[slot].x, offset.x) << "bed " << slot;
            EXPECT_FLOAT_EQ(got[slot].y, offset.y) << "bed " << slot;
        }
    }
}

TEST(PetUiTimers, ABedTakenTwiceInTheListCountsOnce) {
    std::vector<Pet::TakenBed> beds = {{2, nullptr}, {4, nullptr}};
    EXPECT_TRUE(Pet::PetSleepUIPosController::DoesBedsContainIndex(4, beds));
    EXPECT_FALSE(Pet::PetSleepUIPosController::DoesBedsContainIndex(3, beds));
    auto got = Pet::SleepTimerOffsets({1, 1, 0}, {{0, 1, {1.0f, 0.0f}, {2.0f, 0.0f}}});
    EXPECT_FLOAT_EQ(got[1].x, 2.0f) << "a row applies once, however the list repeats a slot";
}

}  // namespace
