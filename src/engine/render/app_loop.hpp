// The game's frame loop on real time: the window's events, one engine frame, drawing, showing. While the system has
// the game paused (minimised) no frames run; closing the window or a termination signal ends the loop.
#pragma once

namespace engine {

class Engine;
class RenderService;

// Runs until the engine is asked to quit. The render service must have a window open.
void RunAppLoop(Engine& engine, RenderService& render);

}  // namespace engine
