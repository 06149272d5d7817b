// Sets the game up in a running engine: its pictures and its first scene. The program and the scripted test runner
// both start the game through here, so they play the same thing.
#pragma once

#include <filesystem>

namespace engine {
class Engine;
class RenderService;
}  // namespace engine

namespace scenes {

// `settings` is the file given on the command line, laid over the packaged settings; it may be empty.
void StartGame(engine::Engine& engine, engine::RenderService& render, const std::filesystem::path& settings);

}  // namespace scenes
