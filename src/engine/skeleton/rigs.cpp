/*
 * Keeps one process-wide store of rigs by name, together with the folder they load from and an
 * optional picture lookup. Find answers from the store and otherwise loads the baked file and
 * remembers it; Add puts a rig in directly. Rigs are handed out as shared pointers, so holders
 * keep theirs after Forget or a replacement.
 */
#include "engine/skeleton/rigs.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <map>

namespace engine {

namespace {
struct Store {
    std::filesystem::path folder;
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> rigs;
    Rigs::SpriteLookup sprites;
};

Store& store() {
    // Built on the first call, so the assets folder is not asked for before then.
    static Store instance{io::AssetsFolder() / "rigs", {}, {}};
    return instance;
}
}  // namespace

void Rigs::SetFolder(std::filesystem::path folder) {
    store().folder = std::move(folder);
}

const std::filesystem::path& Rigs::folder() {
    return store().folder;
}

// Failures are not remembered, so a later call tries the file again. An error while checking for
// the file counts as missing.
std::shared_ptr<const SkeletonData> Rigs::Find(std::string_view name) {
    auto& rigs = store().rigs;
    auto found = rigs.find(name);
    if (found != rigs.end()) return found->second;
    std::filesystem::path file = store().folder / (std::string(name) + std::string(rig::kBakedExtension));
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        ReportMissing("rig", std::string(name));
        return nullptr;
    }
    try {
        std::shared_ptr<const SkeletonData> rig = rig::LoadBaked(file);
        rigs.emplace(std::string(name), rig);
        return rig;
    } catch (const rig::RigError& failure) {
        log::Error("{}", failure.what());
        ReportMissing("rig", std::string(name));
        return nullptr;
    }
}

// The rig must not be null. It replaces one already stored under its name, and Find then answers
// it without looking for a file.
void Rigs::Add(std::shared_ptr<const SkeletonData> rig) {
    std::string name = rig->name;
    store().rigs[name] = std::move(rig);
}

void Rigs::Forget() {
    store().rigs.clear();
}

void Rigs::SetSpriteLookup(SpriteLookup lookup) {
    store().sprites = std::move(lookup);
}

const Sprite* Rigs::FindSprite(std::string_view name) {
    // An empty lookup, the initial state, means the loaded atlases.
    if (!store().sprites) return Sprites::Find(name);
    const Sprite* sprite = store().sprites(name);
    if (!sprite) ReportMissing("picture", std::string(name));
    return sprite;
}

}  // namespace engine
