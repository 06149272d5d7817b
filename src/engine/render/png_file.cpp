/*
 * Reads and writes PNG files as tightly packed 8-bit RGBA through libpng's simplified API,
 * throwing PngError with the path on failure. Both readers share Open and BeginRead, then either
 * decode the pixels or stop after the header.
 */
#include "engine/render/png_file.hpp"

#include <png.h>

#include <cstdio>
#include <memory>

namespace engine {
namespace {
constexpr int kChannels = 4;

// unique_ptr skips its deleter for null, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    if (!file) throw PngError(path.string() + ": cannot open");
    return file;
}

// Reads the header of an open file; the image must be finished or freed.
png_image BeginRead(const File& file, const std::filesystem::path& path) {
    // libpng requires the struct to be zeroed and its version set before the first call.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_stdio(&image, file.get()))
        throw PngError(path.string() + ": not a readable PNG: " + image.message);
    return image;
}
}  // namespace

RgbaImage ReadPng(const std::filesystem::path& path) {
    File file = Open(path, "rb");
    png_image image = BeginRead(file, path);
    // Set before PNG_IMAGE_SIZE, which depends on it: 2 x 3 pixels need 24 bytes. libpng converts
    // other colour types to this format.
    image.format = PNG_FORMAT_RGBA;
    RgbaImage result;
    result.width = int(image.width);
    result.height = int(image.height);
    result.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        std::string message = image.message;
        png_image_free(&image);
        throw PngError(path.string() + ": broken PNG: " + message);
    }
    return result;
}

// Leaves the pixels empty. As the read is never finished, the image must be freed here.
RgbaImage ReadPngSize(const std::filesystem::path& path) {
    File file = Open(path, "rb");
    png_image image = BeginRead(file, path);
    RgbaImage result;
    result.width = int(image.width);
    result.height = int(image.height);
    png_image_free(&image);
    return result;
}

void WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba) {
    // Checked before opening, because mode "wb" would already have emptied an existing file.
    if (rgba.size() != std::size_t(width) * height * kChannels)
        throw PngError(path.string() + ": pixel count does not match the size");
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    File file = Open(path, "wb");
    if (!png_image_write_to_stdio(&image, file.get(), 0, rgba.data(), 0, nullptr))
        throw PngError(path.string() + ": cannot write PNG: " + image.message);
    // Buffered bytes may fail only when flushed, and FileCloser ignores the result of fclose, so a
    // full disk has to be noticed here.
    if (std::fflush(file.get()) != 0) throw PngError(path.string() + ": cannot write PNG");
}

}  // namespace engine
