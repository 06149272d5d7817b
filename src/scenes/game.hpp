// Sets the game up in a running engine: its pictures and its first scene. The program and the scripted test runner
// both start the game through here, so they play the same thing.
#pragma once

namespace engine {
class Engine;
class RenderService;
}  // namespace engine

namespace scenes {

void StartGame(engine::Engine& engine, engine::RenderService& render);

}  // namespace scenes
