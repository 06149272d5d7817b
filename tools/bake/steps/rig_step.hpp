// The rig step of the bake: every rig under the sources' rigs folder is checked against the pictures under art and
// written, with its includes inlined, to the outputs' rigs folder.
#pragma once

#include <filesystem>

namespace bake {

// Answers how many rigs were baked; a broken rig throws BakeError with its file and line.
int BakeRigs(const std::filesystem::path& sources, const std::filesystem::path& outputs);

}  // namespace bake
