// playtest for the game itself: the runner with the game's own start.
#include "playtest/runner/runner.hpp"
#include "scenes/game.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/render/render_service.hpp"
#include "shell/game/data_handler.hpp"

#include <unistd.h>
#include <filesystem>

namespace {
// Until the intro finishes itself and changes scene the game's way, `enter` brings up what the intro would have
// (the saved records) and loads the scene by name.
void EnterScene(engine::Engine& engine, const std::string& scene) {
    if (!DataHandler::instance()) engine.persistentScene().Create("DataHandler").AddComponent<DataHandler>();
    engine.LoadScene(scene);
}
}  // namespace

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
        scenes::StartGame(engine, engine.Get<engine::RenderService>(), options.settings);
    };
    game.enter = EnterScene;
    return playtest::Main(argc, argv, std::move(game));
}
