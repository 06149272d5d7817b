// Frame time as game code reads it: scaled, unscaled and capped, and the wall clock. Only the engine advances them,
// so a scripted run can replace real time with a virtual clock.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

struct Time {
    // Scaled and capped seconds of the current frame (or of the fixed step inside fixed updates).
    static float delta();
    // Real seconds of the current frame, uncapped and unaffected by the time scale.
    static float unscaledDelta();
    static float fixedDelta();
    static float scale();
    static void SetScale(float scale);
    // The longest frame that scaled time will count.
    static float maxDelta();
    static void SetMaxDelta(float seconds);
    // Seconds since start: scaled, unscaled and real.
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static std::uint64_t frameCount();
    // Milliseconds of CPU the calling thread has used: what a measure of work reads, since a machine busy with
    // other programs stretches wall time but not this.
    static double threadCpuMs();
};

struct WallClock {
    using TimePoint = std::chrono::system_clock::time_point;
    static TimePoint Now();
    static double NowSeconds();
    // A virtual clock starts at the given moment and then moves only with frames and Skip.
    static void UseVirtual(TimePoint start);
    static bool IsVirtual();
    static void Advance(double seconds);
};

}  // namespace engine
