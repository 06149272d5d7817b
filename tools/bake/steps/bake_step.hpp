// One kind of asset that the bake turns from its source into what the game loads. A step reports a broken source by
// throwing BakeError with the file and the place in it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& file, const std::string& place, const std::string& what)
        : std::runtime_error(file.string() + (place.empty() ? "" : ":" + place) + ": " + what) {}
};

// True when `output` is missing or older than `source`.
bool OutOfDate(const std::filesystem::path& source, const std::filesystem::path& output);

// Copies data files and settings as they are, keeping their folders.
int CopyPlainFiles(const std::filesystem::path& sources, const std::filesystem::path& outputs);

}  // namespace bake
