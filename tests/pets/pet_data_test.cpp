// A pet's saved record: what it keeps of the pet, its file, and what the time away makes of it on the next load.
#include "pets/pet_data.hpp"
#include "framework/support/store_test.hpp"

#include <cmath>
#include <limits>

namespace {

namespace fs = std::filesystem;

// A store of the test's own, with empty data and assets folders.
class PetRecord : public framework_testing::StoreTest {};

// Builds the pet that most record tests start from, a sleeper in bed with every saved field but
// two set to a value that can be told apart. Tests overwrite just the fields they are about. The
// time since the last close-up and the age have no source here, and the record is expected to hold
// 0 for both.
PetSnapshot Sleeper() {
    PetSnapshot pet;
    pet.needs = {{4, 0.25f}, {7, 0.5f}};
    pet.curSleepTime = 300;
    pet.currentNeedIndex = 3;
    pet.bedPositionIndex = 2;
    pet.isInBed = true;
    pet.originAttachments = {"3-collar", "1-hat"};
    pet.ageAlpha = 0.4f;
    pet.hatchTime = 600;
    pet.curHatchTime = -12;
    return pet;
}

// The slot survives when sleep time is left or the pet is in bed; otherwise it becomes -1, as with
// slot 4 of a pet still on its way. Being in bed is enough by itself, so slot 1 is kept at a sleep
// time of 0. A timer at -3 is saved as 0, which counts as awake.
TEST_F(PetRecord, KeepsTheSlotOfASleeperEvenOutOfBedAndNothingElse) {
    struct Case {
        const char* what;
        float sleep;
        bool inBed;
        int slot;
        float savedSleep;
        int savedSlot;
    } cases[] = {
        {"asleep in bed", 300, true, 2, 300, 2},
        {"asleep, in the wardrobe or at the party", 300, false, 2, 300, 2},
        {"awake, on its way to bed", 0, false, 4, 0, -1},
        {"awake, its timer run below zero", -3, false, 1, 0, -1},
        {"in bed as the sleep ends", 0, true, 1, 0, 1},
    };
    for (const Case& c : cases) {
        PetSnapshot pet = Sleeper();
        pet.curSleepTime = c.sleep;
        pet.isInBed = c.inBed;
        pet.bedPositionIndex = c.slot;
        PetData record(pet);
        EXPECT_EQ(record.sleepTime, c.savedSleep) << c.what;
        EXPECT_EQ(record.bedPositionIndex, c.savedSlot) << c.what;
    }
}

// The pet's counter runs one ahead of the need that is due, so 3 is saved as 2 and 1 as 0. A
// counter of 0 has nothing before it and stays 0 instead of becoming -1.
TEST_F(PetRecord, SavesTheDueNeedsPlaceAndNoNumberThatCannotBeWritten) {
    for (auto [counter, saved] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{3, 2}}) {
        PetSnapshot pet = Sleeper();
        pet.currentNeedIndex = counter;
        EXPECT_EQ(PetData(pet).currentNeedIndex, saved) << counter;
    }
    // JSON has no form for a NaN or an infinity, so the record turns such a value into 0 as it is
    // built. The second need keeps its 0.5, which shows that one bad number does not clear its
    // neighbours.
    PetSnapshot pet = Sleeper();
    pet.needs[0].value = std::numeric_limits<float>::quiet_NaN();
    pet.ageAlpha = std::numeric_limits<float>::infinity();
    PetData record(pet);
    EXPECT_EQ(record.needs[0].value, 0.0f);
    EXPECT_EQ(record.needs[1].value, 0.5f);
    EXPECT_EQ(record.ageAlpha, 0.0f);
    EXPECT_EQ(record.hatchTime, -12.0f) << "a ripe egg's countdown stays below zero";
    EXPECT_EQ(record.timeSinceLastCloseUp, 0.0f);
    EXPECT_EQ(record.age, 0);
}

TEST_F(PetRecord, IsOneFilePerBreedWithItsFieldsInOrder) {
    EXPECT_FALSE(PetData::Load(Pet::Breed::zebraHorse)) << "a pet never saved";
    PetData record(Sleeper());
    ASSERT_TRUE(record.Save(Pet::Breed::zebraHorse));
    EXPECT_TRUE(fs::exists(data() / "Data" / "PetData" / "zebraHorse_Data.data"));
    // The exact text pins field names, order and number format, so renaming or moving a field
    // breaks files already saved. Mind the two egg times: hatchTime in the record is the pet's
    // curHatchTime, -12, while the pet's own hatchTime, 600, is written as totalHatchTime.
    EXPECT_EQ(engine::io::ToJson(record),
              R"({"needs":[{"typeIndex":4,"value":0.25},{"typeIndex":7,"value":0.5}],"hatchTime":-12.0,)"
              R"("sleepTime":300.0,"timeSinceLastCloseUp":0.0,"currentNeedIndex":2,"bedPositionIndex":2,"age":0,)"
              R"("attachments":["3-collar","1-hat"],"ageAlpha":0.4,"totalHatchTime":600.0})");
    std::optional<PetData> loaded = PetData::Load(Pet::Breed::zebraHorse);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(engine::io::ToJson(*loaded), engine::io::ToJson(record));
    EXPECT_FALSE(PetData::Load(Pet::Breed::tigerCat)) << "each breed has its own file";
}

