/*
 * Turns numbers into text and text into numbers. Rounding to decimal places happens in one helper,
 * shared by the fixed, pattern and rounding functions, so they agree on halves; the formatters
 * also take their spelling of NaN and the infinities from it. The parsers trim white space and
 * then insist that the whole remainder is a number, returning nothing otherwise.
 */
#include "engine/io/format.hpp"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine::io {
namespace {
constexpr int kMaxDecimals = 17;
// Seventeen significant digits are enough to tell any two doubles apart.
constexpr int kMaxSignificant = 17;

bool AllZero(std::string_view digits) {
    // "-0.00" counts as zero, "-0.01" does not.
    return digits.find_first_not_of("-0.") == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The exact binary value rounded to `decimals` places, halves to even; no "-" when it rounds to zero.
std::string Fixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The longest finite result has a sign, 309 whole digits, a point and 17 decimals, 328
    // characters in all, so to_chars cannot run out of room.
    std::array<char, 512> buffer;
    // A tie goes to the even digit: 0.125 to two places is "0.12". 2.675 gives "2.67" because its
    // binary value lies just below the half.
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed,
                             std::clamp(decimals, 0, kMaxDecimals))
                   .ptr;
    std::string text(buffer.data(), end);
    if (text.front() == '-' && AllZero(text)) text.erase(0, 1);
    return text;
}
}  // namespace

double RoundHalfEven(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    // Going through text rounds the exact binary value; scaling by a power of ten would round once
    // before the real rounding.
    std::string text = Fixed(value, decimals);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

std::string FormatFixed(double value, int decimals) {
    return Fixed(value, decimals);
}

// Each '0' is a digit that is always shown, each '#' after the point one shown only when needed.
// With "00.0##", 3.5 is first "3.500", loses zeros down to one decimal, gains a leading zero and
// ends as "03.5". Other pattern characters do not reach the result.
std::string FormatPattern(double value, std::string_view pattern) {
    auto point = pattern.find('.');
    std::string_view whole = pattern.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    auto min_whole = std::count(whole.begin(), whole.end(), '0');
    auto min_fraction = std::count(fraction.begin(), fraction.end(), '0');
    auto max_fraction = min_fraction + std::count(fraction.begin(), fraction.end(), '#');
    std::string text = Fixed(value, int(max_fraction));
    if (!std::isfinite(value)) return text;
    bool negative = text.front() == '-';
    // The sign is set aside so that filler zeros go behind it: -3 with "000" gives "-003".
    if (negative) text.erase(0, 1);
    auto dot = text.find('.');
    std::string integer = text.substr(0, dot);
    std::string decimals = dot == std::string::npos ? "" : text.substr(dot + 1);
    while (std::ptrdiff_t(decimals.size()) > min_fraction && decimals.back() == '0')
        decimals.pop_back();
    // Without a '0' before the point a lone zero is dropped: "#.##" turns 0.5 into ".5" and 0 into
    // empty text.
    if (integer == "0" && min_whole == 0) integer.clear();
    while (std::ptrdiff_t(integer.size()) < min_whole)
        integer.insert(0, "0");
    std::string result = (negative ? "-" : "") + integer;
    if (!decimals.empty()) result += "." + decimals;
    return result;
}

std::string FormatRoundTrip(double value) {
    if (!std::isfinite(value)) return Fixed(value, 0);
    std::array<char, 64> buffer;
    // Without a precision, to_chars writes the shortest digits that read back as the same value.
    // The loop below only changes the exponent's letter, as in "1E+30".
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

// A separate overload is needed because widening first would print 0.1f as 0.10000000149011612
// instead of "0.1".
std::string FormatRoundTrip(float value) {
    if (!std::isfinite(value)) return Fixed(value, 0);
    std::array<char, 64> buffer;
    auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    std::string text(buffer.data(), end);
    for (char& c : text)
        if (c == 'e') c = 'E';
    return text;
}

std::string FormatGeneral(double value, int significant) {
    if (!std::isfinite(value)) return Fixed(value, 0);
    std::array<char, 64> buffer;
    int size = std::snprintf(buffer.data(), buffer.size(), "%.*G", std::clamp(significant, 1, kMaxSignificant), value);
    std::string text(buffer.data(), std::size_t(size));
    // "%G" writes tiny values with an exponent, so only negative zero loses its sign here; -1E-30
    // keeps it.
    if (text.front() == '-' && AllZero(text)) text.erase(0, 1);
    return text;
}

std::optional<double> ParseDouble(std::string_view text, bool any_style) {
    text = Trim(text);
    std::string cleaned(text);
    bool negative = false;
    if (any_style) {
        constexpr std::string_view kCurrency = "\u00a4";
        for (auto at = cleaned.find(kCurrency); at != std::string::npos; at = cleaned.find(kCurrency))
            cleaned.erase(at, kCurrency.size());
        cleaned = std::string(Trim(cleaned));
        // Parentheses mean a negative amount: "(1,234.5)" sheds them here and its comma below, and
        // comes out as -1234.5.
        if (cleaned.size() >= 2 && cleaned.front() == '(' && cleaned.back() == ')') {
            negative = true;
            cleaned = std::string(Trim(std::string_view(cleaned).substr(1, cleaned.size() - 2)));
        } else if (!cleaned.empty() && (cleaned.back() == '-' || cleaned.back() == '+')) {
            negative = cleaned.back() == '-';
            cleaned.pop_back();
        }
        // Commas are dropped only before the point or exponent, so "1.2,3" still fails at the end.
        auto end_of_whole = cleaned.find_first_of(".eE");
        std::string whole = cleaned.substr(0, end_of_whole);
        std::erase(whole, ',');
        cleaned = whole + (end_of_whole == std::string::npos ? "" : cleaned.substr(end_of_whole));
    }
    if (!cleaned.empty() && (cleaned.front() == '+' || cleaned.front() == '-')) {
        if (cleaned.front() == '-') negative = !negative;
        cleaned.erase(0, 1);
    }
    // from_chars would also accept "nan", "inf" and another minus sign, so the first character
    // must be a digit or a point.
    if (cleaned.empty() || !(std::isdigit(static_cast<unsigned char>(cleaned.front())) || cleaned.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(cleaned.data(), cleaned.data() + cleaned.size(), value);
    // Left-over characters and values out of range, such as "1e999", both give nothing.
    if (error != std::errc() || end != cleaned.data() + cleaned.size()) return std::nullopt;
    return negative ? -value : value;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // from_chars reads a leading '-' but not a '+', so one plus sign is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end and 2147483648 does not fit a 32-bit int; both give nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace engine::io
