// Loads a rig as the bake wrote it beside the test program, for tests that look at the pets' and toys' art.
#pragma once

#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <filesystem>
#include <memory>
#include <string>

namespace testing_support {

inline std::shared_ptr<engine::SkeletonData> BakedRig(const std::string& rig) {
    std::filesystem::path rigs = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" / "rigs";
    return engine::rig::LoadBaked(rigs / (rig + ".rig"));
}

}  // namespace testing_support
