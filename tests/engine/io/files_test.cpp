// Atomic writes under interruption, and the helpers the stores are built from.
#include "engine/io/files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine::io;

namespace {
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / fmt::format("files-test-{}", ::getpid());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        faults::SetWriteFault(nullptr);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

constexpr faults::WriteStep kSteps[] = {faults::WriteStep::TempCreated, faults::WriteStep::HalfWritten,
                                        faults::WriteStep::Written, faults::WriteStep::Synced,
                                        faults::WriteStep::Renamed};
constexpr int kCrashed = 3;
}  // namespace

// A write that fails at any step leaves the old file whole and no temporary file behind (until the rename, after
// which the new file is in place).
TEST_F(Files, FailedWriteLeavesOldOrNewState) {
    fs::path file = folder_ / "save.json";
    AtomicWrite(file, "old state");
    std::string fresh(10000, 'n');
    for (auto step : kSteps) {
        faults::SetWriteFault([step](faults::WriteStep at) { return at != step; });
        EXPECT_THROW(AtomicWrite(file, fresh), IoError);
        std::string now = ReadFile(file);
        if (step == faults::WriteStep::Renamed) {
            EXPECT_EQ(now, fresh);
            faults::SetWriteFault(nullptr);
            AtomicWrite(file, "old state");
        } else {
            EXPECT_EQ(now, "old state") << int(step);
        }
        EXPECT_EQ(ListFolder(folder_), std::vector<std::string>{"save.json"}) << int(step);
    }
}

// The process dies at each step, as a crash or power cut would stop it: the file is then the old one or the new one,
// never a mix or a truncation.
TEST_F(Files, CrashAtAnyStepLeavesOldOrNewState) {
    // Forked without re-running the test, so the child writes into this test's folder.
    GTEST_FLAG_SET(death_test_style, "fast");
    fs::path file = folder_ / "save.json";
    std::string fresh(100000, 'n');
    for (auto step : kSteps) {
        AtomicWrite(file, "old state");
        EXPECT_EXIT(
            {
                faults::SetWriteFault([step](faults::WriteStep at) {
                    if (at == step) ::_exit(kCrashed);
                    return true;
                });
                AtomicWrite(file, fresh);
            },
            ::testing::ExitedWithCode(kCrashed), "");
        std::string now = ReadFile(file);
        if (step == faults::WriteStep::Renamed)
            EXPECT_TRUE(now == fresh) << "the new state is not in place";
        else
            EXPECT_EQ(now, "old state") << int(step);
    }
}

TEST_F(Files, WriteMakesFoldersAndReplaces) {
    fs::path file = folder_ / "Data" / "Player" / "player_data.data";
    AtomicWrite(file, std::string("a\0b", 3));
    EXPECT_EQ(ReadFile(file), std::string("a\0b", 3));
    AtomicWrite(file, "");
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_THROW(ReadFile(folder_ / "missing"), IoError);
    EXPECT_FALSE(TryReadFile(folder_ / "missing"));
    // A folder in the way cannot be written over.
    fs::create_directories(folder_ / "taken");
    EXPECT_THROW(AtomicWrite(folder_ / "taken", "x"), IoError);
}

TEST_F(Files, ReplaceKeepsTheOldFileAsBackup) {
    fs::path main = folder_ / "main.json";
    fs::path temp = folder_ / "temp.json";
    fs::path backup = folder_ / "backup.json";
    AtomicWrite(temp, "first");
    ReplaceFile(temp, main, backup);
    EXPECT_EQ(ReadFile(main), "first");
    EXPECT_FALSE(Exists(backup));
    AtomicWrite(temp, "second");
    ReplaceFile(temp, main, backup);
    EXPECT_EQ(ReadFile(main), "second");
    EXPECT_EQ(ReadFile(backup), "first");
    EXPECT_FALSE(Exists(temp));
}

TEST_F(Files, ListAppendAndDelete) {
    AppendFile(folder_ / "Data" / "log.txt", "one ");
    AppendFile(folder_ / "Data" / "log.txt", "two");
    EXPECT_EQ(ReadFile(folder_ / "Data" / "log.txt"), "one two");
    AtomicWrite(folder_ / "Data" / "b.data", "");
    AtomicWrite(folder_ / "Data" / "a.data", "");
    fs::create_directories(folder_ / "Data" / "c.data");
    EXPECT_EQ(ListFolder(folder_ / "Data", ".data"), (std::vector<std::string>{"a.data", "b.data"}));
    EXPECT_EQ(ListFolder(folder_ / "Data").size(), 4u);
    EXPECT_TRUE(ListFolder(folder_ / "nothing").empty());
    EXPECT_TRUE(Delete(folder_ / "Data"));
    EXPECT_FALSE(Delete(folder_ / "Data"));
    EXPECT_FALSE(Exists(folder_ / "Data"));
}

// What a killed writer left beside its records goes at the next start, in nested folders too; the records, a write
// of this very process and files that only look alike stay.
TEST_F(Files, SweepingRemovesOnlyTheTemporaryFilesOfOtherWriters) {
    const std::string own = fmt::format(".save.json.tmp-{}-0", ::getpid());
    const std::vector<std::string> left = {".save.json.tmp-4194999-3", "Data/.pet_1.data.tmp-77-12"};
    const std::vector<std::string> kept = {"save.json",     "Data/pet_1.data", own,
                                           ".notes.tmp-77", "x.tmp-77-1",      ".save.json.tmp-77-1.old"};
    for (const auto& names : {left, kept})
        for (const std::string& name : names)
            AtomicWrite(folder_ / name, "text");
    EXPECT_EQ(SweepTemporaryFiles(folder_), int(left.size()));
    for (const std::string& name : left)
        EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder_ / name)) << name;
}
