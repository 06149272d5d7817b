// Decides what the bake may skip. A result is fresh when all its outputs exist, are newer than each of its sources and
// than the bake tool itself, and it was made from the same list of sources (so a removed file counts as a change).
#pragma once

#include <filesystem>
#include <vector>

namespace bake {

// `record` is a small file beside the outputs that remembers which sources the outputs came from.
bool Fresh(const std::vector<std::filesystem::path>& sources, const std::vector<std::filesystem::path>& outputs,
           const std::filesystem::path& record);

// Call once the outputs are written.
void Remember(const std::vector<std::filesystem::path>& sources, const std::filesystem::path& record);

// The regular files directly in `folder` whose extension is `extension` (any, when empty), sorted by name.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder, const std::string& extension = "");

// Writes text through a temporary file and a rename, so an interrupted bake leaves no half-written output.
void WriteText(const std::filesystem::path& file, const std::string& text);

}  // namespace bake
