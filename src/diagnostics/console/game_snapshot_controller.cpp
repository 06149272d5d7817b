/*
 * Copies the game's data folder into named snapshot folders and puts such a copy back. Creating
 * fills a staging folder and renames it into place; loading holds the snapshot and the current
 * data in memory, clears the data, writes the snapshot and returns to the earlier data if that
 * fails. GetCachedFiles decides for all these steps what counts as game data, and it leaves the
 * snapshots themselves out. Creating, loading and removing check a name before touching its
 * folder. Everything but the exclusion list and the deletion signal lives on disk.
 */
#include "diagnostics/console/game_snapshot_controller.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "framework/persistence/saved_data.hpp"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

namespace Norvale::Utils {
namespace {
namespace fs = std::filesystem;
using StagedFiles = std::vector<std::pair<std::string, std::string>>;

// Characters no file name may hold on any of the systems the game runs on.
constexpr std::string_view invalid_chars = "/\\:*?\"<>|";

// Forward slashes on every platform, which exclusion entries such as "cache/" rely on. The path is
// worked out from its text, without looking at the disk.
std::string Relative(const fs::path& _path, const fs::path& _root) {
    return _path.lexically_relative(_root).generic_string();
}

// Only joins, without checking, so callers validate names that come from outside.
// CreateSnapshotLocal relies on this to pass a two-part path below the staging folder.
fs::path SnapshotFolder(const std::string& _name) {
    return GameSnapshotController::snapshots_folder_path() / _name;
}

// Every file below the folder, read into memory; nothing when one cannot be read.
std::optional<StagedFiles> ReadFiles(const fs::path& _root, const std::vector<std::string>& _relative) {
    StagedFiles staged;
    try {
        // Folders are skipped, so the mixed list from GetCachedFiles can be passed as it is.
        for (const std::string& path : _relative)
            if (fs::is_regular_file(_root / path)) staged.emplace_back(path, engine::io::ReadFile(_root / path));
    } catch (const std::exception& error) {
        engine::log::Error("GameSnapshotController: {}", error.what());
        // Differs from an empty list, which is a valid result for an empty folder; Load gives up
        // on this one only.
        return std::nullopt;
    }
    return staged;
}

// Throws when the folder is missing or cannot be walked, so Load calls it inside a try block.
std::vector<std::string> FilesBelow(const fs::path& _root) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(_root))
        if (entry.is_regular_file()) found.push_back(Relative(entry.path(), _root));
    return found;
}

// The files are written one by one, not as a set: a failure midway throws and leaves the earlier
// ones in place. Load therefore clears again before it puts the old data back.
void WriteFiles(const fs::path& _root, const StagedFiles& _files) {
    for (const auto& [path, bytes] : _files)
        engine::io::AtomicWrite(_root / path, bytes);
}

// The framework store and the preferences read again from what is now on disk.
void ReadStoreAgain() {
    engine::io::Preferences::Reload();
    SavedData::Init();
}

// The file clock may count from another epoch than the system clock, so the time is converted
// first and then cut to the engine's precision.
engine::WallClock::TimePoint FolderTime(const fs::path& _folder) {
    auto written = fs::last_write_time(_folder);
    return std::chrono::time_point_cast<engine::WallClock::TimePoint::duration>(
        std::chrono::file_clock::to_sys(written));
}
}  // namespace

// An entry here is neither copied into a snapshot nor deleted by a load or reset. Excluded looks
// for it anywhere in the path, so "cache/" also covers a folder named "image_cache". Without the
// snapshots folder in the list, each snapshot would contain the others and a reset would delete
// them all.
const std::vector<std::string>& GameSnapshotController::files_exclude_paths() {
    static const std::vector<std::string> paths{
        FOLDER_NAME_GAME_SNAPSHOTS, "app_config",    "cache/",     "runtime/", "engine/",
        "GoogleService-Info",       "vungle_cache/", "no_backup/", ".lock"};
    return paths;
}

engine::Signal<SnapshotStorageType>& GameSnapshotController::OnSnapshotDeletedEvent() {
    static engine::Signal<SnapshotStorageType> event;
    return event;
}

fs::path GameSnapshotController::snapshots_folder_path() {
    return engine::io::DataFolder() / FOLDER_NAME_GAME_SNAPSHOTS;
}

// A valid name is one folder directly below the snapshots folder: "level 3" passes, while "a/b",
// ".." and a name of spaces do not. The staging folder's name is reserved for unfinished copies.
bool GameSnapshotController::IsValidName(std::string_view _name) {
    if (_name.find_first_not_of(' ') == std::string_view::npos) return false;
    if (_name == "." || _name == ".." || _name == STAGING_FOLDER) return false;
    return std::none_of(_name.begin(), _name.end(), [](char c) {
        // Without the cast, bytes above 127, as in UTF-8 names, could be negative and be taken for
        // control characters.
        return invalid_chars.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < ' ';
    });
}

