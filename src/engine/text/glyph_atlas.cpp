#include "engine/text/glyph_atlas.hpp"

#include "engine/core/time.hpp"
#include "engine/render/sprites.hpp"

#include <algorithm>

namespace engine {
namespace {
// Empty pixels between glyphs, so that filtering never bleeds a neighbour in.
constexpr int kPadding = 2;
constexpr std::uint8_t kWhite = 255;
constexpr std::uint64_t kRetiredFrames = 3;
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
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::size_t to = (std::size_t(at.y + y) * kSize + std::size_t(at.x + x)) * 4;
            pixels_[to] = kWhite;
            pixels_[to + 1] = kWhite;
            pixels_[to + 2] = kWhite;
            pixels_[to + 3] = coverage[std::ptrdiff_t(y) * pitch + x];
        }
    }
    shelf_x_ += width + kPadding;
    shelf_height_ = std::max(shelf_height_, height);
    dirty_ = true;
    return at;
}

void GlyphAtlas::Clear() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    shelf_x_ = 1;
    shelf_y_ = 1;
    shelf_height_ = 0;
    dirty_ = true;
    ++generation_;
}

const Texture* GlyphAtlas::texture() {
    std::uint64_t frame = Time::frameCount();
    std::erase_if(retired_, [frame](auto& old) { return old.first + kRetiredFrames < frame; });
    if (dirty_ || !texture_) {
        if (texture_) retired_.emplace_back(frame, std::move(texture_));
        texture_ = Sprites::FromPixels(kSize, kSize, pixels_, "glyphs");
        dirty_ = false;
    }
    return texture_.get();
}

}  // namespace engine
