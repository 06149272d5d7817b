/*
 * Loads an SVG with librsvg, draws it through cairo into a 32-bit surface and copies that into the
 * engine's image layout. RasteriseSvg runs the whole path: Size finds the dimensions, the scaled
 * size is rounded up and checked, and only then is the surface made. The library objects sit in
 * unique_ptrs, so a BakeError thrown at any step still releases them. Fail turns a library error
 * into a BakeError.
 */
#include "bake/steps/svg_picture.hpp"

#include "bake/steps/bake_step.hpp"

#include <cairo.h>
#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <cctype>
#include <cmath>
#include <memory>
#include <regex>

namespace bake {

namespace {

constexpr int kMaxSide = 4096;

// The free function is a template argument rather than a stored pointer, so the deleter has no
// state to set up.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
// g_object_unref takes an untyped pointer, so this wrapper gives it the signature that Deleter
// asks for.
void UnrefHandle(RsvgHandle* handle) {
    g_object_unref(handle);
}
using Handle = std::unique_ptr<RsvgHandle, Deleter<RsvgHandle, UnrefHandle>>;
using Surface = std::unique_ptr<cairo_surface_t, Deleter<cairo_surface_t, cairo_surface_destroy>>;
using Context = std::unique_ptr<cairo_t, Deleter<cairo_t, cairo_destroy>>;

// The parser's messages say "on line 4 column 1"; that becomes the place, and the rest stays the message.
[[noreturn]] void Fail(const std::filesystem::path& file, GError* error) {
    // The text is copied before the GError is freed; a null error gets a general message and the
    // place "1".
    std::string message = error ? error->message : "cannot be read";
    if (error) g_error_free(error);
    std::smatch match;
    static const std::regex kPlace(R"(line (\d+) column (\d+))");
    std::string place = "1";
    if (std::regex_search(message, match, kPlace)) place = match[1].str() + ":" + match[2].str();
    static const std::regex kNoise(R"(Error domain \d+ code \d+ on line \d+ column \d+ of data: )");
    message = std::regex_replace(message, kNoise, "");
    while (!message.empty() && std::isspace((unsigned char)message.back()))
        message.pop_back();
    throw BakeError(file, place, message);
}

// Where librsvg cannot give a pixel size, viewBox units are taken as pixels: a viewBox of "0 0 24
// 32" gives 24 by 32.
void Size(const std::filesystem::path& file, RsvgHandle* handle, double& width, double& height) {
    if (rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) return;
    gboolean has_width = false;
    gboolean has_height = false;
    gboolean has_view_box = false;
    RsvgLength unused_width;
    RsvgLength unused_height;
    RsvgRectangle view_box;
    rsvg_handle_get_intrinsic_dimensions(handle, &has_width, &unused_width, &has_height, &unused_height, &has_view_box,
                                         &view_box);
    if (!has_view_box) throw BakeError(file, "1", "the picture has neither a pixel size nor a viewBox");
    width = view_box.width;
    height = view_box.height;
}

}  // namespace

Image RasteriseSvg(const std::filesystem::path& file, double scale) {
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle) Fail(file, error);
    double svg_width = 0;
    double svg_height = 0;
    Size(file, handle.get(), svg_width, svg_height);
    // Rounding up keeps a partly covered last pixel, so 10.2 becomes 11. The small subtraction
    // absorbs floating-point error: 100 * 1.1 comes out just above 110 and would otherwise become
    // 111.
    int width = int(std::ceil(svg_width * scale - 1e-6));
    int height = int(std::ceil(svg_height * scale - 1e-6));
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        throw BakeError(file, "1", fmt::format("a size of {}x{} pixels is outside 1..{}", width, height, kMaxSide));
    }
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    Context cairo(cairo_create(surface.get()));
    // The viewport keeps the unrounded size, so rounding the surface up does not stretch the
    // drawing.
    RsvgRectangle viewport{0, 0, svg_width * scale, svg_height * scale};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error)) Fail(file, error);
    // Cairo requires a flush before the pixels are read directly, so that pending drawing has
    // landed in memory.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied 0xAARRGGBB words in the machine's byte order; the engine wants R, G, B, A bytes.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    // Rows are found by cairo's stride, which may be more than width * 4 bytes.
    int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            std::uint32_t argb = row[x];
            std::uint8_t* pixel = image.At(x, y);
            // Shifting the whole word works in either byte order: 0x80402010 becomes the bytes 40
            // 20 10 80, alpha last.
            pixel[0] = std::uint8_t(argb >> 16);
            pixel[1] = std::uint8_t(argb >> 8);
            pixel[2] = std::uint8_t(argb);
            pixel[3] = std::uint8_t(argb >> 24);
        }
    }
    return image;
}

}  // namespace bake
