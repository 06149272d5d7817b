/*
 * Checks snapshots against real files: each test fills the data folder, creates, loads, removes or
 * resets through the controller, and then looks at both the files and the values held in memory.
 * Snapshots live in a folder inside the data folder they copy, which is why exclusion rules, name
 * checks and cleanup matter so much here. Two tests force failures, one with an entry that cannot
 * be copied and one with a failing write, to show that existing data survives.
 */
#include "diagnostics/console/game_snapshot_controller.hpp"
#include "diagnostics/diagnostics_fixture.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "framework/persistence/saved_data.hpp"

#include <gmock/gmock.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
using Norvale::GameSnapshot;
using Norvale::SavedData;
using Norvale::Utils::GameSnapshotController;
using Norvale::Utils::SnapshotStorageType;
namespace fs = std::filesystem;

class GameSnapshots : public diagnostics_testing::DiagnosticsTest {
protected:
    // A data folder as a played game leaves it.
    void Play() {
        // The store is written in the background, so the wait is what guarantees that the value 7
        // is on disk before a snapshot is taken.
        SavedData::SetInt("coins_seen", 7);
        SavedData::Save();
        SavedData::WaitForPendingSaves();
        WriteData("Data/Player/player_data.data", R"({"money":120})");
        WriteData("Data/SavedStats/Saved_Stats.data", R"({"intData":[]})");
        // This file and the three after it are the ones a snapshot has to leave out; everything
        // written before them has to be copied.
        WriteData("app_config.android", "cached configuration");
        WriteData("cache/bundle.bin", "cached bundle");
        WriteData("no_backup/device.txt", "device");
        WriteData(".lock", "");
    }

    // A missing name is recorded as a failure without stopping the test, and the caller goes on
    // with an empty snapshot.
    GameSnapshot Find(const std::string& name) {
        for (const GameSnapshot& snapshot : GameSnapshotController::GetSnapshots(SnapshotStorageType::Local))
            if (snapshot.name == name) return snapshot;
        ADD_FAILURE() << "no snapshot " << name;
        return {};
    }

    fs::path Folder(const std::string& name) { return data() / "game_snapshots" / name; }
};

TEST_F(GameSnapshots, HoldTheSavesRecordsAndStatsButNotCachesLocksOrOtherSnapshots) {
    Play();
    GameSnapshotController::CreateSnapshot("first", SnapshotStorageType::Local);
    // The second snapshot is taken while the first already exists, so it would contain the first
    // if the snapshot folder were not skipped.
    GameSnapshotController::CreateSnapshot("second", SnapshotStorageType::Local);

    fs::path second = Folder("second");
    EXPECT_TRUE(fs::exists(second / "saved_data.json"));
    EXPECT_EQ(engine::io::ReadFile(second / "Data/Player/player_data.data"), R"({"money":120})");
    EXPECT_TRUE(fs::exists(second / "Data/SavedStats/Saved_Stats.data"));
    for (const char* left_out :
         {"app_config.android", "cache/bundle.bin", "no_backup/device.txt", ".lock", "game_snapshots", "first"})
        EXPECT_FALSE(fs::exists(second / left_out)) << left_out;
    EXPECT_THAT(GameSnapshotController::GetSnapshots(SnapshotStorageType::Online), testing::IsEmpty());
}

TEST_F(GameSnapshots, ExcludeByThePathInsideTheDataFolderNotByWhereThatFolderLives) {
    // A data folder that itself lies below a "cache" folder still has everything to copy.
    fs::path nested = data() / "cache" / "norvale-pets";
    // The full path of every file now contains a "cache" part. A rule matching whole paths would
    // skip them all, and the snapshot would come out empty; only the part below the data folder
    // may count.
    engine::io::SetDataFolder(nested);
    engine::io::AtomicWrite(nested / "Data/Player/player_data.data", "{}");
    GameSnapshotController::CreateSnapshot("nested", SnapshotStorageType::Local);
    EXPECT_TRUE(fs::exists(nested / "game_snapshots/nested/Data/Player/player_data.data"));
    GameSnapshotController::ResetSavedData();
    EXPECT_FALSE(fs::exists(nested / "Data/Player/player_data.data"));
    // Back to the fixture's folder, so that teardown works on the folder it owns.
    engine::io::SetDataFolder(data());
}

