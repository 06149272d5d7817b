/*
 * Walks the rigs folder and bakes each rig whose output is older than its source or than a file
 * its gathered lines come from. The names of the pictures are collected once, when the first such
 * rig turns up, and serve as the check on sprite names for all later ones.
 */
#include "bake/steps/rig_step.hpp"

#include "bake/steps/bake_step.hpp"
#include "engine/skeleton/rig_format.hpp"

#include <set>
#include <string>

namespace bake {

namespace fs = std::filesystem;

namespace {
constexpr const char* kPictureExtension = ".svg";

// Sprite names are the picture files' names, unique across atlases.
std::set<std::string, std::less<>> SpriteNames(const fs::path& art) {
    std::set<std::string, std::less<>> names;
    // Without an art folder no sprite name is known.
    if (!fs::exists(art)) return names;
    for (auto& entry : fs::recursive_directory_iterator(art))
        if (entry.is_regular_file() && entry.path().extension() == kPictureExtension)
            names.insert(entry.path().stem().string());
    return names;
}

bool NeedsBaking(const std::vector<engine::rig::Line>& lines, const fs::path& source, const fs::path& output) {
    if (OutOfDate(source, output)) return true;
    // Many lines share a file; the set has each file compared just once.
    std::set<std::string> files;
    for (const auto& line : lines)
        files.insert(line.file);
    for (const std::string& file : files)
        if (OutOfDate(file, output)) return true;
    return false;
}
}  // namespace

int BakeRigs(const fs::path& sources, const fs::path& outputs) {
    fs::path rigs = sources / "rigs";
    if (!fs::exists(rigs)) return 0;
    std::set<std::string, std::less<>> sprites;
    bool sprites_read = false;
    int baked = 0;
    for (auto& entry : fs::recursive_directory_iterator(rigs)) {
        if (!entry.is_regular_file() || entry.path().extension() != engine::rig::kSourceExtension) continue;
        // Subfolders are flattened, so a rig's file name has to be unique across them.
        fs::path output = outputs / "rigs" / (entry.path().stem().string() + std::string(engine::rig::kBakedExtension));
        try {
            if (!NeedsBaking(engine::rig::Gather(entry.path()), entry.path(), output)) continue;
            if (!sprites_read) sprites = SpriteNames(sources / "art");
            // A flag, since an empty set is also a valid result and must not cause another scan.
            sprites_read = true;
            engine::rig::Bake(entry.path(), output, [&](std::string_view name) { return sprites.contains(name); });
        } catch (const engine::rig::RigError& error) {
            // Covers faults from both Gather and Bake, keeping the file and line they name.
            throw BakeError(error.file(), std::to_string(error.line()), error.message());
        }
        ++baked;
    }
    return baked;
}

}  // namespace bake
