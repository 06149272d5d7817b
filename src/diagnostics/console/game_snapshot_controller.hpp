// Named copies of the game's persistent data, for testers who want to replay a saved state: every file of the data
// folder is copied into a folder of that name under "game_snapshots" in the same folder, and can be put back, listed
// and removed; the saved data can also be cleared altogether. Creating builds the copy aside and swaps it in only
// when it is complete, and loading reads the whole copy before it touches the current data, so a failure in either
// leaves what was there.
#pragma once

#include "engine/core/signal.hpp"
#include "engine/core/time.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale {

namespace Utils {
enum class SnapshotStorageType { Local = 0, Online = 1 };
}

struct GameSnapshot {
    Utils::SnapshotStorageType storage_type = Utils::SnapshotStorageType::Local;
    engine::WallClock::TimePoint creation_date{};
    std::string name;
    std::string path;
};

namespace Utils {

class GameSnapshotController {
public:
    static constexpr const char* FOLDER_NAME_GAME_SNAPSHOTS = "game_snapshots";
    // Where a snapshot is put together before it replaces an older one of its name; never listed.
    static constexpr const char* STAGING_FOLDER = ".staging";
    // Entries of the data folder that are never copied and never cleared, tested against their path inside the data
    // folder: the snapshots themselves, the cached configuration, the caches and the folders the platform keeps to
    // itself, the engine's and its runtime's own folders, and the lock that keeps a second copy of the game out.
    static const std::vector<std::string>& files_exclude_paths();

    static engine::Signal<SnapshotStorageType>& OnSnapshotDeletedEvent();
    static std::filesystem::path snapshots_folder_path();

    // True for a name that makes a folder directly inside the snapshots folder: not empty or blank, no path
    // separator or other character that file names cannot hold, not "." or "..", not the staging folder.
    static bool IsValidName(std::string_view _name);

    static void CreateSnapshot(const std::string& _name, SnapshotStorageType _type);
    // False, changing nothing, when the snapshot is gone or its files cannot be read or put back.
    static bool Load(const GameSnapshot& _snapshot);
    static void ResetSavedData();
    static void RemoveSnapshot(const GameSnapshot& _snapshot);
    static std::vector<GameSnapshot> GetSnapshots(SnapshotStorageType _type);

    // Paths of the entries below the data folder that a snapshot holds, relative to it, folders before their contents.
    static std::vector<std::string> GetCachedFiles();
    static bool Excluded(std::string_view _relative_path, bool _is_folder);

private:
    static bool CreateSnapshotLocal(const std::string& _name);
    // Copies every file a snapshot holds into the folder `_name` inside the snapshots folder.
    static void CreateLocalSnapshotFiles(const std::string& _name);
    static std::vector<GameSnapshot> GetLocalSnapshots();
    // Paths of the files a snapshot holds, relative to its folder.
    static std::vector<std::string> GetSnapshotFiles(const std::string& _snapshot_name);
    // Where a file of the data folder lies in a snapshot, and where a snapshot's file goes back to.
    static std::filesystem::path GetFileSnapshotLocation(const std::string& _snapshot_name,
                                                         std::string_view _original_asset_path);
    static std::filesystem::path GetFileOriginalLocation(std::string_view _snapshot_asset_path);
    static bool ClearCachedFiles();
};

}  // namespace Utils
}  // namespace Norvale
