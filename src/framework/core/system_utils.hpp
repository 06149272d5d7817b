// The application's identity and version, tolerant reading of numbers and dates written in any culture, version
// codes, and the device language.
#pragma once

#include "engine/core/time.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace Norvale {

struct SystemUtils {
    // Dates more than this many seconds in the past are not accepted.
    static inline int MAX_DATE_DIFF_SECONDS = 604800;
    // The culture that last read a date that the current culture could not.
    static inline std::string current_culture;

    // The application's identifier and dotted version, from the settings "app.identifier" and "app.version".
    static std::string ApplicationIdentifier();
    static std::string ApplicationVersion();

    // The given id, or the application's, without a leading "air.".
    static std::string GetBundleID(std::optional<std::string> _bundle_id = std::nullopt);
    // "1.2.3" gives 1002003; -1 (and an error line) when a part is not a number or the code overflows.
    static int ConvertVersionStringToCode(std::string_view version);
    // 1002003 gives "1_2_3".
    static std::string ConvertVersionCodeToString(int code);
    // A local date read in the current culture or any other, accepted when it is less than
    // MAX_DATE_DIFF_SECONDS old (or in the future); otherwise the default.
    static engine::WallClock::TimePoint DateTimeParse(std::string_view _date_string,
                                                      engine::WallClock::TimePoint _default_date_time);
    static engine::WallClock::TimePoint DateTimeParse(std::string_view _date_string);
    // The device language as a two-letter code; "en" for anything not in the table.
    static std::string GetSystemLanguageISOCode();
    // The language code for a language name as the system reports it ("German", "Chinese").
    static std::string LanguageISOCode(std::string_view _language);

    static std::string ConvertDoubleNullableToString(std::optional<double> _value);
    static double ConvertDoubleNullableToDouble(std::optional<double> _value);
    static std::string ConvertIntegerNullableToString(std::optional<int> _value);
    static int ConvertIntegerNullableToInteger(std::optional<int> _value);
};

struct MathUtils {
    // The culture that last read a number with both separators that the current culture could not.
    static inline std::string culture_info;

    // A number read from text in any culture: "1,5" and "1.5" both give 1.5. The default when nothing reads it.
    static double ParseDouble(std::string_view _double_string, double _default_val);
    // The same for a float; NaN gives the default too.
    static float ParseFloat(std::string_view _float_string, float _default_val);
};

}  // namespace Norvale
