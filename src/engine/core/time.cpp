/*
 * Serves two kinds of time: the frame times held by the current engine, and a wall clock that
 * follows the system until a virtual one takes over. The frame getters and setters go through
 * `Engine::Current().time_` and so need a current engine, while the WallClock calls touch only the
 * process-wide ClockState. Once UseVirtual has run, Now moves only by Advance.
 */
#include "engine/core/time.hpp"

#include "engine/core/engine.hpp"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {
struct ClockState {
    bool is_virtual = false;
    WallClock::TimePoint now;
    // Taken when Clock() is first called, so real time counts from that first use and not from
    // process start.
    std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

ClockState& Clock() {
    static ClockState state;
    return state;
}
}  // namespace

float Time::delta() {
    auto& t = Engine::Current().time_;
    // Inside a fixed step the scale is only an on/off switch: with a fixed_delta of 0.02, scale
    // 0.5 still gives 0.02 and scale 0 gives 0.
    return float(t.in_fixed ? t.fixed_delta * (t.scale > 0 ? 1.0 : 0.0) : t.delta);
}

float Time::unscaledDelta() {
    return float(Engine::Current().time_.unscaled_delta);
}

float Time::fixedDelta() {
    return float(Engine::Current().time_.fixed_delta);
}

float Time::scale() {
    return float(Engine::Current().time_.scale);
}

void Time::SetScale(float scale) {
    Engine::Current().time_.scale = std::max(scale, 0.0f);
}

float Time::maxDelta() {
    return float(Engine::Current().time_.max_delta);
}

void Time::SetMaxDelta(float seconds) {
    Engine::Current().time_.max_delta = std::max(seconds, 1e-3f);
}

double Time::time() {
    auto& t = Engine::Current().time_;
    return t.in_fixed ? t.fixed_time : t.time;
}

double Time::unscaledTime() {
    return Engine::Current().time_.unscaled_time;
}

double Time::realtimeSinceStartup() {
    // Under a virtual clock the steady clock would differ from run to run, so unscaled frame time
    // answers instead.
    if (Clock().is_virtual) return Engine::Current().time_.unscaled_time;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Clock().started).count();
}

std::uint64_t Time::frameCount() {
    return Engine::Current().time_.frame;
}

WallClock::TimePoint WallClock::Now() {
    return Clock().is_virtual ? Clock().now : std::chrono::system_clock::now();
}

double WallClock::NowSeconds() {
    return std::chrono::duration<double>(Now().time_since_epoch()).count();
}

void WallClock::UseVirtual(TimePoint start) {
    Clock().is_virtual = true;
    Clock().now = start;
}

bool WallClock::IsVirtual() {
    return Clock().is_virtual;
}

void WallClock::Advance(double seconds) {
    // Has no effect on the real clock. The cast drops what is finer than one system clock tick.
    if (Clock().is_virtual)
        Clock().now +=
            std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
}

double Time::threadCpuMs() {
    constexpr double kMsPerSecond = 1e3;
    constexpr double kMsPerNanosecond = 1e-6;
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * kMsPerSecond + double(now.tv_nsec) * kMsPerNanosecond;
}

}  // namespace engine
