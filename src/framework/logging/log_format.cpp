/*
 * Turns a format and a mixed list of values and colours into the final text, in three steps. The
 * list is first folded into pairs of a value and its colour; then each coloured pair has its item
 * in the format wrapped in a colour tag, braces and all; last, the items are replaced by their
 * values. Values go in last, so braces inside a value are never read as items. Malformed input is
 * reported by throwing, and Log::FormatString turns that into an error line.
 */
#include "framework/logging/log_format.hpp"

#include "engine/io/format.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace log_format {
namespace {
// The characters a colour tag adds: 15 for "<color=#RRGGBB>" and 8 for "</color>". It must change
// together with Log::ColorTag.
constexpr std::size_t kTagLength = 23;

bool HasColour(const engine::Color& colour) {
    // Only all four zeros mean no colour, so black with a nonzero alpha still counts as one.
    return colour.r != 0 || colour.g != 0 || colour.b != 0 || colour.a != 0;
}

[[noreturn]] void Malformed() {
    throw FormatError("Input string was not in a correct format.");
}

// Reads "index[,alignment][:format]" from the text between the braces.
std::string FormatItem(std::string_view item, const std::vector<Log::Value>& args) {
    // The colon is found first and the comma only looked for before it, so a comma in the format
    // part is not taken for an alignment. "0,-6:F2" splits into index 0, alignment -6 and format
    // "F2".
    std::size_t colon = item.find(':');
    std::string_view spec = colon == std::string_view::npos ? std::string_view() : item.substr(colon + 1);
    std::string_view head = item.substr(0, colon);
    std::size_t comma = head.find(',');
    std::string_view index_text = head.substr(0, comma);
    auto trim = [](std::string_view text) {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        while (!text.empty() && text.back() == ' ')
            text.remove_suffix(1);
        return text;
    };
    std::optional<int> index = engine::io::ParseInt(trim(index_text));
    // The sign is checked on the text as well, because "-0" would pass the test on the number.
    if (!index || *index < 0 || trim(index_text).front() == '+' || trim(index_text).front() == '-') Malformed();
    if (std::size_t(*index) >= args.size())
        throw FormatError(
            "Index (zero based) must be greater than or equal to zero and less than the size of the "
            "argument list.");
    int alignment = 0;
    if (comma != std::string_view::npos) {
        std::optional<int> parsed = engine::io::ParseInt(trim(head.substr(comma + 1)));
        if (!parsed) Malformed();
        alignment = *parsed;
    }
    std::string text = args[std::size_t(*index)].Format(spec);
    // The width counts bytes, so text with multi-byte characters gets less padding than its
    // visible length suggests.
    auto width = std::size_t(std::abs(alignment));
    if (text.size() >= width) return text;
    std::string padding(width - text.size(), ' ');
    // A positive alignment pads on the left and a negative one on the right: "abc" becomes "  abc"
    // with 5 and "abc  " with -5.
    return alignment > 0 ? padding + text : text + padding;
}

// Copies plain text, turns doubled braces into single ones and replaces each item: "a{{b}} {0}"
// with 7 gives "a{b} 7". A single closing brace outside an item is an error.
std::string Composite(std::string_view format, const std::vector<Log::Value>& args) {
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            Malformed();
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        std::size_t close = format.find('}', i + 1);
        if (close == std::string_view::npos) Malformed();
        std::string_view item = format.substr(i + 1, close - i - 1);
        if (item.empty() || item.find('{') != std::string_view::npos) Malformed();
        out += FormatItem(item, args);
        // Continues behind the item; the loop's own increment steps over the closing brace.
        i = close;
    }
    return out;
}
}  // namespace

// A colour joins the value waiting before it, or else waits for the next value. With red, 5, 7 the
// pairs are 5 in red and 7 plain; with 5, 7, red they are 5 plain and 7 in red. A colour left
// without a value is dropped.
std::vector<Log::ArgsPair> Pair(const std::vector<Log::Value>& _args) {
    std::vector<Log::ArgsPair> pairs;
    Log::ArgsPair current;
    for (const Log::Value& value : _args) {
        if (value.isColour()) {
            current.color = value.colour();
        } else {
            // A second value shows that the waiting one has no colour of its own, so that one is
            // stored before being replaced.
            if (!current.arg.isNull() && !HasColour(current.color)) {
                pairs.push_back(current);
                current = {};
            }
            current.arg = value;
        }
        if (!current.arg.isNull() && HasColour(current.color)) {
            pairs.push_back(current);
            current = {};
        }
    }
    if (!current.arg.isNull()) pairs.push_back(current);
    return pairs;
}

