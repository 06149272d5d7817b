// The mark a finished bake leaves in its outputs, and the check that the assets a program is about to load are there
// and no older than their sources. A game started from a build that never baked, or baked before its sources last
// changed, would otherwise open a window with nothing in it.
#pragma once

#include <filesystem>
#include <string>

namespace engine::io {

// The mark's file name inside the baked folder.
inline constexpr const char* kBakeMarkName = "baked";

// Written once a bake of `sources` into `outputs` has finished. The mark's time is `started`, the moment the bake
// began, so that a source changed while the bake ran still counts as newer than its outputs.
void MarkBaked(const std::filesystem::path& sources, const std::filesystem::path& outputs,
               std::filesystem::file_time_type started);

// Empty when `assets` holds a finished bake whose sources (when they are still on this machine) are no newer than it;
// otherwise one line that says what is wrong and how to put it right.
std::string BakedAssetsProblem(const std::filesystem::path& assets);

}  // namespace engine::io
