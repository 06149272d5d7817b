#include "engine/text/glyph_atlas.hpp"

#include <algorithm>

namespace engine {
namespace {
// Empty pixels between glyphs, so that filtering never bleeds a neighbour in.
constexpr int kPadding = 2;
}  // namespace

std::optional<glm::ivec2> GlyphAtlas::Add(int width, int height, const std::uint8_t* coverage, int pitch) {
    if (width + kPadding > kSize || height + kPadding > kSize) return std::nullopt;
    if (shelf_x_ + width + kPadding > kSize) {
        shelf_x_ = 1;
        shelf_y_ += shelf_height_ + kPadding;
        shelf_height_ = 0;
    }
    if (shelf_y_ + height + kPadding > kSize) return std::nullopt;
    glm::ivec2 at{shelf_x_, shelf_y_};
    // White, premultiplied by the coverage.
    std::vector<std::uint8_t> rgba(std::size_t(width) * std::size_t(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t alpha = coverage[std::ptrdiff_t(y) * pitch + x];
            std::size_t to = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
            rgba[to] = rgba[to + 1] = rgba[to + 2] = rgba[to + 3] = alpha;
        }
    }
    texture();
    texture_->UpdatePixels(at.x, at.y, width, height, rgba);
    shelf_x_ += width + kPadding;
    shelf_height_ = std::max(shelf_height_, height);
    return at;
}

void GlyphAtlas::Clear() {
    // Wiped in place: draws already handed to the frame keep pointing at a live texture.
    std::vector<std::uint8_t> empty(std::size_t(kSize) * kSize * 4, 0);
    texture();
    texture_->UpdatePixels(0, 0, kSize, kSize, empty);
    shelf_x_ = 1;
    shelf_y_ = 1;
    shelf_height_ = 0;
    ++generation_;
}

const Texture* GlyphAtlas::texture() {
    if (!texture_) {
        texture_ = std::make_shared<Texture>(kSize, kSize);
        // Glyph pages change as text appears; they are drawn at their own size, so mipmaps would only cost.
        texture_->SetMipmapped(false);
    }
    return texture_.get();
}

}  // namespace engine
