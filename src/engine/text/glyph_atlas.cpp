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
    // The page keeps coverage only; it draws as white premultiplied by it.
    std::vector<std::uint8_t> rows(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(coverage + std::ptrdiff_t(y) * pitch, width, rows.begin() + std::ptrdiff_t(y) * width);
    texture();
    texture_->UpdatePixels(at.x, at.y, width, height, rows);
    shelf_x_ += width + kPadding;
    shelf_height_ = std::max(shelf_height_, height);
    return at;
}

void GlyphAtlas::Clear() {
    // Wiped in place: draws already handed to the frame keep pointing at a live texture.
    std::vector<std::uint8_t> empty(std::size_t(kSize) * kSize, 0);
    texture();
    texture_->UpdatePixels(0, 0, kSize, kSize, empty);
    shelf_x_ = 1;
    shelf_y_ = 1;
    shelf_height_ = 0;
    ++generation_;
}

const Texture* GlyphAtlas::texture() {
    if (!texture_) {
        texture_ = std::make_shared<Texture>(kSize, kSize, Texture::Format::Coverage);
        // Glyph pages change as text appears; they are drawn at their own size, so mipmaps would only cost.
        texture_->SetMipmapped(false);
    }
    return texture_.get();
}

}  // namespace engine
