/*
 * Points the process-wide rig library at test rigs and pictures, so a test that needs other ones
 * has to set them again itself.
 */
#include "skeleton_fixture.hpp"

#include "engine/render/sprite.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/rigs.hpp"

#include <map>
#include <string>

namespace skeleton_testing {

namespace fs = std::filesystem;

namespace {
constexpr float kStandInPixels = 40.0f;
}

fs::path TestAssets() {
    return fs::path(NORVALE_TEST_ASSETS);
}

std::shared_ptr<engine::SkeletonData> ParseRig(std::string_view text) {
    return engine::rig::Parse(engine::rig::Split(text, "test.rig"), "test").rig;
}

void UseStandInSprites() {
    static auto texture = std::make_shared<engine::Texture>(256, 256);
    // Attachments keep pointers to these sprites. The map is static and never moves its elements
    // when it grows, so a pointer handed out earlier stays good.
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

fs::path BakedTestAssets() {
    // Found beside the running executable, so the working directory does not matter; the /proc
    // link exists on Linux only.
    return fs::read_symlink("/proc/self/exe").parent_path() / "test-assets";
}

void UseFigure() {
    engine::Rigs::Forget();
    engine::Rigs::SetFolder(BakedTestAssets() / "rigs");
    UseStandInSprites();
}

}  // namespace skeleton_testing
