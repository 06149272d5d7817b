// playtest for the game with the frame-check mini-game in place of the tile game, and a chosen pet for it, so that a
// journey can enter the frame from the mini-games pop-up and play it through the pointer.
#include "minigame_frame/scene/frame_check_scene.hpp"
#include "playtest/runner/runner.hpp"
#include "scenes/game.hpp"
#include "scenes/scripted_runs.hpp"
#include "shell/game/room_hooks.hpp"

#include "engine/core/engine.hpp"
#include "engine/io/files.hpp"
#include "engine/render/render_service.hpp"

#include <unistd.h>
#include <filesystem>

int main(int argc, char** argv) {
    playtest::Game game;
    game.start = [](engine::Engine& engine, const playtest::Options& options) {
        std::filesystem::path data = options.dataDir;
        if (data.empty()) {
            data = std::filesystem::temp_directory_path() / ("norvale-frame-check-" + std::to_string(::getpid()));
            std::filesystem::remove_all(data);
        }
        std::filesystem::create_directories(data);
        engine::io::SetDataFolder(data);
        scenes::StartGame(engine, engine.Get<engine::RenderService>(), options.settings);
        engine.RegisterScene(std::string(SceneName(frame_check::kScene)), int(frame_check::kScene),
                             frame_check::BuildFrameCheckScene);
        // The pet the player chose in the room, until the room's pets answer for themselves.
        RoomHooks::miniGamePetNameAndSkin = [] { return std::pair<std::string, std::string>("Lynx", "lynxCatChild"); };
    };
    game.enter = [](engine::Engine& engine, const std::string& scene) { scenes::EnterScene(engine, scene); };
    game.value = [](const std::string& kind, const std::string& key) { return scenes::GameValue(kind, key); };
    game.set = [](const std::string& kind, const std::string& key, double value) {
        return scenes::SetGameValue(kind, key, value);
    };
    return playtest::Main(argc, argv, std::move(game));
}
