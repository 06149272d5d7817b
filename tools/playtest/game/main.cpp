// playtest for the game itself: the runner with the game's own start.
#include "playtest/runner/runner.hpp"
#include "scenes/game.hpp"

#include "engine/io/files.hpp"
#include "engine/render/render_service.hpp"

#include <unistd.h>
#include <filesystem>

int main(int argc, char** argv) {
    playtest::Game game;
    game.start = [](engine::Engine& engine, const playtest::Options& options) {
        std::filesystem::path data = options.dataDir;
        if (data.empty()) {
            data = std::filesystem::temp_directory_path() / ("norvale-playtest-" + std::to_string(::getpid()));
            std::filesystem::remove_all(data);
        }
        std::filesystem::create_directories(data);
        engine::io::SetDataFolder(data);
        scenes::StartGame(engine, engine.Get<engine::RenderService>());
    };
    return playtest::Main(argc, argv, std::move(game));
}
