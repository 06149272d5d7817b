/*
 * Carries out file work through POSIX calls and std::filesystem, and reports failure as IoError
 * or, in the lenient calls, as an empty or false result. An atomic write fills a temporary file
 * beside its target, syncs it, renames it over the target and syncs the folder. The temporary name
 * carries the process id, by which a later sweep tells other processes' leftovers from its own
 * files. The folder paths and the fault hook are shared by the whole process, each behind a mutex.
 */
#include "engine/io/files.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <utility>

namespace engine::io {
namespace {
// An empty path means "not set": asking for the data folder then throws, while asking for the
// assets folder fills in the default.
struct Folders {
    std::mutex mutex;
    fs::path data;
    fs::path assets;
};

Folders& TheFolders() {
    static Folders folders;
    return folders;
}

std::mutex g_fault_mutex;
std::function<bool(faults::WriteStep)> g_fault;

// The hook is copied under the lock and called after its release, so a hook may itself call
// SetWriteFault without a deadlock.
void Step(faults::WriteStep step, const fs::path& path) {
    std::function<bool(faults::WriteStep)> fault;
    {
        std::lock_guard lock(g_fault_mutex);
        fault = g_fault;
    }
    if (fault && !fault(step)) throw IoError(fmt::format("{}: write interrupted", path.string()));
}

// The reason in the message is whatever errno holds at the time of the call.
[[noreturn]] void Fail(const fs::path& path, std::string_view what) {
    throw IoError(fmt::format("{}: {}: {}", path.string(), what, std::strerror(errno)));
}

// Closes the descriptor and removes the temporary file unless the write got through.
struct TempFile {
    fs::path path;
    int fd = -1;
    // Set only after the rename, when the temporary name no longer exists and there is nothing to
    // remove.
    bool keep = false;
    ~TempFile() {
        if (fd >= 0) ::close(fd);
        if (!keep) ::unlink(path.c_str());
    }
};

constexpr std::string_view kTempMark = ".tmp-";

// Staying in the target's folder keeps the later rename within one file system. Process 4242
// writing "save.dat" gets ".save.dat.tmp-4242-0", and the counter keeps simultaneous writes of one
// process apart.
fs::path TempBeside(const fs::path& path) {
    static std::atomic<unsigned> counter{0};
    std::string name = fmt::format(".{}{}{}-{}", path.filename().string(), kTempMark, ::getpid(), counter++);
    return path.parent_path() / name;
}

// The process that wrote a temporary file beside its place, from the file's name; 0 when it is no such file.
long TempWriter(const std::string& name) {
    // The last mark counts, so a target whose own name contains the mark is still read correctly.
    std::size_t mark = name.rfind(kTempMark);
    if (name.empty() || name[0] != '.' || mark == std::string::npos) return 0;
    const char* digits = name.c_str() + mark + kTempMark.size();
    char* end = nullptr;
    long pid = std::strtol(digits, &end, 10);
    if (end == digits || *end != '-') return 0;
    const char* count = end + 1;
    std::strtoul(count, &end, 10);
    // The count must run to the end of the name: ".save.dat.tmp-4242-0" gives 4242, while
    // ".save.dat.tmp-4242" has already given 0 above.
    return end != count && *end == '\0' ? pid : 0;
}

void WriteAll(int fd, std::string_view bytes, const fs::path& path) {
    // One write may take only part of the bytes, so the view shrinks by what was taken and the
    // loop goes on. A call interrupted by a signal is repeated.
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(path, "cannot write");
        bytes.remove_prefix(std::size_t(written));
    }
}

// A rename is sure to survive a power cut only once the folder holding the name is synced too. An
// empty path stands for the current folder.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(folder, "cannot open folder");
    int synced = ::fsync(fd);
    ::close(fd);
    if (synced != 0) Fail(folder, "cannot sync folder");
}
}  // namespace

void SetDataFolder(const fs::path& folder) {
    std::lock_guard lock(TheFolders().mutex);
    TheFolders().data = folder;
}

fs::path DataFolder() {
    std::lock_guard lock(TheFolders().mutex);
    if (TheFolders().data.empty()) throw IoError("the data folder has not been set");
    return TheFolders().data;
}

void SetAssetsFolder(const fs::path& folder) {
    std::lock_guard lock(TheFolders().mutex);
    TheFolders().assets = folder;
}

fs::path AssetsFolder() {
    std::lock_guard lock(TheFolders().mutex);
    if (TheFolders().assets.empty()) {
        std::error_code error;
        // On Linux this link points at the running binary. If it cannot be read, the current
        // folder takes its place. The result is stored, so later changes of the current folder do
        // not matter.
        fs::path program = fs::read_symlink("/proc/self/exe", error);
        TheFolders().assets = (error ? fs::current_path() : program.parent_path()) / "assets";
    }
    return TheFolders().assets;
}

