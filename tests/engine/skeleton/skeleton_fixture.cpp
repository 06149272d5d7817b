#include "skeleton_fixture.hpp"

#include "engine/render/sprite.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/rigs.hpp"

#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace skeleton_testing {

namespace fs = std::filesystem;

namespace {
constexpr float kStandInPixels = 40.0f;
}

fs::path TestAssets() {
    return fs::path(__FILE__).parent_path().parent_path().parent_path() / "assets";
}

std::shared_ptr<engine::SkeletonData> ParseRig(std::string_view text) {
    return engine::rig::Parse(engine::rig::Split(text, "test.rig"), "test").rig;
}

void UseStandInSprites() {
    static auto texture = std::make_shared<engine::Texture>(256, 256);
    static std::map<std::string, engine::Sprite, std::less<>> sprites;
    engine::Rigs::SetSpriteLookup([](std::string_view name) -> const engine::Sprite* {
        auto found = sprites.find(name);
        if (found == sprites.end()) {
            engine::Sprite sprite;
            sprite.name = std::string(name);
            sprite.texture = texture;
            sprite.pixelSize = {kStandInPixels, kStandInPixels};
            found = sprites.emplace(std::string(name), sprite).first;
        }
        return &found->second;
    });
}

void UseFigure() {
    fs::path folder = fs::temp_directory_path() / ("skeleton-test-" + std::to_string(::getpid())) / "rigs";
    std::set<std::string, std::less<>> names;
    for (auto& entry : fs::directory_iterator(TestAssets() / "art" / "figure"))
        names.insert(entry.path().stem().string());
    engine::rig::Bake(TestAssets() / "rigs" / "figure.rig", folder / "figure.rig",
                      [&](std::string_view name) { return names.contains(name); });
    engine::Rigs::Forget();
    engine::Rigs::SetFolder(folder);
    UseStandInSprites();
}

}  // namespace skeleton_testing
