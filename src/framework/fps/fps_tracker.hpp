// The session's frame rate, reported to web analytics under "FPS": the average after the first and the fifth minute,
// and later a minute's average whenever analytics has been quiet for five minutes. Owned and ticked by the root.
#pragma once

#include <cstdint>

namespace Norvale {

class FPSTracker {
public:
    static constexpr double SECONDS_PER_MINUTE = 60.0;
    // Later minutes report only after this long without any analytics hit.
    static constexpr double QUIET_SECONDS = 300.0;

    double total_time = 0;
    double last_minute_time = 0;
    std::int64_t total_frames = 0;
    std::int64_t last_minute_frames = 0;
    std::int64_t minutes_passed = 0;

    void Init();
    void Update();
};

}  // namespace Norvale
