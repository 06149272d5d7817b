// The formatting behind the filtered log: colours paired with their arguments, colour tags around the matching
// format items, and composite formatting of "{0}", "{1,5}", "{2:F2}" items with "{{" and "}}" for braces.
#pragma once

#include "framework/logging/log.hpp"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace log_format {

class FormatError : public std::runtime_error {
public:
    explicit FormatError(const std::string& what) : std::runtime_error(what) {}
};

// Each argument with the colour that stands right before or right after it; a colour with no argument is dropped.
std::vector<Log::ArgsPair> Pair(const std::vector<Log::Value>& _args);
// Throws FormatError when the format does not fit the arguments.
std::string Format(std::string_view _format, const std::vector<Log::ArgsPair>& _pairs);

}  // namespace log_format
