#include "engine/render/app_loop.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/render/render_service.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {
using Clock = std::chrono::steady_clock;
// Without vsync the loop keeps to this rate rather than spinning.
constexpr double kFallbackFrameSeconds = 1.0 / 60.0;
constexpr int kPausedWaitMilliseconds = 100;
// Left alone this long, the window draws at the resting rate until the next touch or event.
constexpr double kRestAfterSeconds = 10.0;
constexpr double kRestFrameSeconds = 1.0 / 8.0;

// Taken as the program starts, for the log's note of how long the first picture took.
const Clock::time_point g_started = Clock::now();

// Set by a termination signal; the loop turns it into the engine's quit on the main thread.
volatile std::sig_atomic_t terminate_requested = 0;

extern "C" void OnTerminationSignal(int) {
    terminate_requested = 1;
}

// SIGTERM and SIGINT quit the game as closing its window does, for as long as the loop runs.
class TerminationSignals {
public:
    TerminationSignals() {
        terminate_requested = 0;
        struct sigaction action = {};
        action.sa_handler = OnTerminationSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGTERM, &action, &previous_term_);
        sigaction(SIGINT, &action, &previous_int_);
    }
    ~TerminationSignals() {
        sigaction(SIGTERM, &previous_term_, nullptr);
        sigaction(SIGINT, &previous_int_, nullptr);
    }
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    struct sigaction previous_term_ = {};
    struct sigaction previous_int_ = {};
};
}  // namespace

double MinFrameSeconds(bool vsynced, int target_frame_rate) {
    if (target_frame_rate > 0) return 1.0 / target_frame_rate;
    return vsynced ? 0.0 : kFallbackFrameSeconds;
}

void RunAppLoop(Engine& engine, RenderService& render) {
    Window* window = render.window();
    if (!window) throw std::logic_error("the frame loop needs an open window");
    TerminationSignals signals;
    Clock::time_point last = Clock::now();
    Clock::time_point last_event = last;
    bool shown = false;
    // A frame that would paint what the window shows already is not drawn again: a still screen rests.
    render.skipUnchanged = true;
    while (window->PumpEvents(engine)) {
        if (terminate_requested) {
            engine.Quit();
            break;
        }
        if (engine.paused()) {
            window->WaitEvent(kPausedWaitMilliseconds);
            // Time away is the wall clock's business; the first frame back is an ordinary one.
            last = Clock::now();
            continue;
        }
        Clock::time_point now = Clock::now();
        if (window->TakeEvents()) last_event = now;
        bool resting = std::chrono::duration<double>(now - last_event).count() >= kRestAfterSeconds;
        double seconds = std::chrono::duration<double>(now - last).count();
        last = now;
        engine.Frame(seconds);
        if (engine.quitRequested()) break;
        // The system may have lost the window's picture; then the same picture is drawn once more.
        if (window->TakeExposed()) render.ForgetShown();
        engine.Draw();
        bool drew = render.drewLastFrame();
        if (drew) render.Present();
        if (!shown) {
            shown = true;
            log::Info("first picture shown {:.0f} ms after the start",
                      std::chrono::duration<double, std::milli>(Clock::now() - g_started).count());
        }
        // An undrawn frame does not wait for the display, so the loop keeps the display's pace itself.
        double least = MinFrameSeconds(window->vsynced() && drew, engine.targetFrameRate());
        if (resting) {
            // At rest the next frame waits, but any event (a touch above all) ends the wait at once.
            auto until = now + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(std::max(least, kRestFrameSeconds)));
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left > 0) window->WaitEvent(int(left));
        } else if (least > 0) {
            std::this_thread::sleep_until(
                now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(least)));
        }
    }
}

}  // namespace engine
