// The stats store: both saved forms, the order of names, defaults, and records that name a stat twice.
#include "framework/persistence/saved_stats.hpp"

#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/record_file.hpp"
#include "framework/support/store_test.hpp"

using framework_testing::StoreTest;

namespace {
// The stats live in static dictionaries that all tests in one process share, so this fixture
// empties them before each test. Load and Save then move them between those dictionaries and the
// record stored under SAVE_KEY.
class Stats : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        SavedStats::ResetForNewRun();
    }
    // As a new run: the record loaded (or a new one) initialises the dictionaries.
    void Load() {
        // InitializeStats takes only the first record after a reset. Without this line a second
        // Load in one test would keep the values in memory and prove nothing about the file.
        SavedStats::ResetForNewRun();
        auto record = DataManager::LoadData<SavedStats>(SavedStats::SAVE_KEY);
        (record ? *record : SavedStats()).InitializeStats();
    }
    // Copies the dictionaries into a fresh record, so the older parallel lists stay empty and
    // stats loaded from them are written back as pairs.
    void Save() {
        SavedStats record;
        record.ReadDictionaryToKeyValue();
        DataManager::SaveData(SavedStats::SAVE_KEY, record);
    }
    // Gives the decoded text itself, so that a test can check key order and empty lists. The
    // result is dereferenced unchecked: call it only after a save has written a readable record.
    std::string SavedJson() {
        return *Norvale::RecordFile::Decode(engine::io::ReadFile(data() / "Data" / "SavedStats" / "Saved_Stats.data"));
    }
};
}  // namespace

TEST_F(Stats, SetSavedAndReloadedInFirstSetOrder) {
    Load();
    SavedStats::SetStat("tutorial_progress", 3);
    SavedStats::SetStringStat("last_scene", "MainMap");
    SavedStats::SetStat("music_muted", 1);
    // Setting a name again changes its value in place: 3 becomes 4, yet tutorial_progress stays
    // ahead of music_muted in the saved list.
    SavedStats::SetStat("tutorial_progress", 4);
    EXPECT_EQ(SavedStats::GetStat("absent", -1), -1);
    Save();
    EXPECT_EQ(SavedJson(), R"({"stringData":[{"k":"last_scene","v":"MainMap"}],)"
                           R"("intData":[{"k":"tutorial_progress","v":4},{"k":"music_muted","v":1}],)"
                           R"("statNames":[],"statOccurrences":[],"stringStatNames":[],"stringStatOccurrences":[]})");
    Load();
    EXPECT_EQ(SavedStats::GetStat("tutorial_progress", 0), 4);
    EXPECT_EQ(SavedStats::GetStat("music_muted", 0), 1);
    EXPECT_EQ(SavedStats::GetStringStat("last_scene", ""), "MainMap");
    EXPECT_FALSE(SavedStats::GetStats().Contains("absent"));
}

TEST_F(Stats, OlderParallelListsAreReadAndSavedAsPairs) {
    SavedStats old;
    old.statNames = {"a", "b"};
    old.statOccurrences = {1, 2};
    old.stringStatNames = {"last_scene"};
    old.stringStatOccurrences = {"CatsRoom"};
    // Saved directly, because Save() would write the dictionaries instead of these hand-filled
    // lists.
    DataManager::SaveData(SavedStats::SAVE_KEY, old);
    Load();
    EXPECT_EQ(SavedStats::GetStat("b", 0), 2);
    Save();
    EXPECT_NE(SavedJson().find(R"("intData":[{"k":"a","v":1},{"k":"b","v":2}])"), std::string::npos);
    EXPECT_NE(SavedJson().find(R"("stringData":[{"k":"last_scene","v":"CatsRoom"}])"), std::string::npos);

    // Integers from pairs and texts from the older lists, independently.
    SavedStats mixed;
    mixed.intData = {{"x", 5}};
    mixed.statNames = {"ignored"};
    mixed.statOccurrences = {9};
    mixed.stringStatNames = {"s"};
    mixed.stringStatOccurrences = {"t"};
    // Load has already initialised the dictionaries above, so without a reset the mixed record
    // would be passed over.
    SavedStats::ResetForNewRun();
    mixed.InitializeStats();
    EXPECT_EQ(SavedStats::GetStat("x", 0), 5);
    // intData has an entry, so the older integer lists are not merged in: the default 0 comes
    // back, not 9. stringData is empty, so the texts do come from their lists.
    EXPECT_EQ(SavedStats::GetStat("ignored", 0), 0);
    EXPECT_EQ(SavedStats::GetStringStat("s", ""), "t");
}

