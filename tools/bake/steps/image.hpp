// A picture in memory as the engine uploads it: rows from the top, four bytes a pixel (red, green, blue, alpha), with
// the colour already multiplied by alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Image() = default;
    Image(int width_, int height_) : width(width_), height(height_), pixels(std::size_t(width_) * height_ * 4, 0) {}

    std::uint8_t* At(int x, int y) { return &pixels[(std::size_t(y) * width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }
    std::uint8_t Alpha(int x, int y) const { return At(x, y)[3]; }
};

// Copies `from` into `to` with its top left at (x, y), and repeats its edge pixels `pad` pixels outwards so that
// filtering and mipmaps near the edge see the sprite's own colour rather than a neighbour's.
void BlitExtruded(const Image& from, Image& to, int x, int y, int pad);

// PNG files, eight bits a channel, RGBA. The bytes are stored as they are, so premultiplied pictures stay so.
void WritePng(const Image& image, const std::filesystem::path& file);
Image ReadPng(const std::filesystem::path& file);
// The same bytes with no header and no compression, written beside an atlas's PNG so that the game reads a page in
// the time a copy takes rather than a decode; the PNG's width and height describe it.
void WritePixels(const Image& image, const std::filesystem::path& file);

}  // namespace bake
