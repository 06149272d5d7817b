// Culture-invariant numbers and dates: a point for the decimal separator, English month names, and rounding of
// halves to the even digit wherever a number loses decimals.
#pragma once

#include "engine/core/time.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine::io {

// Rounds to `decimals` places; an exact half goes to the even digit (2.5 to 2, 3.5 to 4, 0.125 to 0.12).
double RoundHalfEven(double value, int decimals = 0);
// Exactly `decimals` places, rounded as above ("0.00" style).
std::string FormatFixed(double value, int decimals);
// A digit pattern: '0' is a digit always shown, '#' one shown only when needed, one '.' at most ("0.00", "00",
// ".##", "0.###"). Rounded as above.
std::string FormatPattern(double value, std::string_view pattern);
// The shortest text that reads back to the same number.
std::string FormatRoundTrip(double value);
std::string FormatRoundTrip(float value);
// At most `significant` digits, switching to an exponent ("1E+20", "1E-05") for very large or small numbers.
std::string FormatGeneral(double value, int significant);

// Reads the whole text (white space around it allowed): an optional sign, digits, a point and an exponent. With
// `any_style`, also thousands separators (','), a trailing sign, parentheses for negatives and a currency sign.
std::optional<double> ParseDouble(std::string_view text, bool any_style = false);
// A 32-bit integer; nothing when the text is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);

// A calendar date and time of day, in whichever zone it was taken.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
    bool operator==(const DateTime&) const = default;
};

enum class Zone { Local, Utc };

DateTime ToDateTime(WallClock::TimePoint moment, Zone zone);
WallClock::TimePoint ToTimePoint(const DateTime& date, Zone zone);

// Patterns: yyyy, MMMM (January), MMM (Jan), MM, M, dd, d, HH, H, mm, ss, fff, ff, f; text in single quotes and
// any other character stands as it is.
std::string FormatDate(const DateTime& date, std::string_view pattern);
// The whole text must match the pattern and name a real date; two-letter fields need two digits.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

// The invariant general pattern, as in 07/04/2021 14:05:09.
inline constexpr std::string_view kGeneralDatePattern = "MM/dd/yyyy HH:mm:ss";
inline constexpr std::string_view kSortableDatePattern = "yyyy-MM-dd HH:mm:ss";

}  // namespace engine::io
