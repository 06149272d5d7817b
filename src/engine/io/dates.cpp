/*
 * Converts between clock moments and calendar fields, and between calendar fields and patterned
 * text. Formatting and parsing walk a pattern the same way: quoted text is literal, a run of one
 * field letter is a field as wide as the run, and any other character stands for itself. Parsing
 * checks the finished date as a whole, while formatting takes its input as it comes.
 */
#include "engine/io/format.hpp"

#include <fmt/format.h>

#include <array>
#include <ctime>

namespace engine::io {
namespace {
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr int kMillisecondsPerSecond = 1000;
constexpr int kBaseYear = 1900;
constexpr int kMaxYear = 9999;

// Century years are leap years only when 400 divides them: 2000 is one, 1900 is not.
bool IsLeap(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysIn(int year, int month) {
    constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : kDays[std::size_t(month - 1)];
}

// The order matters: the month's range is tested before DaysIn uses it as a table index. 29
// February passes for 2024 and fails for 2023.
bool Valid(const DateTime& d) {
    return d.year >= 1 && d.year <= kMaxYear && d.month >= 1 && d.month <= 12 && d.day >= 1 &&
           d.day <= DaysIn(d.year, d.month) && d.hour >= 0 && d.hour < 24 && d.minute >= 0 && d.minute < 60 &&
           d.second >= 0 && d.second < 60 && d.millisecond >= 0 && d.millisecond < kMillisecondsPerSecond;
}

// The length of the run of `c` starting at `at`.
std::size_t Run(std::string_view pattern, std::size_t at) {
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at])
        ++end;
    return end - at;
}

bool IsField(char c) {
    return c == 'y' || c == 'M' || c == 'd' || c == 'H' || c == 'm' || c == 's' || c == 'f';
}

// The default case stands for 'f', so callers must pass only letters that IsField accepts.
int* Slot(DateTime& date, char c) {
    switch (c) {
        case 'y':
            return &date.year;
        case 'M':
            return &date.month;
        case 'd':
            return &date.day;
        case 'H':
            return &date.hour;
        case 'm':
            return &date.minute;
        case 's':
            return &date.second;
        default:
            return &date.millisecond;
    }
}

// A fraction field of `width` digits holds the milliseconds scaled to that many digits.
int FractionDivisor(std::size_t width) {
    // Formatting divides by this and parsing multiplies by it: with one digit, 250 ms prints as
    // "2", and "2" reads back as 200 ms.
    return width == 1 ? 100 : width == 2 ? 10 : 1;
}
}  // namespace

DateTime ToDateTime(WallClock::TimePoint moment, Zone zone) {
    // Rounding down, not towards zero, keeps moments before 1970 in the millisecond they belong
    // to.
    auto since = std::chrono::floor<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    std::time_t seconds = std::time_t(since / kMillisecondsPerSecond);
    auto milliseconds = int(since % kMillisecondsPerSecond);
    // Integer division truncates towards zero, so moments before 1970 leave a negative remainder.
    // For -1 ms the parts are 0 s and -1 ms, which become -1 s and 999 ms.
    if (milliseconds < 0) {
        milliseconds += kMillisecondsPerSecond;
        --seconds;
    }
    std::tm parts{};
    if (zone == Zone::Utc)
        gmtime_r(&seconds, &parts);
    else
        localtime_r(&seconds, &parts);
    return {parts.tm_year + kBaseYear,
            parts.tm_mon + 1,
            parts.tm_mday,
            parts.tm_hour,
            parts.tm_min,
            parts.tm_sec,
            milliseconds};
}

WallClock::TimePoint ToTimePoint(const DateTime& date, Zone zone) {
    std::tm parts{};
    parts.tm_year = date.year - kBaseYear;
    parts.tm_mon = date.month - 1;
    parts.tm_mday = date.day;
    parts.tm_hour = date.hour;
    parts.tm_min = date.minute;
    parts.tm_sec = date.second;
    // A negative value lets mktime work out from the zone's rules whether summer time applies.
    parts.tm_isdst = -1;
    // Both calls carry fields that are out of range over into the next unit, so 31 April becomes 1
    // May instead of failing.
    std::time_t seconds = zone == Zone::Utc ? timegm(&parts) : mktime(&parts);
    return WallClock::TimePoint(std::chrono::seconds(seconds)) + std::chrono::milliseconds(date.millisecond);
}