TEST_F(GameSnapshots, RefuseNamesThatAreNotAFolderOfTheirOwn) {
    Play();
    GameSnapshotController::CreateSnapshot("kept", SnapshotStorageType::Local);
    // The list covers empty and blank names, the current and parent folders, both kinds of
    // separator, a leading dot and a character that is not allowed. Blanks within a name are fine,
    // as the last check of the test shows.
    for (const char* name : {"", "   ", ".", "..", "../outside", "a/b", "a\\b", ".staging", "what?"}) {
        EXPECT_FALSE(GameSnapshotController::IsValidName(name)) << name;
        GameSnapshotController::CreateSnapshot(name, SnapshotStorageType::Local);
        // The path given here points at real places: an empty name leads to the data folder itself
        // and ".." to its parent. Removal must therefore judge the name and not simply delete the
        // path it is handed.
        GameSnapshotController::RemoveSnapshot({SnapshotStorageType::Local, {}, name, (data() / name).string()});
    }
    // Nothing above or beside the snapshot folder was touched.
    EXPECT_TRUE(HasData("Data/Player/player_data.data"));
    EXPECT_TRUE(fs::exists(Folder("kept") / "saved_data.json"));
    EXPECT_FALSE(HasData("outside"));
    EXPECT_TRUE(GameSnapshotController::IsValidName("before the shop"));
}

TEST_F(GameSnapshots, ReplaceAnOlderSnapshotOfTheSameNameWhole) {
    Play();
    WriteData("Data/Pets/cat.data", "cat");
    GameSnapshotController::CreateSnapshot("level", SnapshotStorageType::Local);
    // The pet file is in the first snapshot but not in the data for the second. Copying over the
    // old folder without clearing it would leave cat.data behind, mixing two states.
    fs::remove(data() / "Data/Pets/cat.data");
    WriteData("Data/Player/player_data.data", R"({"money":5})");
    GameSnapshotController::CreateSnapshot("level", SnapshotStorageType::Local);

    EXPECT_FALSE(fs::exists(Folder("level") / "Data/Pets/cat.data"));
    EXPECT_EQ(engine::io::ReadFile(Folder("level") / "Data/Player/player_data.data"), R"({"money":5})");
    EXPECT_THAT(GameSnapshotController::GetSnapshots(SnapshotStorageType::Local), testing::SizeIs(1));
}

