/*
 * Counts frames and capped unscaled time on each tick, and at every full minute turns the two
 * running sums into averages and decides which of them, if any, goes to analytics.
 */
#include "framework/fps/fps_tracker.hpp"
#include "framework/core/time_utils.hpp"

#include "engine/io/format.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/config/system_info.hpp"

#include <fmt/format.h>

namespace Norvale {
namespace {
constexpr const char* CATEGORY = "FPS";
constexpr std::int64_t FIRST_REPORT_MINUTE = 1;
constexpr std::int64_t SECOND_REPORT_MINUTE = 5;

void Send(const std::string& action, double average) {
    GoogleAnalytics::TrackEvent(CATEGORY, action, std::nullopt, int(engine::io::RoundHalfEven(average)));
}
}  // namespace

void FPSTracker::Init() {
    total_time = 0;
    last_minute_time = 0;
    total_frames = 0;
    last_minute_frames = 0;
    minutes_passed = 0;
}

void FPSTracker::Update() {
    // Both sums use the capped time, so the averages and the minute boundaries follow counted
    // time, not the wall clock.
    double frame_time = float(Utils::TimeUtils::capped_unscaled_delta_time());
    total_frames += 1;
    last_minute_frames += 1;
    total_time += frame_time;
    last_minute_time += frame_time;
    // The boundary moves with the minutes already passed: with 2 passed, nothing happens until 180
    // counted seconds. One call advances at most one minute.
    if (total_time < double(minutes_passed + 1) * SECONDS_PER_MINUTE) return;
    minutes_passed += 1;
    double session_average = double(total_frames) / total_time;
    double minute_average = double(last_minute_frames) / last_minute_time;
    // The minute's sums restart even when nothing is sent, so a later report covers its own minute
    // only.
    last_minute_time = 0;
    last_minute_frames = 0;
    if (minutes_passed == FIRST_REPORT_MINUTE) {
        Send("After 1 min", session_average);
    } else if (minutes_passed == SECOND_REPORT_MINUTE) {
        Send("After 5 min", session_average);
    } else if (GoogleAnalytics::time_from_last_call >= QUIET_SECONDS) {
        Send(fmt::format("Minute {}", minutes_passed), minute_average);
    }
}

}  // namespace Norvale
