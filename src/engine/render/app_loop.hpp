// The game's frame loop on real time: the window's events, one engine frame, drawing, showing. While the system has
// the game paused (minimised) no frames run; closing the window or a termination signal ends the loop.
#pragma once

namespace engine {

class Engine;
class RenderService;

// The shortest a frame may take: the engine's target rate when it has one, else nothing on a vsynced display and
// the fallback rate without vsync.
double MinFrameSeconds(bool vsynced, int target_frame_rate);

// Runs until the engine is asked to quit. The render service must have a window open.
void RunAppLoop(Engine& engine, RenderService& render);

}  // namespace engine
