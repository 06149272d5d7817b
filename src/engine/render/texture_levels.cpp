/*
 * Uploads a picture's first level in bands while averaging those bands into a processor-side
 * second level, then derives the remaining levels from that copy, one from the other. The bands
 * must all have come before Finish, which sends the second level as it stands and moves its buffer
 * away. Uploads go to whichever 2D texture is bound at the moment of the call, so the same one has
 * to stay bound from the first band to the last level.
 */
#include "engine/render/texture_levels.hpp"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {
namespace {
// Halves rounding down but never below 1, as GL sizes its levels: 5 gives 2, and 1 stays 1.
int Smaller(int side) {
    return std::max(1, side / 2);
}

GLenum Channels(int channels) {
    return channels == 1 ? GL_RED : GL_RGBA;
}
}  // namespace

void Downsample(const std::uint8_t* from, int w, int h, int channels, std::uint8_t* to, int to_w, int to_h) {
    const std::size_t row = std::size_t(w) * channels;
    for (int y = 0; y < to_h; ++y) {
        const std::uint8_t* top = from + std::size_t(std::min(2 * y, h - 1)) * row;
        // With h = 1 both rows clamp to row 0, so a block averages one row with itself instead of
        // reading past the picture.
        const std::uint8_t* bottom = from + std::size_t(std::min(2 * y + 1, h - 1)) * row;
        for (int x = 0; x < to_w; ++x) {
            const int left = std::min(2 * x, w - 1) * channels;
            const int right = std::min(2 * x + 1, w - 1) * channels;
            for (int c = 0; c < channels; ++c)
                *to++ = std::uint8_t((top[left + c] + top[right + c] + bottom[left + c] + bottom[right + c] + 2) / 4);
        }
    }
}

LevelWriter::LevelWriter(int width, int height, int channels, int levels)
    : width_(width), height_(height), channels_(channels), levels_(levels) {
    if (levels_ > 1) second_.resize(std::size_t(Smaller(width_)) * Smaller(height_) * channels_);
}

void LevelWriter::Rows(int y, int rows, const std::uint8_t* pixels) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, width_, rows, Channels(channels_), GL_UNSIGNED_BYTE, pixels);
    if (levels_ <= 1) return;
    // The second level's rows that this band completes; a first level of one row makes one from it alone.
    const int second_w = Smaller(width_);
    const int second_h = Smaller(height_);
    const int first = y / 2;
    // Rounding down drops an odd last row: height 7 with a band at y = 4 of 3 rows gives first 2
    // and last 3, one row.
    const int last = std::min(second_h, height_ == 1 ? 1 : (y + rows) / 2);
    if (last <= first) return;
    Downsample(pixels, width_, rows, channels_, second_.data() + std::size_t(first) * second_w * channels_, second_w,
               last - first);
}

void LevelWriter::Finish() {
    if (levels_ <= 1) return;
    int w = Smaller(width_);
    int h = Smaller(height_);
    std::vector<std::uint8_t> level = std::move(second_);
    std::vector<std::uint8_t> next;
    for (int i = 1; i < levels_; ++i) {
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, w, h, Channels(channels_), GL_UNSIGNED_BYTE, level.data());
        if (i + 1 == levels_) break;
        int next_w = Smaller(w);
        int next_h = Smaller(h);
        next.resize(std::size_t(next_w) * next_h * channels_);
        Downsample(level.data(), w, h, channels_, next.data(), next_w, next_h);
        // Trading the two buffers makes the level just built the source of the next one, without a
        // copy.
        std::swap(level, next);
        w = next_w;
        h = next_h;
    }
}

}  // namespace engine
