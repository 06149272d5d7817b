#include "scenes/game.hpp"

#include "engine/io/files.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"

namespace scenes {
namespace {
// The soft pink of the rooms' walls, until the game's own scenes arrive.
constexpr engine::Color kBackdrop = engine::Color::Hex(0xfde7ef);
}  // namespace

void StartGame(engine::Engine&, engine::RenderService& render) {
    render.background = kBackdrop;
    std::filesystem::path atlases = engine::io::AssetsFolder() / "atlases";
    if (std::filesystem::is_directory(atlases)) engine::Sprites::LoadAtlasFolder(atlases);
}

}  // namespace scenes
