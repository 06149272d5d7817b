// playtest for the game itself: the runner with the game's own start, its way into a scene and its numbers.
#include "playtest/game/stand_ins.hpp"
#include "playtest/runner/runner.hpp"
#include "scenes/game.hpp"
#include "scenes/minigames/jumper/jumper_scene.hpp"
#include "scenes/minigames/match2/match2_scene.hpp"
#include "scenes/scripted_runs.hpp"

#include "engine/io/files.hpp"
#include "engine/render/render_service.hpp"

#include <unistd.h>
#include <filesystem>

// Fills in the hooks through which the runner drives the game, then hands them to playtest::Main,
// whose result becomes the exit code. Most hooks only forward to a function in scenes; the start
// hook also prepares the data folder.
int main(int argc, char** argv) {
    playtest::Game game;
    game.start = [](engine::Engine& engine, const playtest::Options& options) {
        std::filesystem::path data = options.dataDir;
        if (data.empty()) {
            // The process id keeps runs at the same time apart, and clearing the folder drops what
            // an earlier process with the same id left. A folder given in the options is not
            // cleared.
            data = std::filesystem::temp_directory_path() / ("norvale-playtest-" + std::to_string(::getpid()));
            std::filesystem::remove_all(data);
        }
        std::filesystem::create_directories(data);
        // The save is copied in before the data folder is set and the game started, so the game
        // finds it from the beginning. It replaces files of the same name that a given folder
        // already holds.
        if (!options.fromSave.empty())
            std::filesystem::copy(
                options.fromSave, data,
                std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        engine::io::SetDataFolder(data);
        scenes::StartGame(engine, engine.Get<engine::RenderService>(), options.settings);
    };
    game.enter = [](engine::Engine& engine, const std::string& scene) { scenes::EnterScene(engine, scene); };
    game.value = [](const std::string& kind, const std::string& key) { return scenes::GameValue(kind, key); };
    game.set = [](const std::string& kind, const std::string& key, double value) {
        return scenes::SetGameValue(kind, key, value);
    };
    game.script = [](const std::vector<std::string>& args) { return playtest_game::ScriptStandIn(args); };
    game.setText = [](const std::string& key, const std::string& text) { return scenes::SetGameText(key, text); };
    // The names listed pick a minigame bot, with true asking for its careless play; any other name
    // goes on to NextRoomTap.
    game.move = [](const std::string& player) -> std::optional<std::string> {
        if (player == "match2") return scenes::minigames::Match2BotMove(false);
        if (player == "match2-careless") return scenes::minigames::Match2BotMove(true);
        if (player == "jumper") return scenes::jumper::BotTap(false);
        if (player == "jumper-careless") return scenes::jumper::BotTap(true);
        return scenes::NextRoomTap(player);
    };
    // Copies the game's own move type into the runner's, and passes "no move" on as an empty
    // optional.
    game.botMove = [](const std::string& name) -> std::optional<playtest::Game::BotMove> {
        std::optional<scenes::GameMove> move = scenes::NextGameMove(name);
        if (!move) return std::nullopt;
        return playtest::Game::BotMove{move->from, move->dragPixels};
    };
    return playtest::Main(argc, argv, std::move(game));
}