// Growth while away runs at a twentieth of the given rate: 100 s at 0.001 adds 0.005, not 0.1. It
// adds at most 0.1 however long the absence, the blend stops at 1, and negative time adds nothing.
// A record with a whole-number age is converted instead, 1 to 0.5 and 2 to 1.0, with no growth on
// top.
TEST_F(PetRecord, TheTimeAwayAgesTheBlendConvertsOldRecordsAndRipensTheEgg) {
    struct Case {
        float ageAlpha;
        int age;
        double away;
        float blend;
    } cases[] = {
        {0.4f, 0, 100, 0.405f}, {0.4f, 0, 1e7, 0.5f}, {0.4f, 0, -3600, 0.4f},
        {0.0f, 1, 100, 0.5f},   {0.0f, 2, 0, 1.0f},   {0.95f, 0, 1e7, 1.0f},
    };
    for (const Case& c : cases) {
        PetData record;
        record.ageAlpha = c.ageAlpha;
        record.age = c.age;
        EXPECT_NEAR(record.RestoredAgeAlpha(0.001f, c.away), c.blend, 1e-6) << c.ageAlpha << " " << c.age;
    }
    PetData egg;
    egg.hatchTime = 50;
    EXPECT_EQ(egg.RestoredHatchTime(80), -30.0f);
    EXPECT_EQ(egg.RestoredHatchTime(-80), 50.0f) << "a clock set back gives no time";
}

// A place is valid from 0 up to one less than the length, so 2 of 3 is kept and 3 of 3 starts
// again. An empty sequence also gives 0, so the result alone does not prove that there is an entry
// to read.
TEST_F(PetRecord, ASavedPlaceOutsideTheSequenceStartsItAgain) {
    for (auto [saved, length, place] : {std::tuple{2, 3u, 2}, std::tuple{3, 3u, 0}, std::tuple{9, 3u, 0},
                                        std::tuple{-1, 3u, 0}, std::tuple{0, 0u, 0}}) {
        PetData record;
        record.currentNeedIndex = saved;
        EXPECT_EQ(record.RestoredNeedIndex(length), place) << saved << " of " << length;
    }
}

TEST_F(PetRecord, ARestoredSleepLastsWhatWasLeftLessTheTimeAwayWhateverTheRefillTime) {
    PetData record;
    record.sleepTime = 300;
    SavedSleep sleep = record.RestoredSleep(60);
    EXPECT_TRUE(sleep.Continues());
    EXPECT_FALSE(sleep.EndedWhileAway());
    EXPECT_EQ(sleep.Remaining(), 240.0f);
    // The level is worked back from the time left: 240 s of an 1800 s refill gives 1 - 240/1800,
    // about 0.867, and of a 240 s refill gives 0. For a 10 s refill the sum would be -23, which is
    // held at 0, so there the level no longer tells the time left and Remaining must be used.
    for (float refill : {1800.0f, 240.0f}) {
        float level = sleep.NeedLevel(refill);
        EXPECT_NEAR((1 - level) * refill, 240.0f, 1e-3) << refill;
    }
    EXPECT_EQ(sleep.NeedLevel(10), 0.0f) << "a short refill time starts the need empty, the sleep still lasts 240 s";

    record.sleepTime = 120;
    SavedSleep over = record.RestoredSleep(200);
    EXPECT_FALSE(over.Continues());
    EXPECT_TRUE(over.EndedWhileAway());
    EXPECT_EQ(over.Remaining(), 0.0f);

    // Both an ended sleep and no sleep at all have nothing remaining. The saved time tells them
    // apart: 120 s less 200 s ended while away, but a saved 0 means there was no sleep to end.
    record.sleepTime = 0;
    EXPECT_FALSE(record.RestoredSleep(200).EndedWhileAway()) << "a pet saved awake";
    record.sleepTime = 120;
    EXPECT_EQ(record.RestoredSleep(-500).Remaining(), 120.0f) << "a clock set back gives no time";
}

}  // namespace