TEST_F(Stats, OnlyTheFirstRecordOfARunCounts) {
    SavedStats first;
    first.intData = {{"coins", 10}};
    first.InitializeStats();
    SavedStats later;
    later.intData = {{"coins", 99}, {"other", 1}};
    // No reset comes between the two records, so the second changes nothing: coins stays 10 rather
    // than 99, and other is not added.
    later.InitializeStats();
    EXPECT_EQ(SavedStats::GetStat("coins", 0), 10);
    EXPECT_EQ(SavedStats::GetStat("other", 0), 0);
}

TEST_F(Stats, StringDefaultIsStoredIntegerDefaultIsNot) {
    Load();
    EXPECT_EQ(SavedStats::GetStringStat("last_scene", "MainMap"), "MainMap");
    // The call before stored "MainMap" as the value, so this different default goes unused.
    EXPECT_EQ(SavedStats::GetStringStat("last_scene", "Other"), "MainMap");
    // Only the side effect matters here: reading with a default must leave no entry for the save
    // below to write.
    SavedStats::GetStat("never_set", 5);
    Save();
    EXPECT_EQ(SavedJson().find("never_set"), std::string::npos);
    EXPECT_NE(SavedJson().find("MainMap"), std::string::npos);
}

// A name given twice takes its last value where it was first given; unequal lists give their complete pairs.
TEST_F(Stats, DuplicateNamesAndUnequalListsLoadTheCompletePairs) {
    SavedStats pairs;
    pairs.intData = {{"a", 1}, {"b", 2}, {"a", 3}};
    pairs.stringStatNames = {"s", "t", "s"};
    // Three names meet two values, so the last "s" has no partner and is dropped. "s" therefore
    // keeps "1", whereas "a" above has a complete second pair and becomes 3.
    pairs.stringStatOccurrences = {"1", "2"};
    pairs.InitializeStats();
    EXPECT_EQ(SavedStats::GetStat("a", 0), 3);
    EXPECT_EQ(SavedStats::GetStats().entries().front().first, "a");
    EXPECT_EQ(SavedStats::GetStats().size(), 2u);
    EXPECT_EQ(SavedStats::GetStringStat("s", ""), "1");
    EXPECT_EQ(SavedStats::GetStringStats().size(), 2u);

    SavedStats::ResetForNewRun();
    SavedStats lists;
    lists.statNames = {"a", "b", "c"};
    lists.statOccurrences = {1};
    lists.InitializeStats();
    EXPECT_EQ(SavedStats::GetStats().size(), 1u);
}

TEST_F(Stats, DamagedRecordStartsEmptyStats) {
    engine::io::AtomicWrite(data() / "Data" / "SavedStats" / "Saved_Stats.data", "cut sh");
    // Loading must get past the unreadable file and still initialise the dictionaries, or the
    // calls below would throw.
    Load();
    EXPECT_EQ(SavedStats::GetStat("tutorial_progress", 0), 0);
    SavedStats::SetStat("tutorial_progress", 1);
    EXPECT_EQ(Errors("Saved_Stats.data"), 1);
}

// SetUp leaves the dictionaries reset and nothing loads them here, so even a read with a default
// throws instead of returning it.
TEST_F(Stats, UseBeforeLoadingThrows) {
    EXPECT_THROW(SavedStats::GetStat("a", 0), std::logic_error);
    EXPECT_THROW(SavedStats::SetStringStat("a", "b"), std::logic_error);
}
