// Reading and writing RGBA pictures as PNG files, for baked atlases and screenshots.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <vector>

namespace engine {

struct RgbaImage {
    int width = 0;
    int height = 0;
    // Rows from the top, four bytes a pixel, stored as the file holds them.
    std::vector<std::uint8_t> pixels;
};

class PngError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any PNG (grey, palette, with or without alpha) comes back as 8-bit RGBA.
RgbaImage ReadPng(const std::filesystem::path& path);
// The width and height from a PNG's header, without reading its pixels.
RgbaImage ReadPngSize(const std::filesystem::path& path);
void WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace engine
