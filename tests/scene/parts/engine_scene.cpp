/*
 * Locates the baked assets, points the engine's shared asset lookups at them and runs the four
 * builders of the test scene. Assets must be set up before building, because the builders find
 * their pictures by name as they run.
 */
#include "scene/parts/engine_scene.hpp"

#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "scene/parts/scene_pieces.hpp"

namespace scene {

std::filesystem::path TestAssetsFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without a readable link, the path is relative to the working directory.
    return error ? std::filesystem::path("test-assets") : program.parent_path() / "test-assets";
}

void UseTestAssets(const std::filesystem::path& folder) {
    engine::io::SetAssetsFolder(folder);
    engine::Rigs::Forget();
    engine::Rigs::SetSpriteLookup(nullptr);
    engine::Rigs::SetFolder(folder / "rigs");
    engine::Sprites::LoadAtlasFolder(folder / "atlases");
}

void BuildEngineScene(engine::Scene& scene) {
    BuildRoom(scene);
    BuildWalk(scene);
    BuildBall(scene);
    BuildInterface(scene);
}

}  // namespace scene