std::string FormatDate(const DateTime& date, std::string_view pattern) {
    // Slot needs a DateTime it may hand out pointers into, hence the copy of the const argument.
    DateTime fields = date;
    std::string text;
    for (std::size_t at = 0; at < pattern.size();) {
        char c = pattern[at];
        if (c == '\'') {
            auto close = pattern.find('\'', at + 1);
            // A quote that is never closed runs to the end of the pattern; `at` then lands past
            // the end and the loop stops.
            if (close == std::string_view::npos) close = pattern.size();
            text += pattern.substr(at + 1, close - at - 1);
            at = close + 1;
            continue;
        }
        if (!IsField(c)) {
            text += c;
            ++at;
            continue;
        }
        std::size_t width = Run(pattern, at);
        at += width;
        if (c == 'M' && width >= 3) {
            // The month indexes the table unchecked, so a caller must pass 1 to 12. Three letters
            // give "Sep", four or more "September".
            std::string_view name = kMonths[std::size_t(date.month - 1)];
            text += width == 3 ? name.substr(0, 3) : name;
        } else if (c == 'f') {
            // Milliseconds hold no more than three digits, so longer runs of 'f' still print
            // three.
            width = std::min<std::size_t>(width, 3);
            text += fmt::format("{:0{}}", date.millisecond / FractionDivisor(width), width);
        } else {
            int value = *Slot(fields, c);
            text += fmt::format("{:0{}}", value, width);
        }
    }
    return text;
}

// Fields that the pattern does not name keep DateTime's defaults, and these go through the final
// check too.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    DateTime date;
    std::size_t pos = 0;
    for (std::size_t at = 0; at < pattern.size();) {
        char c = pattern[at];
        if (c == '\'') {
            auto close = pattern.find('\'', at + 1);
            if (close == std::string_view::npos) close = pattern.size();
            std::string_view literal = pattern.substr(at + 1, close - at - 1);
            // `pos` never passes the end of the text, so substr cannot throw; text that ends early
            // simply compares unequal.
            if (text.substr(pos, literal.size()) != literal) return std::nullopt;
            pos += literal.size();
            at = close + 1;
            continue;
        }
        if (!IsField(c)) {
            if (pos >= text.size() || text[pos] != c) return std::nullopt;
            ++pos;
            ++at;
            continue;
        }
        std::size_t width = Run(pattern, at);
        at += width;
        if (c == 'M' && width >= 3) {
            int found = 0;
            for (int m = 0; m < 12 && !found; ++m) {
                std::string_view name = width == 3 ? kMonths[std::size_t(m)].substr(0, 3) : kMonths[std::size_t(m)];
                // The comparison is case-sensitive, so "sep" does not match "Sep".
                if (text.substr(pos, name.size()) == name) {
                    found = m + 1;
                    pos += name.size();
                }
            }
            if (!found) return std::nullopt;
            date.month = found;
            continue;
        }
        // One letter takes one or two digits; more letters take exactly that many.
        std::size_t least = width == 1 && c != 'f' ? 1 : width;
        // "H:mm" therefore reads both "9:05" and "19:05", while "HH:mm" refuses "9:05".
        std::size_t most = width == 1 && c != 'f' ? 2 : width;
        std::size_t digits = 0;
        int value = 0;
        while (digits < most && pos < text.size() && std::isdigit(static_cast<unsigned char>(text[pos]))) {
            value = value * 10 + (text[pos] - '0');
            ++digits;
            ++pos;
        }
        if (digits < least) return std::nullopt;
        *Slot(date, c) = c == 'f' ? value * FractionDivisor(std::min<std::size_t>(width, 3)) : value;
    }
    // Ranges are checked only now, because whether day 31 exists depends on a month and year that
    // may come later in the text. Left-over text fails as well.
    if (pos != text.size() || !Valid(date)) return std::nullopt;
    return date;
}

}  // namespace engine::io