bool GameSnapshotController::Excluded(std::string_view _relative_path, bool _is_folder) {
    std::string tested(_relative_path);
    // Lets an entry ending in a slash match the folder itself: folder "cache" is tested as
    // "cache/" and matches, a file "cache.txt" does not.
    if (_is_folder) tested += '/';
    const auto& paths = files_exclude_paths();
    return std::any_of(paths.begin(), paths.end(),
                       [&](const std::string& _excluded) { return tested.find(_excluded) != std::string::npos; });
}

// Lists folders as well as files, so that empty folders reach a snapshot too; callers that want
// files alone filter the result.
std::vector<std::string> GameSnapshotController::GetCachedFiles() {
    std::vector<std::string> found;
    fs::path root = engine::io::DataFolder();
    if (!fs::is_directory(root)) return found;
    for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
        bool folder = entry->is_directory();
        std::string relative = Relative(entry->path(), root);
        if (Excluded(relative, folder)) {
            // The contents would be excluded anyway, since their paths contain the same text; this
            // spares walking them. The loop is written out because a range-based one gives no
            // access to the iterator.
            if (folder) entry.disable_recursion_pending();
            continue;
        }
        found.push_back(relative);
    }
    return found;
}

// Other storage types do nothing here, and the outcome is not passed on; CreateSnapshotLocal
// returns it.
void GameSnapshotController::CreateSnapshot(const std::string& _name, SnapshotStorageType _type) {
    if (_type == SnapshotStorageType::Local) CreateSnapshotLocal(_name);
}

bool GameSnapshotController::CreateSnapshotLocal(const std::string& _name) {
    if (_name.empty()) {
        engine::log::Warning("GameSnapshotController::CreateSnapshotLocal Empty game snapshot name provided");
        return false;
    }
    if (!IsValidName(_name)) {
        engine::log::Warning("GameSnapshotController::CreateSnapshotLocal Invalid game snapshot name provided");
        return false;
    }
    fs::path root = engine::io::DataFolder();
    fs::path staging = snapshots_folder_path() / STAGING_FOLDER / _name;
    fs::path older = snapshots_folder_path() / STAGING_FOLDER / (_name + ".old");
    fs::path target = SnapshotFolder(_name);
    try {
        // Remains of an interrupted run have to go, because copy_file fails on a file that already
        // exists.
        fs::remove_all(staging);
        CreateLocalSnapshotFiles(std::string(STAGING_FOLDER) + "/" + _name);
        // The complete copy replaces the older one only now; until the rename the old snapshot stays whole.
        fs::remove_all(older);
        // A folder cannot be renamed onto one that has contents, so the older snapshot steps aside
        // first and is deleted once the new one is in place.
        if (fs::exists(target)) fs::rename(target, older);
        fs::rename(staging, target);
        fs::remove_all(older);
    } catch (const std::exception& error) {
        engine::log::Error("GameSnapshotController: creating snapshot '{}' failed: {}", _name, error.what());
        std::error_code ignored;
        fs::remove_all(staging, ignored);
        // Covers a failure between the two renames: the target is gone and the older copy goes
        // back to its name. The error-code overloads keep a second file error from leaving the
        // handler as an exception.
        if (!fs::exists(target, ignored) && fs::exists(older, ignored)) fs::rename(older, target, ignored);
        return false;
    }
    return true;
}

// Throws on the first failure and leaves a partial copy, which CreateSnapshotLocal removes.
void GameSnapshotController::CreateLocalSnapshotFiles(const std::string& _name) {
    fs::create_directories(SnapshotFolder(_name));
    for (const std::string& relative : GetCachedFiles()) {
        fs::path from = GetFileOriginalLocation(relative);
        fs::path to = GetFileSnapshotLocation(_name, relative);
        if (fs::is_directory(from)) {
            fs::create_directories(to);
            continue;
        }
        fs::create_directories(to.parent_path());
        fs::copy_file(from, to);
    }
}

std::vector<std::string> GameSnapshotController::GetSnapshotFiles(const std::string& _snapshot_name) {
    return FilesBelow(SnapshotFolder(_snapshot_name));
}

// Maps a path relative to the data folder into the snapshot; GetFileOriginalLocation maps the same
// path back. It must stay relative, since joining an absolute path would discard the folder in
// front.
fs::path GameSnapshotController::GetFileSnapshotLocation(const std::string& _snapshot_name,
                                                         std::string_view _original_asset_path) {
    return SnapshotFolder(_snapshot_name) / _original_asset_path;
}