TEST_F(GameSnapshots, AFailedCopyLeavesTheOlderSnapshotAsItWas) {
    Play();
    GameSnapshotController::CreateSnapshot("level", SnapshotStorageType::Local);
    // A socket is no file to copy, whoever runs the test.
    int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed, and the copy below stops one byte short of the array, so the path always ends in a
    // null character.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = (data() / "Data/Player/socket").string();
    path.copy(address.sun_path, sizeof(address.sun_path) - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // Marks the second attempt: if later.data turned up in the snapshot, part of the failed copy
    // would have replaced the older one.
    WriteData("Data/Player/later.data", "later");
    GameSnapshotController::CreateSnapshot("level", SnapshotStorageType::Local);
    ::close(socket);

    EXPECT_TRUE(fs::exists(Folder("level") / "Data/Player/player_data.data"));
    EXPECT_FALSE(fs::exists(Folder("level") / "Data/Player/later.data"));
    // The abandoned copy must not be listed as a snapshot either.
    EXPECT_THAT(GameSnapshotController::GetSnapshots(SnapshotStorageType::Local), testing::SizeIs(1));
}

TEST_F(GameSnapshots, LoadPutsTheSnapshotBackAndReadsTheStoreAgain) {
    Play();
    engine::io::Preferences::SetInt("music_volume", 3);
    // Preferences have to be on disk before the snapshot, because it copies files. The load must
    // then bring back 3 in place of the 9 saved later.
    engine::io::Preferences::Save();
    GameSnapshotController::CreateSnapshot("start", SnapshotStorageType::Local);

    SavedData::SetInt("coins_seen", 99);
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    engine::io::Preferences::SetInt("music_volume", 9);
    engine::io::Preferences::Save();
    WriteData("Data/Player/player_data.data", R"({"money":0})");
    WriteData("Data/Pets/new_pet.data", "made later");

    ASSERT_TRUE(GameSnapshotController::Load(Find("start")));
    // The value comes from memory, so reading 7 instead of 99 proves that the store was read again
    // after the files were replaced.
    EXPECT_EQ(SavedData::GetInt("coins_seen", 0), 7);
    EXPECT_EQ(engine::io::Preferences::GetInt("music_volume"), 3);
    EXPECT_EQ(ReadData("Data/Player/player_data.data"), R"({"money":120})");
    // Loading restores the state as a whole: a file made after the snapshot is deleted, not kept
    // beside the restored ones.
    EXPECT_FALSE(HasData("Data/Pets/new_pet.data"));
    // What a snapshot never holds stays.
    EXPECT_EQ(ReadData("cache/bundle.bin"), "cached bundle");
    EXPECT_TRUE(HasData("app_config.android"));
    EXPECT_TRUE(HasData(".lock"));
}

TEST_F(GameSnapshots, ALoadThatFailsKeepsTheCurrentData) {
    Play();
    GameSnapshotController::CreateSnapshot("start", SnapshotStorageType::Local);
    WriteData("Data/Player/player_data.data", R"({"money":300})");
    SavedData::SetInt("coins_seen", 42);
    SavedData::Save();
    SavedData::WaitForPendingSaves();
    // The first file put back fails half-way; putting the current data back then succeeds.
    bool failed_once = false;
    // Returning true lets a write step go on and false makes it fail. Only the first half-written
    // step fails, so the writes that bring back the current data get through.
    engine::io::faults::SetWriteFault([&](engine::io::faults::WriteStep step) {
        if (failed_once || step != engine::io::faults::WriteStep::HalfWritten) return true;
        failed_once = true;
        return false;
    });
    bool loaded = GameSnapshotController::Load(Find("start"));
    // The hook refers to a local variable, so it is taken out as soon as the load is over.
    engine::io::faults::SetWriteFault({});
    ExpectErrors(0);

    EXPECT_FALSE(loaded);
    EXPECT_TRUE(failed_once);
    EXPECT_EQ(ReadData("Data/Player/player_data.data"), R"({"money":300})");
    EXPECT_EQ(SavedData::GetInt("coins_seen", 0), 42);

    // Found while its folder still exists, then left pointing at nothing. Such a load has to be
    // refused before any current file is cleared, which the saved data file still being there
    // confirms.
    GameSnapshot gone = Find("start");
    fs::remove_all(gone.path);
    EXPECT_FALSE(GameSnapshotController::Load(gone));
    EXPECT_TRUE(HasData("saved_data.json"));
}

TEST_F(GameSnapshots, ResetClearsTheStoreAndTheCopyableFilesOnly) {
    Play();
    SavedData::SetInt("debug_console_enabled", 1);
    GameSnapshotController::CreateSnapshot("start", SnapshotStorageType::Local);
    GameSnapshotController::ResetSavedData();

    // Asks the store itself, so the value in memory has to be gone as well as the file.
    EXPECT_EQ(SavedData::GetInt("debug_console_enabled", 0), 0);
    EXPECT_FALSE(HasData("saved_data.json"));
    EXPECT_FALSE(HasData("Data/Player/player_data.data"));
    // Files are deleted but their folders stay, and so do the caches and the snapshots already
    // taken.
    EXPECT_TRUE(fs::is_directory(data() / "Data/Player"));
    EXPECT_TRUE(HasData("cache/bundle.bin"));
    EXPECT_TRUE(fs::exists(Folder("start") / "saved_data.json"));
}

TEST_F(GameSnapshots, RemoveDeletesTheFolderAndTellsListeners) {
    Play();
    GameSnapshotController::CreateSnapshot("old", SnapshotStorageType::Local);
    int told = 0;
    // The comparison adds 1 for a local snapshot and 0 for another type, so a total of 1 means
    // exactly one local notice.
    auto connection = GameSnapshotController::OnSnapshotDeletedEvent().Connect(
        [&](SnapshotStorageType type) { told += type == SnapshotStorageType::Local; });
    GameSnapshotController::RemoveSnapshot(Find("old"));
    // Disconnected because the handler refers to the local counter.
    GameSnapshotController::OnSnapshotDeletedEvent().Disconnect(connection);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(fs::exists(Folder("old")));
    EXPECT_THAT(GameSnapshotController::GetSnapshots(SnapshotStorageType::Local), testing::IsEmpty());
}

}  // namespace
