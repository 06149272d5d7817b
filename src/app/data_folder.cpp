/*
 * Settles where the saves go, makes sure the folder can be used and holds an exclusive lock on a
 * file inside it for as long as the object lives. The constructor throws DataFolderError at the
 * first step that fails, so an existing object means a writable folder was found and locked.
 */
#include "app/data_folder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {
constexpr const char* kFolderName = "norvale-pets";
constexpr const char* kLockName = ".lock";
constexpr mode_t kLockMode = 0644;

std::string Quoted(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}
}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    // The standard says a relative XDG_DATA_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // An unset, empty or relative value falls through to HOME: with HOME=/home/player the folder
    // is /home/player/.local/share/norvale-pets.
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) return std::filesystem::path(xdg) / kFolderName;
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw DataFolderError("no data folder: neither XDG_DATA_HOME nor HOME is set");
    return std::filesystem::path(home) / ".local" / "share" / kFolderName;
}

// DefaultPath runs only when no folder was chosen, so a chosen one works even without HOME.
DataFolder::DataFolder(const std::optional<std::filesystem::path>& chosen) : path_(chosen ? *chosen : DefaultPath()) {
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw DataFolderError("cannot make the data folder " + Quoted(path_) + ": " + error.message());
    if (!std::filesystem::is_directory(path_))
        throw DataFolderError("the data folder " + Quoted(path_) + " is not a folder");
    if (access(path_.c_str(), W_OK) != 0)
        throw DataFolderError("the data folder " + Quoted(path_) + " is not writable: " + std::strerror(errno));
    std::filesystem::path lock_file = path_ / kLockName;
    // O_CLOEXEC keeps a program launched by the game from inheriting the descriptor and holding
    // the lock after the game has ended.
    lock_ = open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
    if (lock_ < 0)
        throw DataFolderError("the data folder " + Quoted(path_) + " is not writable: " + std::strerror(errno));
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to quit.
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        // Saved before close, which may overwrite errno.
        int reason = errno;
        // The destructor does not run when a constructor throws, so the descriptor is closed here.
        close(lock_);
        lock_ = -1;
        if (reason == EWOULDBLOCK)
            throw DataFolderError("the data folder " + Quoted(path_) +
                                  " is in use by another running copy of the game");
        throw DataFolderError("cannot lock the data folder " + Quoted(path_) + ": " + std::strerror(reason));
    }
}

DataFolder::~DataFolder() {
    // Closing releases the lock. The file itself stays, as its presence alone does not mean the
    // folder is in use.
    if (lock_ >= 0) close(lock_);
}

}  // namespace app
