// The picture that holds every rasterised glyph: white pixels whose alpha is the glyph's coverage, packed in shelves.
// New glyphs are written into the one texture (the GPU copy follows on the next draw); it starts over when full.
#pragma once

#include "engine/render/sprite.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kSize = 2048;

    // Copies an 8-bit coverage bitmap in; nothing when the atlas has no room left.
    std::optional<glm::ivec2> Add(int width, int height, const std::uint8_t* coverage, int pitch);
    void Clear();
    const Texture* texture();
    std::uint32_t generation() const { return generation_; }

private:
    std::shared_ptr<Texture> texture_;
    int shelf_x_ = 1;
    int shelf_y_ = 1;
    int shelf_height_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace engine
