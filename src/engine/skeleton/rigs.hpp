// Where skeletons get their rigs and pictures: baked rigs are loaded by name from the assets folder once and shared;
// pictures are looked up by sprite name through the drawing module.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class SkeletonData;
struct Sprite;

struct Rigs {
    // The folder of baked rigs; by default "assets/rigs" beside the program.
    static void SetFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();
    // The rig of that name, loaded on first use; a missing or unreadable rig is reported and answers null.
    static std::shared_ptr<const SkeletonData> Find(std::string_view name);
    // Makes a rig known under its name without a file (code-made rigs and tests).
    static void Add(std::shared_ptr<const SkeletonData> rig);
    static void Forget();

    using SpriteLookup = std::function<const Sprite*(std::string_view name)>;
    // How attachments find their pictures by name; by default among the loaded atlases.
    static void SetSpriteLookup(SpriteLookup lookup);
    // Null, reported as missing, when the lookup has no such picture.
    static const Sprite* FindSprite(std::string_view name);
};

}  // namespace engine
