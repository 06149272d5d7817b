// The pictures step: each folder under art/ becomes one atlas page and its description under atlases/.
#pragma once

#include <filesystem>

namespace bake {

inline constexpr int kSpritePadding = 2;
inline constexpr int kMaxPageSide = 4096;

// Bakes SOURCES/art/<atlas>/*.svg into OUTPUTS/atlases/<atlas>.{png,json}, redoing only atlases whose sources
// changed, and removes the outputs of atlases that are gone. Returns how many atlases were baked.
int BakeAtlases(const std::filesystem::path& sources, const std::filesystem::path& outputs);

}  // namespace bake
