#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/png_file.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture_levels.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

namespace engine {
namespace {
constexpr int kChannels = 4;
// Pages read at once before a draw; more threads than this gain little on big PNGs.
constexpr unsigned kMostReaders = 8;
// Rows of a plain page sent to the GPU at once.
constexpr std::size_t kUploadBandBytes = std::size_t(2) << 20;
// A screen of up to this many lines shows a page baked at twice the size no sharper than one at half of it.
constexpr int kMostLinesForHalfDetail = 800;
constexpr double kHalvableScale = 2.0;
std::uint64_t g_context = 0;
std::uint64_t g_last_context = 0;

// Mipmap levels down to one pixel.
int LevelsFor(int width, int height) {
    int levels = 1;
    for (int side = std::max(width, height); side > 1; side /= 2)
        ++levels;
    return levels;
}

// Every picture that reads its pixels from a file, for releasing those left undrawn.
std::set<Texture*>& Pages() {
    static std::set<Texture*> pages;
    return pages;
}

// The pixels of a page, or what is wrong with its file.
struct PageRead {
    std::vector<std::uint8_t> pixels;
    std::optional<std::string> error;
};

// The bake leaves the page's bytes uncompressed beside its PNG; reading those is a copy, where the PNG is a decode.
// The plain file, when it is there, whole and not older than the PNG.
std::optional<std::filesystem::path> PlainPixels(const std::filesystem::path& png, std::size_t bytes) {
    std::filesystem::path plain = std::filesystem::path(png).replace_extension(".pixels");
    std::error_code error;
    if (std::filesystem::file_size(plain, error) != bytes || error) return std::nullopt;
    if (std::filesystem::last_write_time(plain, error) < std::filesystem::last_write_time(png, error) || error)
        return std::nullopt;
    return plain;
}

bool ReadPlainPixels(const std::filesystem::path& png, std::size_t bytes, std::vector<std::uint8_t>& pixels) {
    std::optional<std::filesystem::path> plain = PlainPixels(png, bytes);
    if (!plain) return false;
    std::ifstream in(*plain, std::ios::binary);
    pixels.resize(bytes);
    if (in.read(reinterpret_cast<char*>(pixels.data()), std::streamsize(bytes))) return true;
    pixels = std::vector<std::uint8_t>();
    return false;
}

// Sends a plain file to the bound texture a band of rows at a time, halved on the way when asked. False when the
// file cannot be read whole.
bool UploadPlainPixels(const std::filesystem::path& png, int width, int height, bool halve, LevelWriter& levels) {
    const std::size_t row = std::size_t(width) * kChannels;
    std::optional<std::filesystem::path> plain = PlainPixels(png, row * height);
    if (!plain) return false;
    std::ifstream in(*plain, std::ios::binary);
    if (!in) return false;
    // Whole groups of four rows, so that neither halving nor the next level splits a pair.
    constexpr int kRowGroup = 4;
    const int rows_per_band = std::max(kRowGroup, int(kUploadBandBytes / row) / kRowGroup * kRowGroup);
    std::vector<std::uint8_t> band(row * std::min(rows_per_band, height));
    std::vector<std::uint8_t> half(halve ? std::size_t(HalfSide(width)) * HalfSide(rows_per_band) * kChannels : 0);
    for (int y = 0; y < height; y += rows_per_band) {
        int rows = std::min(rows_per_band, height - y);
        // A file cut short after the size check: the PNG is read instead, and overwrites what was sent.
        if (!in.read(reinterpret_cast<char*>(band.data()), std::streamsize(row * rows))) return false;
        if (halve) {
            Downsample(band.data(), width, rows, kChannels, half.data(), HalfSide(width), HalfSide(rows));
            levels.Rows(y / 2, HalfSide(rows), half.data());
        } else {
            levels.Rows(y, rows, band.data());
        }
    }
    return true;
}

// Hands the heap's free pages back to the system after a scene's pages have gone.
void ReturnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

PageRead ReadPage(const std::filesystem::path& file, int width, int height) {
    PageRead read;
    if (ReadPlainPixels(file, std::size_t(width) * height * kChannels, read.pixels)) return read;
    try {
        RgbaImage image = ReadPng(file);
        if (image.width != width || image.height != height) throw PngError(file.string() + ": its size has changed");
        read.pixels = std::move(image.pixels);
    } catch (const std::exception& error) {
        read.error = error.what();
    }
    return read;
}
}  // namespace

namespace gl {
std::uint64_t CurrentContext() {
    return g_context;
}

std::uint64_t BeginContext() {
    g_context = ++g_last_context;
    return g_context;
}

void EndContext() {
    g_context = 0;
}
}  // namespace gl

namespace {
std::uint64_t g_texture_changes = 0;
}  // namespace

std::uint64_t Texture::changes() {
    return g_texture_changes;
}

Texture::Texture(int width, int height, Format format)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(format),
      pixels_(std::size_t(width_) * height_ * (format == Format::Coverage ? 1 : kChannels)) {
    ++g_texture_changes;
}

Texture::Texture(int width, int height, std::vector<std::uint8_t> premultiplied, std::string name)
    : width_(width), height_(height), name_(std::move(name)), pixels_(std::move(premultiplied)) {
    if (width <= 0 || height <= 0 || pixels_.size() != std::size_t(width) * height * kChannels)
        throw std::invalid_argument("picture \"" + name_ + "\" has the wrong number of pixels for its size");
    ++g_texture_changes;
}

Texture::Texture(int width, int height, std::filesystem::path file, std::string name)
    : width_(width), height_(height), name_(std::move(name)), file_(std::move(file)) {
    if (width <= 0 || height <= 0) throw std::invalid_argument("picture \"" + name_ + "\" has no size");
    Pages().insert(this);
    ++g_texture_changes;
}

Texture::~Texture() {
    ++g_texture_changes;
    if (gl_name_ && context_ == gl::CurrentContext()) glDeleteTextures(1, &gl_name_);
    if (!file_.empty()) Pages().erase(this);
}

const std::vector<std::uint8_t>& Texture::pixels() const {
    if (pixels_.empty()) ReadFile();
    return pixels_;
}

bool Texture::needsPixels() const {
    return pixels_.empty() && !file_.empty() && (dirty_ || !gl_name_ || context_ != gl::CurrentContext()) &&
           !PlainPixels(file_, std::size_t(width_) * height_ * kChannels);
}

void Texture::ReadFile() const {
    if (file_.empty()) return;
    PageRead read = ReadPage(file_, width_, height_);
    if (read.error) {
        // Drawn as a clear picture of its size; the error is counted, so tests and scripted runs fail on it.
        ReportMissing("picture page", *read.error);
        read.pixels.assign(std::size_t(width_) * height_ * kChannels, 0);
    }
    pixels_ = std::move(read.pixels);
}

void Texture::Prepare(std::span<const Texture* const> textures) {
    std::vector<const Texture*> wanted;
    for (const Texture* texture : textures)
        if (texture && texture->needsPixels() && std::find(wanted.begin(), wanted.end(), texture) == wanted.end())
            wanted.push_back(texture);
    if (wanted.size() < 2) return;
    std::vector<PageRead> reads(wanted.size());
    std::vector<std::thread> readers;
    std::size_t next = 0;
    unsigned count = std::min<unsigned>(kMostReaders, unsigned(wanted.size()));
    std::mutex taking;
    for (unsigned i = 0; i < count; ++i)
        readers.emplace_back([&] {
            for (;;) {
                std::size_t mine = 0;
                {
                    std::lock_guard lock(taking);
                    if (next == wanted.size()) return;
                    mine = next++;
                }
                const Texture& page = *wanted[mine];
                reads[mine] = ReadPage(page.file_, page.width_, page.height_);
            }
        });
    for (std::thread& reader : readers)
        reader.join();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (reads[i].error) continue;
        wanted[i]->pixels_ = std::move(reads[i].pixels);
    }
    // A page that failed is read once more on its own upload, which reports it.
}