std::string Format(std::string_view _format, const std::vector<Log::ArgsPair>& _pairs) {
    auto opens = std::size_t(std::count(_format.begin(), _format.end(), '{'));
    auto closes = std::size_t(std::count(_format.begin(), _format.end(), '}'));
    // Each pair needs an item of its own, so too few braces are refused before the text is
    // touched.
    if (std::min(opens, closes) < _pairs.size())
        throw FormatError(
            fmt::format("There are more arguments provided than expected by the Input string format "
                        "items (\"{{0}} {{1}}\" etc.)\nInput string: '{}'. Args count: {}",
                        _format, _pairs.size()));
    std::string text(_format);
    std::vector<Log::Value> args;
    // Positions before the text; each search starts just behind them.
    std::ptrdiff_t open_at = -1;
    std::ptrdiff_t close_at = -1;
    for (const Log::ArgsPair& pair : _pairs) {
        args.push_back(pair.arg);
        std::size_t open = text.find('{', std::size_t(open_at + 1));
        std::size_t close = text.find('}', std::size_t(close_at + 1));
        // Also catches a closing brace that stands before its opening one, which would make the
        // item's length negative.
        if (open == std::string::npos || close == std::string::npos || close < open) Malformed();
        open_at = std::ptrdiff_t(open);
        close_at = std::ptrdiff_t(close);
        if (!HasColour(pair.color)) continue;
        std::string item = text.substr(open, close - open + 1);
        // "HP {0}" in red becomes "HP <color=#FF0000>{0}</color>". The item keeps its braces for
        // the last step, and the tag adds none.
        text.replace(open, close - open + 1, Log::ColorTag(item, pair.color));
        open_at += std::ptrdiff_t(kTagLength);
        // Moves the mark to the tag's last character, so the next search starts just behind it: in
        // "HP {0}" the closing brace was at 5, and the wrapped text ends at 28.
        close_at += std::ptrdiff_t(kTagLength);
    }
    return Composite(text, args);
}

}  // namespace log_format

std::string Log::Value::Format(std::string_view spec) const {
    auto digits = [&](int fallback) {
        // A letter alone, as in "F", has no digits to read and takes the fallback.
        if (spec.size() < 2) return fallback;
        return engine::io::ParseInt(spec.substr(1)).value_or(fallback);
    };
    char kind = spec.empty() ? '\0' : char(std::toupper(static_cast<unsigned char>(spec.front())));
    switch (kind_) {
        case Kind::Null:
        case Kind::Colour:
            return {};
        case Kind::Bool:
            return integer_ ? "True" : "False";
        case Kind::Text:
            return text_;
        case Kind::Integer:
        case Kind::Unsigned: {
            bool negative = kind_ == Kind::Integer && integer_ < 0;
            // Negating the lowest 64-bit value directly would overflow, so 1 is added before the
            // negation and again afterwards, in unsigned arithmetic.
            std::uint64_t magnitude = negative ? std::uint64_t(-(integer_ + 1)) + 1 : std::uint64_t(integer_);
            if (kind == 'D') {
                // The zeros are counted without the sign: -5 with "D3" gives "-005".
                std::string body = fmt::format("{:0{}}", magnitude, std::max(digits(1), 1));
                return negative ? "-" + body : body;
            }
            if (kind == 'X') {
                // Works on the 64-bit pattern, so -1 gives sixteen F digits even when it came from
                // a narrower type. The case of the letter in the format selects the case of the
                // digits.
                std::string body = fmt::format("{:0{}X}", std::uint64_t(integer_), std::max(digits(1), 1));
                return std::islower(static_cast<unsigned char>(spec.front()))
                           ? fmt::format("{:0{}x}", std::uint64_t(integer_), std::max(digits(1), 1))
                           : body;
            }
            if (kind == 'F') return engine::io::FormatFixed(double(integer_), digits(2));
            // A custom pattern may hold only 0, # and the point; any other unknown format falls
            // through to the plain number.
            if (!spec.empty() && spec.find_first_not_of("0#.") == std::string_view::npos)
                return engine::io::FormatPattern(double(integer_), spec);
            // Unsigned values are stored in a signed field, and the cast back restores those above
            // the signed range.
            return kind_ == Kind::Integer ? std::to_string(integer_) : std::to_string(std::uint64_t(integer_));
        }
        case Kind::Number:
            if (kind == 'F') return engine::io::FormatFixed(number_, digits(2));
            if (!spec.empty() && spec.find_first_not_of("0#.") == std::string_view::npos)
                return engine::io::FormatPattern(number_, spec);
            // Reached only in the default form, since the fixed and pattern forms have returned by
            // now. "D" and "X" have no effect on real numbers and end up here too.
            if (std::isnan(number_)) return "NaN";
            if (std::isinf(number_)) return number_ > 0 ? "Infinity" : "-Infinity";
            return engine::io::FormatGeneral(number_, digits_);
    }
    return {};
}
