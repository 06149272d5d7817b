// The folder that holds the player's saves, and the lock that keeps a second copy of the game out of it.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace app {

// The folder cannot be used: one line that says which folder and why.
class DataFolderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolder {
public:
    // `chosen`, or $XDG_DATA_HOME/norvale-pets, or ~/.local/share/norvale-pets; made if missing, then locked.
    explicit DataFolder(const std::optional<std::filesystem::path>& chosen);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    static std::filesystem::path DefaultPath();

private:
    std::filesystem::path path_;
    int lock_ = -1;
};

}  // namespace app