fs::path GameSnapshotController::GetFileOriginalLocation(std::string_view _snapshot_asset_path) {
    return engine::io::DataFolder() / _snapshot_asset_path;
}

bool GameSnapshotController::Load(const GameSnapshot& _snapshot) {
    if (_snapshot.path.empty() || !fs::exists(_snapshot.path)) {
        engine::log::Warning("Failed loading Game Snapshot. Path doesn't exist.");
        return false;
    }
    // `path` is only tested for existence. The files come from the folder that `name` leads to,
    // hence this separate check.
    if (!IsValidName(_snapshot.name) || !fs::is_directory(SnapshotFolder(_snapshot.name))) {
        engine::log::Warning("Failed loading Game Snapshot. '{}' is not a snapshot.", _snapshot.name);
        return false;
    }
    fs::path root = engine::io::DataFolder();
    fs::path folder = SnapshotFolder(_snapshot.name);
    // Both the snapshot and the current data are read before anything is cleared.
    std::optional<StagedFiles> snapshot;
    try {
        snapshot = ReadFiles(folder, GetSnapshotFiles(_snapshot.name));
    } catch (const std::exception& error) {
        engine::log::Error("GameSnapshotController: {}", error.what());
    }
    // A save still being written could otherwise be missing from the copy kept for going back, or
    // land on top of the restored files.
    SavedData::WaitForPendingSaves();
    std::optional<StagedFiles> current = ReadFiles(root, GetCachedFiles());
    // Up to here the game's data is unchanged, so a failed read ends the load without any loss.
    if (!snapshot || !current) return false;
    ResetSavedData();
    try {
        WriteFiles(root, *snapshot);
    } catch (const std::exception& error) {
        engine::log::Error("GameSnapshotController: loading snapshot '{}' failed, the data is put back: {}",
                           _snapshot.name, error.what());
        // Removes what was already written of the snapshot, so that its files do not mix with the
        // old data.
        ClearCachedFiles();
        try {
            WriteFiles(root, *current);
        } catch (const std::exception& again) {
            engine::log::Error("GameSnapshotController: putting the data back failed: {}", again.what());
        }
        // Needed on failure too: the store was cleared above and has to follow what is on disk
        // now.
        ReadStoreAgain();
        return false;
    }
    ReadStoreAgain();
    return true;
}

void GameSnapshotController::ResetSavedData() {
    SavedData::Clear();
    ClearCachedFiles();
}

// Deletes files and leaves their folders. The list is complete before the first deletion, so the
// walk is not disturbed, and one file that cannot be deleted makes the result false without
// stopping the rest.
bool GameSnapshotController::ClearCachedFiles() {
    fs::path root = engine::io::DataFolder();
    bool cleared = true;
    for (const std::string& relative : GetCachedFiles()) {
        std::error_code error;
        if (fs::is_regular_file(root / relative, error)) cleared &= fs::remove(root / relative, error);
    }
    return cleared;
}

void GameSnapshotController::RemoveSnapshot(const GameSnapshot& _snapshot) {
    if (_snapshot.storage_type != SnapshotStorageType::Local) return;
    // The name goes into remove_all, where ".." would lead to the data folder itself.
    if (!IsValidName(_snapshot.name)) {
        engine::log::Error(
            "GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: '{}' "
            "is not a snapshot name",
            _snapshot.name);
        return;
    }
    try {
        fs::remove_all(SnapshotFolder(_snapshot.name));
    } catch (const std::exception& error) {
        engine::log::Error("GameSnapshotController:RemoveSnapshot, Failed removing snapshot directory. Reason: {}",
                           error.what());
        return;
    }
    // Reached only when nothing was thrown. A folder that was already gone counts as removed, so
    // listeners are told in that case as well.
    OnSnapshotDeletedEvent().Emit(SnapshotStorageType::Local);
}

std::vector<GameSnapshot> GameSnapshotController::GetSnapshots(SnapshotStorageType _type) {
    if (_type == SnapshotStorageType::Local) return GetLocalSnapshots();
    return {};
}

// The order is whatever the file system returns, so callers sort if they need to. No snapshots
// folder gives an empty list, and an error midway drops the entries found so far.
std::vector<GameSnapshot> GameSnapshotController::GetLocalSnapshots() {
    std::vector<GameSnapshot> snapshots;
    try {
        fs::path folder = snapshots_folder_path();
        if (!fs::is_directory(folder)) return snapshots;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (!entry.is_directory() || entry.path().filename() == STAGING_FOLDER) continue;
            snapshots.push_back({SnapshotStorageType::Local, FolderTime(entry.path()), entry.path().filename().string(),
                                 entry.path().string()});
        }
    } catch (const std::exception&) {
        return {};
    }
    return snapshots;
}

}  // namespace Norvale::Utils
