/*
 * Supplies bounded frame times from the engine's clock, along with small platform and quit
 * queries. Both frame times share one positive floor, so a frame of zero length still yields a
 * step above zero.
 */
#include "framework/core/time_utils.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

#include <algorithm>
#include <limits>

namespace Norvale::Utils {
namespace {
std::optional<double>& ConfiguredCap() {
    static std::optional<double> cap;
    return cap;
}

double SmallestPositive() {
    return double(std::numeric_limits<float>::denorm_min());
}
}  // namespace

double TimeUtils::capped_unscaled_delta_time() {
    // The upper bound is raised to the floor if needed, because std::clamp requires that the low
    // bound does not exceed the high one.
    double longest = std::max(SmallestPositive(), double(engine::Time::maxDelta()));
    return std::clamp(double(engine::Time::unscaledDelta()), SmallestPositive(), longest);
}

double TimeUtils::unscaled_delta_time() {
    double cap = std::max(SmallestPositive(), ConfiguredCap().value_or(DEFAULT_UNSCALED_DELTA_TIME_CAP));
    return std::clamp(double(engine::Time::unscaledDelta()), SmallestPositive(), cap);
}

void TimeUtils::SetUnscaledDeltaTimeCap(std::optional<double> _cap) {
    ConfiguredCap() = _cap;
}

std::string PlatformUtils::GetCurrentPlatformName(std::string_view) {
    return "android";
}

}  // namespace Norvale::Utils

bool QuitUtil::isQuitting() {
    // Existence is checked first, so Current() is not called when there is no engine.
    return engine::Engine::Exists() && engine::Engine::Current().quitRequested();
}
