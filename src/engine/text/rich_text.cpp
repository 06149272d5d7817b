/*
 * Turns UTF-8 text into styled code points and converts between UTF-8 and UTF-32. ParseRichText
 * walks the bytes once: a tag that Styles accepts changes the current style and yields no
 * character, and everything else goes through DecodeOne and takes the style on top of the stacks.
 * DecodeUtf8 shares that decoder, so both treat malformed bytes alike.
 */
#include "engine/text/rich_text.hpp"

#include <charconv>

namespace engine {
namespace {
constexpr char32_t kReplacement = 0xfffd;
constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;

struct Decoded {
    char32_t codepoint;
    std::size_t length;
};

// Needs `at` inside the text. A stray continuation byte, a sequence cut off by the end or a wrong
// follow-up byte consumes one byte, so decoding resumes at the very next one and valid text after
// it survives.
Decoded DecodeOne(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return {lead, 1};
    std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 0;
    if (length == 0 || at + length > text.size()) return {kReplacement, 1};
    // The mask keeps the lead byte's payload: 0x1f, 0x0f or 0x07 for 2, 3 or 4 bytes. For C3 A9
    // that is 3, then 3 << 6 | 0x29 = U+00E9.
    char32_t value = lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xc0) != 0x80) return {kReplacement, 1};
        value = value << 6 | (byte(at + i) & 0x3f);
    }
    return {value, length};
}

std::optional<Color> ParseColor(std::string_view value) {
    if (value.empty() || value[0] != '#') return std::nullopt;
    value.remove_prefix(1);
    if (value.size() != kRgbDigits && value.size() != kRgbaDigits) return std::nullopt;
    std::uint32_t bits = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bits, 16);
    // Parsing must reach the end of the value, or "#12345g" would pass as a shorter number.
    if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
    if (value.size() == kRgbDigits) return Color::Hex(bits);
    // With eight digits the alpha is the low byte: #ff800080 gives colour ff8000 and alpha
    // 128/255.
    return Color::Hex(bits >> 8, float(bits & 0xff) / 255.0f);
}

std::optional<float> ParseSize(std::string_view value) {
    float size = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    if (error != std::errc() || end != value.data() + value.size() || size <= 0) return std::nullopt;
    return size;
}

// The styles open at the current position. Each kind has its own stack or counter, so tags of
// different kinds may overlap, and closing a nested one brings back the value around it. Bold is a
// depth because it carries no value.
struct Styles {
    std::vector<Color> colors;
    std::vector<float> sizes;
    int bold = 0;

    // True when `tag` (without its brackets) is one we know and could apply.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
            return true;
        }
        if (tag == "/b") return Close(bold);
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag.starts_with("color=")) return Push(colors, ParseColor(tag.substr(6)));
        if (tag.starts_with("size=")) return Push(sizes, ParseSize(tag.substr(5)));
        return false;
    }

private:
    static bool Close(int& depth) {
        // A closing tag with nothing open is refused, and so appears in the text as written.
        if (depth == 0) return false;
        --depth;
        return true;
    }
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A value that failed to parse leaves the stack alone, and the false result makes the tag
        // show as text.
        if (value) stack.push_back(*value);
        return value.has_value();
    }
};
}  // namespace

std::vector<StyledChar> ParseRichText(std::string_view text, bool rich) {
    std::vector<StyledChar> chars;
    Styles styles;
    std::size_t at = 0;
    while (at < text.size()) {
        if (rich && text[at] == '<') {
            std::size_t close = text.find('>', at);
            // A refused tag falls through and only its '<' is taken as a character, so scanning
            // goes on inside it. In "<<b>" the first '<' is shown and <b> still applies.
            if (close != std::string_view::npos && styles.Apply(text.substr(at + 1, close - at - 1))) {
                at = close + 1;
                continue;
            }
        }
        Decoded one = DecodeOne(text, at);
        // The offset counts bytes with tags included: in "<b>é!" the é has source 3 and the '!'
        // has 5.
        StyledChar styled{one.codepoint, std::nullopt, std::nullopt, styles.bold > 0, at};
        if (!styles.colors.empty()) styled.color = styles.colors.back();
        if (!styles.sizes.empty()) styled.size = styles.sizes.back();
        chars.push_back(styled);
        at += one.length;
    }
    return chars;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t at = 0; at < text.size();) {
        Decoded one = DecodeOne(text, at);
        out.push_back(one.codepoint);
        at += one.length;
    }
    return out;
}

// Picks the shortest form by range; U+20AC becomes E2 82 AC. Bytes that DecodeUtf8 replaced come
// back as the encoded U+FFFD, not as the original bytes.
std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xc0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            out.push_back(char(0xe0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(char(0x80 | (c & 0x3f)));
        } else {
            out.push_back(char(0xf0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3f)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3f)));
            out.push_back(char(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

}  // namespace engine
