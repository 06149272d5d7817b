// The scripted runner with the engine's test scene in place of the game, so that journeys can drive the scene.
#include "engine/core/engine.hpp"
#include "playtest/runner/runner.hpp"
#include "scene/parts/engine_scene.hpp"

int main(int argc, char** argv) {
    playtest::Game game;
    game.start = [](engine::Engine& engine, const playtest::Options&) {
        scene::UseTestAssets();
        engine.RegisterScene("EngineScene", 0, scene::BuildEngineScene);
        engine.LoadScene("EngineScene");
    };
    return playtest::Main(argc, argv, std::move(game));
}
