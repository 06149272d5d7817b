// Textures and the sprites cut from them. A texture lives on the GPU when there is one and is only measured
// otherwise, so logic and tests run the same without a display. Atlases are premultiplied and mipmapped.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// An RGBA picture, premultiplied, kept in memory and mirrored to the GPU when it is first drawn (and again after a
// change), so that pictures can be made before any window exists and logic runs the same without one.
// A picture read from a PNG file (an atlas page) holds no pixels until it is first drawn or asked for; once on the
// GPU it lets its pixels go, and a page left undrawn can be released and read again when next drawn.
class Texture {
public:
    // How the pixels are kept: premultiplied RGBA, or one coverage byte a pixel that draws as white premultiplied by
    // it (glyph pages, a quarter of the memory).
    enum class Format { Rgba, Coverage };

    // A transparent picture of this size.
    explicit Texture(int width, int height, Format format = Format::Rgba);
    Texture(int width, int height, std::vector<std::uint8_t> premultiplied, std::string name);
    // A page of the given size read from a premultiplied PNG when first needed (from the same bytes uncompressed in
    // a `.pixels` file beside it, when the bake left one that is not older).
    Texture(int width, int height, std::filesystem::path file, std::string name);
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    // Premultiplied RGBA, rows from the top. A page read from its file keeps them until its next upload.
    const std::vector<std::uint8_t>& pixels() const;
    Format format() const { return format_; }
    // Replaces a rectangle (from the top left) with rows in the picture's format; the GPU copy follows on the next
    // draw.
    void UpdatePixels(int x, int y, int w, int h, std::span<const std::uint8_t> premultiplied);
    // Atlases are mipmapped; pictures that change often (glyph pages) may turn it off.
    bool mipmapped() const { return mipmapped_; }
    void SetMipmapped(bool mipmapped);

    // How much larger than the screen needs the page was baked. One baked at twice the size or more is held on the
    // GPU at half of it while the screen has too few lines to show the difference; its size here stays the same.
    void SetBakedScale(double scale);
    bool heldAtHalf() const;

    // The GL name, or 0 when nothing is drawn.
    std::uint32_t glName() const { return gl_name_; }
    // Makes the GPU copy current in the current GL context and returns its name. Only the drawing code calls it.
    std::uint32_t Upload() const;
    // Reads the pixels of every page among these that will need them for an upload, several files at once.
    static void Prepare(std::span<const Texture* const> textures);
    // Drops the GPU copy of every page but these; they are read again if drawn later. Returns how many were
    // released.
    static int ReleasePagesExcept(std::span<const Texture* const> kept);
    // True while the picture's pixels are in memory (code-made pictures always; pages between reading and upload).
    bool holdsPixels() const { return !pixels_.empty(); }
    // Moves whenever a picture is made, changed or let go: a frame drawn from the same pictures in the same places
    // looks the same only while it stands still.
    static std::uint64_t changes();

protected:
    int width_;
    int height_;
    mutable std::uint32_t gl_name_ = 0;

private:
    void ReadFile() const;
    bool needsPixels() const;

    std::string name_;
    Format format_ = Format::Rgba;
    mutable std::vector<std::uint8_t> pixels_;
    // Empty for pictures made in memory.
    std::filesystem::path file_;
    // Levels of the GPU copy's storage; 0 before it has any.
    mutable int storage_levels_ = 0;
    bool mipmapped_ = true;
    double baked_scale_ = 1;
    mutable bool held_half_ = false;
    mutable bool dirty_ = true;
    mutable std::uint64_t context_ = 0;
};

// A picture in an atlas. Sizes are in world units (pixels / pixelsPerUnit); the pivot is 0..1 from the bottom left.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{1.0f};
    glm::vec2 pixelSize{0.0f};
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 100.0f;
    // Nine-slice borders in pixels: left, bottom, right, top. All zero means the sprite does not slice.
    glm::vec4 border{0.0f};
    // The picture's opaque outline, in the sprite's own pixel space, for pointer picking and masks; may be empty.
    std::vector<glm::vec2> outline;
    // Every texel is fully opaque, so whatever the sprite covers is hidden.
    bool opaque = false;
    // The convex shape drawn in place of the whole rectangle, in the same space as the outline: it holds every texel
    // that is not wholly transparent, with room for their blur when drawn smaller. Empty draws the rectangle.
    std::vector<glm::vec2> mesh;

    glm::vec2 size() const { return pixelSize / pixelsPerUnit; }
    bool sliced() const { return border != glm::vec4(0.0f); }
};

}  // namespace engine