int Texture::ReleasePagesExcept(std::span<const Texture* const> kept) {
    int released = 0;
    std::uint64_t context = gl::CurrentContext();
    for (Texture* page : Pages()) {
        if (!page->gl_name_ || std::find(kept.begin(), kept.end(), page) != kept.end()) continue;
        if (page->context_ == context && context != 0) glDeleteTextures(1, &page->gl_name_);
        page->gl_name_ = 0;
        page->dirty_ = true;
        page->pixels_ = std::vector<std::uint8_t>();
        ++released;
    }
    if (released > 0) ReturnFreedMemory();
    return released;
}

void Texture::UpdatePixels(int x, int y, int w, int h, std::span<const std::uint8_t> premultiplied) {
    if (!file_.empty()) {
        // A changed page is the only copy of its pixels from now on.
        if (pixels_.empty()) ReadFile();
        Pages().erase(this);
        file_.clear();
    }
    const int channels = format_ == Format::Coverage ? 1 : kChannels;
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_ ||
        premultiplied.size() != std::size_t(w) * h * channels)
        throw std::invalid_argument("pixel update outside picture \"" + name_ + "\"");
    for (int row = 0; row < h; ++row) {
        auto from = premultiplied.begin() + std::ptrdiff_t(row) * w * channels;
        auto to = pixels_.begin() + (std::ptrdiff_t(y + row) * width_ + x) * channels;
        std::copy(from, from + std::ptrdiff_t(w) * channels, to);
    }
    dirty_ = true;
    ++g_texture_changes;
}

