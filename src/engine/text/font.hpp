// A typeface loaded from a font file, with glyphs rasterised on demand into a shared atlas. Metrics are asked for at a
// whole pixel size; callers scale them to their own units, so text stays sharp at any window density.
#pragma once

#include "engine/render/sprite.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct GlyphMetrics {
    std::uint32_t index = 0;
    // Pen advance in pixels.
    float advance = 0;
};

// A glyph's picture in the atlas. Offsets are in pixels from the pen on the baseline, y up.
struct GlyphImage {
    bool empty = true;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
    glm::vec2 offset{0.0f};
    glm::vec2 size{0.0f};
};

struct LineMetrics {
    float ascender = 0;
    float descender = 0;
    float lineHeight = 0;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (and an error in the log) when the file cannot be read as a font.
    static std::shared_ptr<Font> Load(const std::filesystem::path& path);
    // The rounded bold face that the UI uses.
    static std::shared_ptr<Font> Default();

    const std::string& name() const;
    LineMetrics Line(int pixel_size) const;
    GlyphMetrics Glyph(char32_t codepoint, int pixel_size, bool bold) const;
    // Pair adjustment in pixels between two glyph indices.
    float Kerning(std::uint32_t left, std::uint32_t right, int pixel_size) const;
    // Rasterises the glyph (or its outline, widened by `stroke` pixels) into the atlas.
    GlyphImage Image(std::uint32_t glyph_index, int pixel_size, bool bold, int stroke) const;

    // The atlas texture, uploaded again when glyphs were added since the last call.
    const Texture* atlasTexture() const;
    // Bumped when the atlas was full and started over; meshes made before must be laid out again.
    std::uint32_t atlasGeneration() const;

    struct State;

private:
    Font();
    std::unique_ptr<State> state_;
};

}  // namespace engine
