// The markup that texts understand: <color=#rrggbb> (or #rrggbbaa), <b> and <size=N>, each closed by its </tag>.
// Anything else that looks like a tag is shown as written.
#pragma once

#include "engine/render/color.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StyledChar {
    char32_t codepoint = 0;
    // Unset: the text's own colour and size.
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    // Byte offset of the character in the source string.
    std::size_t source = 0;
};

std::vector<StyledChar> ParseRichText(std::string_view text, bool rich);
// UTF-8 decoding; malformed bytes read as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
