/*
 * Moves pixels between images, PNG files and raw files. libpng reports errors through OnPngError,
 * which throws; the reader and writer catch that only to free libpng's state, then pass it on.
 */
#include "bake/steps/image.hpp"

#include "bake/steps/bake_step.hpp"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace bake {

namespace {

constexpr int kBitsPerChannel = 8;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File Open(const std::filesystem::path& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode));
    if (!file) throw BakeError(path, "", "cannot be opened");
    return file;
}

// libpng requires that this handler does not return. The error pointer is the path given when the
// struct was created, so that path must live as long as the struct.
[[noreturn]] void OnPngError(png_structp png, png_const_charp message) {
    auto* file = static_cast<const std::filesystem::path*>(png_get_error_ptr(png));
    throw BakeError(*file, "", message);
}

void OnPngWarning(png_structp, png_const_charp) {}

}  // namespace

// The target must have pad free pixels on each side of the sprite, and the source at least one
// pixel. Clamping repeats the edges: with width 10 and pad 2, columns -2 to 11 read 0, 0, 0 to 9,
// 9, 9.
void BlitExtruded(const Image& from, Image& to, int x, int y, int pad) {
    for (int row = -pad; row < from.height + pad; ++row) {
        int source_row = std::clamp(row, 0, from.height - 1);
        for (int column = -pad; column < from.width + pad; ++column) {
            int source_column = std::clamp(column, 0, from.width - 1);
            const std::uint8_t* source = from.At(source_column, source_row);
            std::copy(source, source + 4, to.At(x + column, y + row));
        }
    }
}

void WritePng(const Image& image, const std::filesystem::path& path) {
    File file = Open(path, "wb");
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, (void*)&path, OnPngError, OnPngWarning);
    png_infop info = png_create_info_struct(png);
    try {
        png_init_io(png, file.get());
        png_set_IHDR(png, info, image.width, image.height, kBitsPerChannel, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < image.height; ++y) {
            png_write_row(png, image.At(0, y));
        }
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
}

void WritePixels(const Image& image, const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        File file = Open(temporary, "wb");
        // Rows are stored without gaps, so a 2x3 image is exactly 24 bytes.
        if (std::fwrite(image.pixels.data(), 1, image.pixels.size(), file.get()) != image.pixels.size())
            throw BakeError(temporary, "", "cannot be written");
    }
    std::filesystem::rename(temporary, path);
}

Image ReadPng(const std::filesystem::path& path) {
    File file = Open(path, "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, (void*)&path, OnPngError, OnPngWarning);
    png_infop info = png_create_info_struct(png);
    Image image;
    try {
        png_init_io(png, file.get());
        png_read_info(png, info);
        // Whatever the file holds comes out as eight-bit RGBA.
        png_set_expand(png);
        // These conversions must be requested after the header is read and before
        // png_read_update_info, which applies them to the row layout. Each row then has four bytes
        // a pixel, as Image expects. The filler alpha is added only where the file has none.
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
        image = Image(int(png_get_image_width(png, info)), int(png_get_image_height(png, info)));
        for (int y = 0; y < image.height; ++y) {
            png_read_row(png, image.At(0, y), nullptr);
        }
    } catch (...) {
        png_destroy_read_struct(&png, &info, nullptr);
        throw;
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return image;
}

}  // namespace bake
