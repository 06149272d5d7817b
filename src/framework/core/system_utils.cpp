/*
 * Reads numbers and dates of unknown culture by trying a fixed list of cultures until one fits,
 * and packs dotted versions into integers. Reading starts with the invariant culture, goes on to
 * the one remembered from an earlier success, then walks the rest of the table and remembers the
 * one that worked. Dates and numbers keep separate memories in static members, so one call can
 * change which culture a later call tries second. Failures are logged and end in the caller's
 * default.
 */
#include "framework/core/system_utils.hpp"

#include "engine/core/log.hpp"
#include "engine/io/format.hpp"
#include "framework/settings.hpp"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace Norvale {
namespace {
constexpr std::string_view kAirPrefix = "air.";
constexpr std::string_view kDefaultIdentifier = "com.norvale.pets";
constexpr std::string_view kDefaultVersion = "1.0.0";
// Each version part gets three decimal digits, so parts must stay between 0 and 999 for a code to
// split back into the same version.
constexpr int kVersionPartScale = 1000;
constexpr int kMajorScale = kVersionPartScale * kVersionPartScale;

// How a culture writes numbers and dates. The first is the current (invariant) culture; the rest are tried in order.
struct Culture {
    // Empty for the invariant culture; otherwise the key by which a remembered culture is found
    // again.
    std::string_view name;
    char decimal;
    char group;
    std::array<std::string_view, 3> dates;
};

// Index 0 must stay the invariant culture: the readers try it first and start their search loops
// at 1. The order also settles ambiguous text: "03/04/2024" is 4 March, because the invariant
// month-first pattern reads it before en-GB could make it 3 April.
constexpr std::array kCultures = {
    Culture{"", '.', ',', {"MM/dd/yyyy HH:mm:ss", "yyyy-MM-dd HH:mm:ss", "MM/dd/yyyy"}},
    Culture{"de-DE", ',', '.', {"dd.MM.yyyy HH:mm:ss", "d.M.yyyy HH:mm:ss", "dd.MM.yyyy"}},
    Culture{"en-GB", '.', ',', {"dd/MM/yyyy HH:mm:ss", "d/M/yyyy HH:mm:ss", "dd/MM/yyyy"}},
    Culture{"en-US", '.', ',', {"M/d/yyyy H:mm:ss", "M/d/yyyy", "yyyy-MM-dd"}},
    Culture{"fr-FR", ',', ' ', {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd"}},
    Culture{"ja-JP", '.', ',', {"yyyy/MM/dd H:mm:ss", "yyyy/MM/dd", "yyyy-MM-dd"}},
    Culture{"ru-RU", ',', ' ', {"dd.MM.yyyy H:mm:ss", "dd.MM.yyyy", "yyyy-MM-dd"}},
};

const Culture* Named(std::string_view name) {
    for (const Culture& culture : kCultures)
        if (culture.name == name) return &culture;
    return nullptr;
}

// The text with the culture's separators turned into invariant ones.
std::optional<double> ReadNumber(std::string_view text, const Culture& culture) {
    std::string invariant;
    // Under de-DE "1.234,5" becomes "1,234.5". A space used for grouping is dropped instead, so
    // under fr-FR "1 234,5" becomes "1234.5". A dot or comma that the culture has no use for
    // rejects the whole text.
    for (char c : text) {
        if (c == culture.group)
            invariant += culture.group == ' ' ? "" : ",";
        else if (c == culture.decimal)
            invariant += '.';
        else if (c == '.' || c == ',')
            return std::nullopt;
        else
            invariant += c;
    }
    return engine::io::ParseDouble(invariant, true);
}

std::optional<engine::WallClock::TimePoint> ReadDate(std::string_view text, const Culture& culture) {
    for (std::string_view pattern : culture.dates)
        if (auto date = engine::io::ParseDate(text, pattern))
            return engine::io::ToTimePoint(*date, engine::io::Zone::Local);
    return std::nullopt;
}

void Failed(std::string_view prefix, std::string_view text, std::string_view culture) {
    // Logged as information, since another culture may still read the text.
    engine::log::Info("{}'{}' does not read in the culture '{}'", prefix, text,
                      culture.empty() ? "invariant" : culture);
}

double ParseTolerant(std::string_view text, double fallback, std::string_view prefix) {
    bool both = text.find('.') != std::string_view::npos && text.find(',') != std::string_view::npos;
    // Without both separators, a comma is taken as the decimal mark and no culture is consulted,
    // so "1,234" gives 1.234.
    if (!both) {
        std::string invariant(text);
        for (char& c : invariant)
            if (c == ',') c = '.';
        if (auto value = engine::io::ParseDouble(invariant, true)) return *value;
        Failed(prefix, text, "");
        return fallback;
    }
    if (auto value = ReadNumber(text, kCultures[0])) return *value;
    Failed(prefix, text, "");
    // An empty culture_info would find the invariant culture, which has just failed, so it is
    // passed over.
    if (const Culture* known = Named(MathUtils::culture_info); known && !MathUtils::culture_info.empty()) {
        if (auto value = ReadNumber(text, *known)) return *value;
        Failed(prefix, text, known->name);
    }
    // These attempts are not logged one by one; a single line follows when none succeeds. The
    // culture that reads the text is tried second on the next call.
    for (std::size_t i = 1; i < kCultures.size(); ++i) {
        if (auto value = ReadNumber(text, kCultures[i])) {
            MathUtils::culture_info = std::string(kCultures[i].name);
            return *value;
        }
    }
    Failed(prefix, text, "any culture");
    return fallback;
}
}  // namespace

std::string SystemUtils::ApplicationIdentifier() {
    return Settings::String("app.identifier", std::string(kDefaultIdentifier));
}

std::string SystemUtils::ApplicationVersion() {
    return Settings::String("app.version", std::string(kDefaultVersion));
}

std::string SystemUtils::GetBundleID(std::optional<std::string> _bundle_id) {
    // Presence decides, not content: an empty string that was passed in is used as it is.
    std::string id = _bundle_id ? *_bundle_id : ApplicationIdentifier();
    if (id.starts_with(kAirPrefix)) id.erase(0, kAirPrefix.size());
    return id;
}

int SystemUtils::ConvertVersionStringToCode(std::string_view version) {
    long long code = 0;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = version.find('.', start);
        std::string_view part = version.substr(start, dot == std::string_view::npos ? dot : dot - start);
        std::optional<int> number = engine::io::ParseInt(part);
        if (!number) {
            engine::log::Error(
                "SystemUtils.ConvertVersionStringToCode(string version) - string parameter couldn't "
                "be converted into an int");
            return -1;
        }
        // For "1.2.3" the code grows from 1 to 1002 to 1002003. The number of parts is not fixed,
        // so "1.2" gives 1002 and codes compare well only between versions with equally many
        // parts.
        code = code * kVersionPartScale + *number;
        // Checked after each part, so the next multiplication starts from a value that fits an int
        // and cannot overflow the long long. "2147.483.647" is just accepted; "2147.483.648" is
        // not.
        if (code > INT_MAX || code < INT_MIN) {
            engine::log::Error(
                "SystemUtils.ConvertVersionStringToCode(string version) - CHECKED and CAUGHT: "
                "Arithmetic operation resulted in an overflow.");
            return -1;
        }
        if (dot == std::string_view::npos) return int(code);
        start = dot + 1;
    }
}

std::string SystemUtils::ConvertVersionCodeToString(int code) {
    // For 1002003 the major part is 1, the middle one is 1002 - 1 * 1000 = 2 and the last is the
    // remainder 3.
    return fmt::format("{}_{}_{}", code / kMajorScale,
                       code / kVersionPartScale - code / kMajorScale * kVersionPartScale, code % kVersionPartScale);
}

engine::WallClock::TimePoint SystemUtils::DateTimeParse(std::string_view _date_string,
                                                        engine::WallClock::TimePoint _default_date_time) {
    constexpr std::string_view kPrefix = "DateTime parse failed with error: ";
    std::optional<engine::WallClock::TimePoint> date = ReadDate(_date_string, kCultures[0]);
    if (!date) Failed(kPrefix, _date_string, "");
    // The remembered culture gets its turn only after the invariant one. If its name is not in the
    // table the date stays empty and the search below goes on.
    if (!date && !current_culture.empty()) {
        if (const Culture* known = Named(current_culture)) date = ReadDate(_date_string, *known);
        if (!date) Failed(kPrefix, _date_string, current_culture);
    }
    for (std::size_t i = 1; !date && i < kCultures.size(); ++i) {
        date = ReadDate(_date_string, kCultures[i]);
        if (date) current_culture = std::string(kCultures[i].name);
    }
    if (!date) {
        Failed(kPrefix, _date_string, "any culture");
        return _default_date_time;
    }
    // A future date has a negative age and passes. With the limit at 604800 seconds, a date
    // exactly seven days old is already replaced by the default.
    double age = std::chrono::duration<double>(engine::WallClock::Now() - *date).count();
    return age < MAX_DATE_DIFF_SECONDS ? *date : _default_date_time;
}

engine::WallClock::TimePoint SystemUtils::DateTimeParse(std::string_view _date_string) {
    // With the current time as default, an unreadable or too old date comes back as now.
    return DateTimeParse(_date_string, engine::WallClock::Now());
}

std::string SystemUtils::ConvertDoubleNullableToString(std::optional<double> _value) {
    // An absent value gives an empty string, which keeps it distinct from a real zero; the numeric
    // conversion below merges the two.
    return _value ? engine::io::FormatRoundTrip(*_value) : std::string();
}

double SystemUtils::ConvertDoubleNullableToDouble(std::optional<double> _value) {
    return _value.value_or(0.0);
}

std::string SystemUtils::ConvertIntegerNullableToString(std::optional<int> _value) {
    return _value ? std::to_string(*_value) : std::string();
}

int SystemUtils::ConvertIntegerNullableToInteger(std::optional<int> _value) {
    return _value.value_or(0);
}

double MathUtils::ParseDouble(std::string_view _double_string, double _default_val) {
    return ParseTolerant(_double_string, _default_val, "ParseDouble parse failed with error: ");
}

float MathUtils::ParseFloat(std::string_view _float_string, float _default_val) {
    // NaN stands for "not read" here, so a failed parse and a text that reads as NaN both end in
    // the caller's default.
    double value =
        ParseTolerant(_float_string, std::numeric_limits<double>::quiet_NaN(), "ParseFloat parse failed with error: ");
    return std::isnan(value) ? _default_val : float(value);
}

}  // namespace Norvale
