#include "scenes/game.hpp"

#include "engine/io/files.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "framework/settings.hpp"

namespace scenes {
namespace {
// The soft pink of the rooms' walls, until the game's own scenes arrive.
constexpr engine::Color kBackdrop = engine::Color::Hex(0xfde7ef);
}  // namespace

void StartGame(engine::Engine&, engine::RenderService& render, const std::filesystem::path& settings) {
    Norvale::Settings::Load(engine::io::AssetsFolder() / "settings.json", settings);
    render.background = kBackdrop;
    std::filesystem::path atlases = engine::io::AssetsFolder() / "atlases";
    if (std::filesystem::is_directory(atlases)) engine::Sprites::LoadAtlasFolder(atlases);
    if (engine::Window* window = render.window())
        if (const engine::Sprite* icon = engine::Sprites::Find("icon")) window->SetIcon(*icon);
}

}  // namespace scenes