void AtomicWrite(const fs::path& path, std::string_view bytes) {
    fs::path folder = path.parent_path();
    if (!folder.empty()) MakeFolders(folder);
    // From here on, any throw before the rename removes the temporary file through the destructor.
    TempFile temp{TempBeside(path)};
    temp.fd = ::open(temp.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (temp.fd < 0) Fail(temp.path, "cannot create");
    Step(faults::WriteStep::TempCreated, path);
    // Writing in two parts gives the HalfWritten step a file that really is incomplete: 5 bytes go
    // out as 2 and then 3.
    std::size_t half = bytes.size() / 2;
    WriteAll(temp.fd, bytes.substr(0, half), temp.path);
    Step(faults::WriteStep::HalfWritten, path);
    WriteAll(temp.fd, bytes.substr(half), temp.path);
    Step(faults::WriteStep::Written, path);
    // The data must reach the disk before the rename; otherwise a power cut could leave the new
    // name on a file without its contents.
    if (::fsync(temp.fd) != 0) Fail(temp.path, "cannot sync");
    // Taking the descriptor out of `temp` first keeps the destructor from closing it a second
    // time, even when this close fails.
    int fd = std::exchange(temp.fd, -1);
    if (::close(fd) != 0) Fail(temp.path, "cannot close");
    Step(faults::WriteStep::Synced, path);
    if (::rename(temp.path.c_str(), path.c_str()) != 0) Fail(path, "cannot rename into place");
    // The target now holds the new bytes, whatever happens in the steps below.
    temp.keep = true;
    Step(faults::WriteStep::Renamed, path);
    SyncFolder(folder);
}

int SweepTemporaryFiles(const fs::path& folder) {
    int swept = 0;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        long writer = TempWriter(it->path().filename().string());
        // This process's own temporary files may belong to a write still under way on another
        // thread.
        if (writer == 0 || writer == ::getpid()) continue;
        // A separate error code keeps one failed removal from ending the walk, whose condition
        // reads `error`.
        std::error_code removed;
        if (fs::remove(it->path(), removed)) ++swept;
    }
    return swept;
}

void ReplaceFile(const fs::path& source, const fs::path& target, const fs::path& backup) {
    std::error_code error;
    if (fs::exists(target, error)) {
        fs::path staged = TempBeside(backup);
        // A second name for the old file, instead of a move, means the target never goes missing
        // between the steps. Where hard links are not possible, a copy does the same job.
        fs::create_hard_link(target, staged, error);
        if (error) fs::copy_file(target, staged, fs::copy_options::overwrite_existing, error);
        if (error) throw IoError(fmt::format("{}: cannot keep a backup: {}", target.string(), error.message()));
        // Creating a link fails when the name is taken, whereas a rename replaces an older backup
        // in one step; hence the detour through a staged name.
        if (::rename(staged.c_str(), backup.c_str()) != 0) Fail(backup, "cannot rename into place");
    }
    if (::rename(source.c_str(), target.c_str()) != 0) Fail(target, "cannot rename into place");
    SyncFolder(target.parent_path());
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw IoError(fmt::format("{}: cannot open: {}", path.string(), std::strerror(errno)));
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets the fail bit of `text`, not the bad bit of `in`, so it is returned as an
    // empty string.
    if (in.bad()) throw IoError(fmt::format("{}: cannot read", path.string()));
    return std::move(text).str();
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    try {
        return ReadFile(path);
    } catch (const IoError&) {
        return std::nullopt;
    }
}

// Adds in place, without a temporary file or a sync. O_APPEND puts each write at the file's
// current end.
void AppendFile(const fs::path& path, std::string_view bytes) {
    if (!path.parent_path().empty()) MakeFolders(path.parent_path());
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) Fail(path, "cannot open");
    // The descriptor is a plain int with no owner, so it must be closed by hand on both ways out.
    try {
        WriteAll(fd, bytes, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::close(fd);
}

bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(path, error);
}

std::vector<std::string> ListFolder(const fs::path& folder, std::string_view extension) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        // The extension includes its dot. Without one, subfolders are listed too.
        if (!extension.empty() && (!entry.is_regular_file() || entry.path().extension() != extension)) continue;
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void MakeFolders(const fs::path& folder) {
    std::error_code error;
    // A folder that already exists is not an error.
    fs::create_directories(folder, error);
    if (error) throw IoError(fmt::format("{}: cannot make folder: {}", folder.string(), error.message()));
}

bool Delete(const fs::path& path) {
    std::error_code error;
    // For a path that does not exist, remove_all reports 0 and no error, so the result is false
    // and nothing is thrown.
    auto removed = fs::remove_all(path, error);
    if (error) throw IoError(fmt::format("{}: cannot delete: {}", path.string(), error.message()));
    return removed > 0;
}

namespace faults {
// An empty function turns the hook off again, since Step skips it.
void SetWriteFault(std::function<bool(WriteStep)> fault) {
    std::lock_guard lock(g_fault_mutex);
    g_fault = std::move(fault);
}
}  // namespace faults

}  // namespace engine::io
