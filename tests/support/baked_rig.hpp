// Loads a rig as the bake wrote it beside the test program, for tests that look at the pets' and toys' art.
#pragma once

#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

inline std::shared_ptr<engine::SkeletonData> BakedRig(const std::string& rig) {
    std::filesystem::path rigs = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "rigs";
    return engine::rig::LoadBaked(rigs / (rig + ".rig"));
}

// Names numbered as the rigs number their takes: Numbered("adult00idle", 1, 3) is adult00idle1 to adult00idle3.
inline std::vector<std::string> Numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> names;
    for (int i = first; i <= last; ++i)
        names.push_back(stem + std::to_string(i));
    return names;
}

}  // namespace testing_support
