/*
 * Turns an atlas folder's JSON settings into AtlasSettings, or throws a BakeError that names the
 * file and place of the first fault found. ReadAtlasSettings loads the whole text and gives it to
 * a Reader, which parses it and checks the values, while ReadSprite handles the entries under
 * "sprites". The Reader keeps the raw text beside the parsed values, because a fault in a value is
 * located by searching that text for its key. Settings that are absent keep the defaults of their
 * structs.
 */
#include "bake/steps/atlas_settings.hpp"

#include "bake/steps/bake_step.hpp"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace bake {

namespace {

using nlohmann::json;

constexpr double kMaxScale = 16;

// Turns a byte offset into "line:column", both from 1.
std::string PlaceOf(const std::string& text, std::size_t byte) {
    // An offset past the end is pulled back to the end. In "a\nbc" byte 3 is the c: the line
    // starts at byte 2, so the result is 2:2. Columns count bytes, so a UTF-8 character of several
    // bytes moves the column by more than one.
    byte = std::min(byte, text.size());
    int line = 1;
    std::size_t line_start = 0;
    for (std::size_t i = 0; i < byte; ++i) {
        if (text[i] != '\n') continue;
        ++line;
        line_start = i + 1;
    }
    return fmt::format("{}:{}", line, byte - line_start + 1);
}

// The parser keeps no positions of values, so faults in the meaning point at the first mention of the key.
class Reader {
public:
    Reader(std::filesystem::path file, std::string text) : file_(std::move(file)), text_(std::move(text)) {}

    // `within` names the sprite whose settings hold the key, when there is one.
    [[noreturn]] void Fail(const std::string& key, const std::string& what, const std::string& within = "") const {
        // Starting at the sprite's name skips the same key in sprites written earlier: a bad "ppu"
        // in "cat" is not blamed on the "ppu" of a "dog" above it. A name or key that cannot be
        // found, for example because the file writes it with escapes, falls back to the start of
        // the text.
        std::size_t from = within.empty() ? 0 : text_.find("\"" + within + "\"");
        std::size_t at = text_.find("\"" + key + "\"", from == std::string::npos ? 0 : from);
        throw BakeError(file_, PlaceOf(text_, at == std::string::npos ? 0 : at), what);
    }

    json Parse() const {
        try {
            return json::parse(text_);
        } catch (const json::parse_error& error) {
            std::string what = error.what();
            std::size_t colon = what.rfind(": ");
            // The parser counts bytes from 1 and PlaceOf from 0, hence the subtraction, with 0
            // kept as it is to avoid wrapping round. Of the message, the part after the last ": "
            // is kept, or all of it when there is none.
            throw BakeError(file_, PlaceOf(text_, error.byte == 0 ? 0 : error.byte - 1),
                            colon == std::string::npos ? what : what.substr(colon + 2));
        }
    }

    double Number(const json& value, const std::string& key, double low, double high,
                  const std::string& within = "") const {
        // The type is checked first because get<double>() on a non-number throws the library's own
        // exception, which carries no file or place. Both limits are allowed values.
        if (!value.is_number()) Fail(key, fmt::format("\"{}\" must be a number", key), within);
        double number = value.get<double>();
        if (number < low || number > high) {
            Fail(key, fmt::format("\"{}\" must be within {}..{}", key, low, high), within);
        }
        return number;
    }

    template <std::size_t N>
    std::array<double, N> Numbers(const json& value, const std::string& key, double low, double high,
                                  const std::string& within) const {
        if (!value.is_array() || value.size() != N) {
            Fail(key, fmt::format("\"{}\" must be a list of {} numbers", key, N), within);
        }
        std::array<double, N> numbers;
        for (std::size_t i = 0; i < N; ++i) {
            // The elements have no key of their own, so a bad one is reported under the key of the
            // whole list.
            numbers[i] = Number(value[i], key, low, high, within);
        }
        return numbers;
    }

private:
    std::filesystem::path file_;
    std::string text_;
};

SpriteSettings ReadSprite(const Reader& reader, const std::string& name, const json& object) {
    if (!object.is_object()) reader.Fail(name, fmt::format("\"{}\" must be an object", name));
    SpriteSettings sprite;
    // The library's default object type sorts its keys, so with several faults the one reported
    // first follows the alphabet and not the file: "border" is checked before "ppu".
    for (const auto& [key, value] : object.items()) {
        if (key == "pivot") {
            sprite.pivot = reader.Numbers<2>(value, key, 0, 1, name);
        } else if (key == "border") {
            sprite.border = reader.Numbers<4>(value, key, 0, 1e4, name);
        } else if (key == "ppu") {
            sprite.ppu = reader.Number(value, key, 1e-3, 1e6, name);
        } else {
            reader.Fail(key, fmt::format("unknown key \"{}\" (pivot, border or ppu)", key), name);
        }
    }
    return sprite;
}

}  // namespace

AtlasSettings ReadAtlasSettings(const std::filesystem::path& file, const std::set<std::string>& known) {
    // Binary mode keeps the bytes as they are on disk, so the parser's offsets match the file.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Reading through rdbuf() leaves the state of `in` alone, so this catches a file that did not
    // open. An empty file passes here and fails in Parse() at 1:1.
    if (!in) throw BakeError(file, "", "cannot be read");
    Reader reader(file, text.str());
    json root = reader.Parse();
    if (!root.is_object()) throw BakeError(file, "1:1", "must be an object");
    AtlasSettings settings;
    for (const auto& [key, value] : root.items()) {
        if (key == "scale") {
            settings.scale = reader.Number(value, key, 1e-3, kMaxScale);
        } else if (key == "page") {
            // An empty name is refused because an empty `page` already means that the folder has a
            // page of its own.
            if (!value.is_string() || value.get<std::string>().empty()) reader.Fail(key, "\"page\" must be a name");
            settings.page = value.get<std::string>();
        } else if (key == "sprites") {
            if (!value.is_object()) reader.Fail(key, "\"sprites\" must be an object");
            for (const auto& [name, sprite] : value.items()) {
                if (!known.contains(name)) reader.Fail(name, fmt::format("there is no {}.svg for \"{}\"", name, name));
                settings.sprites[name] = ReadSprite(reader, name, sprite);
            }
        } else {
            reader.Fail(key, fmt::format("unknown key \"{}\" (scale, page or sprites)", key));
        }
    }
    return settings;
}

}  // namespace bake
