#include "engine/render/gl_context.hpp"
#include "engine/render/sprite.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {
constexpr int kChannels = 4;
std::uint64_t g_context = 0;
std::uint64_t g_last_context = 0;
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

Texture::Texture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), pixels_(std::size_t(width_) * height_ * kChannels) {}

Texture::Texture(int width, int height, std::vector<std::uint8_t> premultiplied, std::string name)
    : width_(width), height_(height), name_(std::move(name)), pixels_(std::move(premultiplied)) {
    if (width <= 0 || height <= 0 || pixels_.size() != std::size_t(width) * height * kChannels)
        throw std::invalid_argument("picture \"" + name_ + "\" has the wrong number of pixels for its size");
}

Texture::~Texture() {
    if (gl_name_ && context_ == gl::CurrentContext()) glDeleteTextures(1, &gl_name_);
}

void Texture::UpdatePixels(int x, int y, int w, int h, std::span<const std::uint8_t> premultiplied) {
    if (x < 0 || y < 0 || w < 0 || h < 0 || x + w > width_ || y + h > height_ ||
        premultiplied.size() != std::size_t(w) * h * kChannels)
        throw std::invalid_argument("pixel update outside picture \"" + name_ + "\"");
    for (int row = 0; row < h; ++row) {
        auto from = premultiplied.begin() + std::ptrdiff_t(row) * w * kChannels;
        auto to = pixels_.begin() + (std::ptrdiff_t(y + row) * width_ + x) * kChannels;
        std::copy(from, from + std::ptrdiff_t(w) * kChannels, to);
    }
    dirty_ = true;
}

void Texture::SetMipmapped(bool mipmapped) {
    mipmapped_ = mipmapped;
    dirty_ = true;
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
    if (!gl_name_) glGenTextures(1, &gl_name_);
    glBindTexture(GL_TEXTURE_2D, gl_name_);
    if (dirty_) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (mipmapped_) {
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
        dirty_ = false;
    }
    return gl_name_;
}

}  // namespace engine
