// The own ad network's conversion model: a named keyword with its ad type and the links of its levels, read from the
// JSON that the native library keeps.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Norvale {

struct ConversionLevel {
    std::string keyword;
    std::string link;
};

struct ConversionModel {
    std::string name;
    std::string keyword;
    std::string ad_type;
    std::vector<ConversionLevel> levels;

    // None for text that is not a JSON object; members that are missing or of another kind stay empty.
    static std::optional<ConversionModel> FromJson(std::string_view _json);
    // The model as indented JSON.
    std::string ToString() const;
};

}  // namespace Norvale