void Texture::SetMipmapped(bool mipmapped) {
    mipmapped_ = mipmapped;
    dirty_ = true;
    ++g_texture_changes;
}

void Texture::SetBakedScale(double scale) {
    baked_scale_ = scale;
    ++g_texture_changes;
}

bool Texture::heldAtHalf() const {
    return !file_.empty() && baked_scale_ >= kHalvableScale && Screen::height() <= kMostLinesForHalfDetail;
}

std::uint32_t Texture::Upload() const {
    std::uint64_t context = gl::CurrentContext();
    if (context == 0) return 0;
    if (context_ != context) {
        // The old name belonged to a context that is gone.
        gl_name_ = 0;
        context_ = context;
        dirty_ = true;
    }
    const bool half = heldAtHalf();
    // A window grown past (or shrunk below) the lines a page's detail needs holds it again at the other size.
    if (half != held_half_) dirty_ = true;
    const int width = half ? HalfSide(width_) : width_;
    const int height = half ? HalfSide(height_) : height_;
    int levels = mipmapped_ ? LevelsFor(width, height) : 1;
    if (gl_name_ && dirty_ && (storage_levels_ != levels || half != held_half_)) {
        glDeleteTextures(1, &gl_name_);
        gl_name_ = 0;
    }
    if (!gl_name_) {
        glGenTextures(1, &gl_name_);
        storage_levels_ = 0;
    }
    glBindTexture(GL_TEXTURE_2D, gl_name_);
    if (dirty_) {
        held_half_ = half;
        if (storage_levels_ == 0) {
            // The whole chain is allocated once, so making the smaller levels never copies the picture.
            const bool coverage = format_ == Format::Coverage;
            glTexStorage2D(GL_TEXTURE_2D, levels, coverage ? GL_R8 : GL_RGBA8, width, height);
            storage_levels_ = levels;
            if (coverage) {
                // Every channel reads the coverage: white, premultiplied by it.
                const GLint everywhere[] = {GL_RED, GL_RED, GL_RED, GL_RED};
                for (GLenum swizzle :
                     {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                    glTexParameteri(GL_TEXTURE_2D, swizzle, everywhere[swizzle - GL_TEXTURE_SWIZZLE_R]);
            }
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const int channels = format_ == Format::Coverage ? 1 : kChannels;
        // The smaller levels are made here rather than drawn by the GPU, which on a software rasteriser compiles a
        // shader for every new shape of level.
        LevelWriter writer(width, height, channels, levels);
        if (pixels_.empty() && !UploadPlainPixels(file_, width_, height_, half, writer)) ReadFile();
        if (!pixels_.empty()) {
            if (half) {
                std::vector<std::uint8_t> held(std::size_t(width) * height * channels);
                Downsample(pixels_.data(), width_, height_, channels, held.data(), width, height);
                writer.Rows(0, height, held.data());
            } else {
                writer.Rows(0, height, pixels_.data());
            }
        }
        writer.Finish();
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // One level a pixel rather than a blend of two: pictures are drawn near their held size, where the blend
        // only softens them, and on a software rasteriser it doubles the cost of every textured pixel.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped_ ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        dirty_ = false;
        // The GPU holds the page now; its file has the pixels should they be wanted again.
        if (!file_.empty()) pixels_ = std::vector<std::uint8_t>();
    }
    return gl_name_;
}

}  // namespace engine
