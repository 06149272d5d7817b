/*
 * Lays out text into an editable mesh and keeps the result. TextBlock::Update lays out again only
 * when an input differs from those it last recorded, so edits made to single characters of the
 * mesh last until the next layout replaces it.
 */
#include "engine/text/text_layout.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int kVerticesPerQuad = 4;
}  // namespace

glm::u8vec4 PremultipliedColor(const Color& c) {
    auto channel = [](float v) { return std::uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Alpha is clamped before it scales the colour, so both use the same value: red 1 at alpha 0.5
    // gives 127.5, stored as 128, and alpha is stored as 128 too.
    float a = std::clamp(c.a, 0.0f, 1.0f);
    return {channel(c.r * a), channel(c.g * a), channel(c.b * a), channel(a)};
}

// Offsets add up: calling this twice with the same offset moves the quads twice.
void TextMesh::OffsetCharacter(std::size_t index, glm::vec2 offset) {
    const TextCharacter& c = characters.at(index);
    for (int first : {c.vertexIndex, c.outlineVertexIndex}) {
        if (first < 0) continue;
        for (int k = 0; k < kVerticesPerQuad; ++k)
            vertices[std::size_t(first + k)].position += glm::vec3(offset, 0.0f);
    }
}

void TextMesh::SetCharacterAlpha(std::size_t index, float alpha) {
    TextCharacter& c = characters.at(index);
    auto fade = [&](int first, const Color& straight) {
        if (first < 0) return;
        // Starts from the stored straight colour, which is left unchanged, so repeated calls don't
        // compound: 0.5 twice is still half.
        glm::u8vec4 tint = PremultipliedColor(straight.WithAlpha(straight.a * alpha));
        for (int k = 0; k < kVerticesPerQuad; ++k)
            vertices[std::size_t(first + k)].color = tint;
    };
    fade(c.vertexIndex, c.color);
    fade(c.outlineVertexIndex, c.outlineColor);
}

const TextMesh& TextBlock::Update(glm::vec4 rect, float pixels_per_unit) {
    std::uint32_t generation = style.font ? style.font->atlasGeneration() : 0;
    if (!valid_ || text != laid_text_ || !(style == laid_style_) || rect != laid_rect_ ||
        pixels_per_unit != laid_density_ || generation != laid_generation_) {
        mesh_ = LayoutText(text, style, rect, pixels_per_unit);
        // Laying out may itself have filled the atlas and started it over; then the first glyphs moved.
        if (style.font && style.font->atlasGeneration() != generation)
            mesh_ = LayoutText(text, style, rect, pixels_per_unit);
        laid_text_ = text;
        laid_style_ = style;
        laid_rect_ = rect;
        laid_density_ = pixels_per_unit;
        // Read again because layout may have changed it; keeping the earlier number would force
        // another layout on the next call.
        laid_generation_ = style.font ? style.font->atlasGeneration() : 0;
        valid_ = true;
    }
    return mesh_;
}

const Texture* TextBlock::texture() const {
    return style.font ? style.font->atlasTexture() : nullptr;
}

}  // namespace engine
