#include "engine/render/app_loop.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/render_service.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;
// Without vsync the loop keeps to this rate rather than spinning.
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;
constexpr int kPausedWaitMilliseconds = 100;
}  // namespace

void RunAppLoop(Engine& engine, RenderService& render) {
    Window* window = render.window();
    if (!window) throw std::logic_error("the frame loop needs an open window");
    Clock::time_point last = Clock::now();
    while (window->PumpEvents(engine)) {
        if (engine.paused()) {
            window->WaitEvent(kPausedWaitMilliseconds);
            // Time away is the wall clock's business; the first frame back is an ordinary one.
            last = Clock::now();
            continue;
        }
        Clock::time_point now = Clock::now();
        double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Frame(seconds);
        if (engine.quitRequested()) break;
        engine.Draw();
        render.Present();
        if (!window->vsynced()) {
            auto due =
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFallbackFrameSeconds));
            std::this_thread::sleep_until(due);
        }
    }
}

}  // namespace engine
