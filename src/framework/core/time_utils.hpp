// Frame time for the framework's timers, the platform's name, and whether the application is quitting.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Norvale::Utils {

struct TimeUtils {
    static constexpr double DEFAULT_UNSCALED_DELTA_TIME_CAP = 5.0;

    // Real seconds of this frame, whatever the time scale, kept between the smallest positive float and the
    // engine's longest frame.
    static double capped_unscaled_delta_time();
    // The same kept below the configuration's cap, or below DEFAULT_UNSCALED_DELTA_TIME_CAP until one is set.
    static double unscaled_delta_time();
    // Set by the app configuration when its settings are applied; nothing restores the default cap.
    static void SetUnscaledDeltaTimeCap(std::optional<double> _cap);
};

struct PlatformUtils {
    // Always "android": the game reports itself as the phone build does.
    static std::string GetCurrentPlatformName(std::string_view _default_value = {});
};

}  // namespace Norvale::Utils

struct QuitUtil {
    // False until the engine reports that the application quits.
    static bool isQuitting();
};
