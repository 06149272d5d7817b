// Whole-file access and the two folders the game knows: the read-only assets next to the binary and the writable
// data folder. Every store writes through AtomicWrite, so an interrupted write leaves the old file or the new one.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::io {

namespace fs = std::filesystem;

// A file operation failed; the message names the path and the reason.
class IoError : public std::runtime_error {
public:
    explicit IoError(const std::string& what) : std::runtime_error(what) {}
};

// The writable folder for saves and preferences, set once by the app at start (tests point it at a fresh folder).
void SetDataFolder(const fs::path& folder);
fs::path DataFolder();
// The baked assets; by default the folder "assets" next to the running program.
void SetAssetsFolder(const fs::path& folder);
fs::path AssetsFolder();

// Writes `bytes` to a temporary file beside `path`, syncs it, renames it over `path` and syncs the folder.
// Missing folders are made. Throws IoError; the old file is then untouched.
void AtomicWrite(const fs::path& path, std::string_view bytes);

// Removes, anywhere below `folder`, the temporary files that AtomicWrite of another process left beside their places
// when it was killed in the middle of a write; the files they were to replace are whole, old or new. Returns how
// many it removed. Only for a folder that no other running process writes to.
int SweepTemporaryFiles(const fs::path& folder);

// Replaces `target` by `source` in one step; the previous target, if any, becomes `backup` (an older backup is
// overwritten). `source` is gone afterwards.
void ReplaceFile(const fs::path& source, const fs::path& target, const fs::path& backup);

// Throws IoError when the file is missing or unreadable.
std::string ReadFile(const fs::path& path);
std::optional<std::string> TryReadFile(const fs::path& path);
// Appends to the file, making it (and its folders) when missing.
void AppendFile(const fs::path& path, std::string_view bytes);
bool Exists(const fs::path& path);
// Names of the entries in a folder, sorted; with an extension (".data"), regular files with it only. Empty when the
// folder is missing.
std::vector<std::string> ListFolder(const fs::path& folder, std::string_view extension = {});
void MakeFolders(const fs::path& folder);
// Deletes a file or a whole folder; true when something was there.
bool Delete(const fs::path& path);

namespace faults {
// The steps of an atomic write at which a test may break in: return false to make the write fail there (or end
// the process there to model a crash).
enum class WriteStep { TempCreated, HalfWritten, Written, Synced, Renamed };
void SetWriteFault(std::function<bool(WriteStep)> fault);
}  // namespace faults

}  // namespace engine::io
