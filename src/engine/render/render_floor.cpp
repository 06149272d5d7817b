// The benchmark's floor: the least a frame of the game costs on this machine, drawn with the same batcher.
#include "engine/render/camera.hpp"
#include "engine/render/frame_builder.hpp"
#include "engine/render/gl_batcher.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"

#include <chrono>

namespace engine {
namespace {
constexpr int kFloorSprites = 400;
constexpr int kFloorSpritePixels = 64;
constexpr int kBackdropPixels = 256;
// Below 255, so the second full-screen backdrop blends with the first instead of replacing it.
constexpr std::uint8_t kBackdropAlpha = 160;
constexpr int kChannels = 4;

std::shared_ptr<Texture> MakeBackdrop() {
    std::vector<std::uint8_t> pixels(kBackdropPixels * kBackdropPixels * kChannels);
    for (int y = 0; y < kBackdropPixels; ++y)
        for (int x = 0; x < kBackdropPixels; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * kBackdropPixels + x) * kChannels];
            // The side is 256, so x and y run from 0 to 255 and fit a byte without wrapping.
            p[0] = std::uint8_t(x);
            p[1] = std::uint8_t(y);
            p[2] = std::uint8_t(255 - x);
            p[3] = kBackdropAlpha;
        }
    return Sprites::FromPixels(kBackdropPixels, kBackdropPixels, pixels, "floor backdrop");
}

std::shared_ptr<Texture> MakeDisc() {
    constexpr float kRadius = kFloorSpritePixels * 0.5f;
    std::vector<std::uint8_t> pixels(kFloorSpritePixels * kFloorSpritePixels * kChannels);
    for (int y = 0; y < kFloorSpritePixels; ++y)
        for (int x = 0; x < kFloorSpritePixels; ++x) {
            glm::vec2 offset{float(x) + 0.5f - kRadius, float(y) + 0.5f - kRadius};
            // How far the pixel's centre lies inside the rim, clamped to give one pixel of soft
            // edge. At x 0, y 32 the length is about 31.504, so cover is about 0.496 and alpha
            // 126; at the corners the difference is negative and clamps to 0.
            float cover = glm::clamp(kRadius - glm::length(offset), 0.0f, 1.0f);
            std::uint8_t* p = &pixels[(std::size_t(y) * kFloorSpritePixels + x) * kChannels];
            p[0] = 250;
            p[1] = 170;
            p[2] = 200;
            p[3] = std::uint8_t(cover * 255.0f);
        }
    return Sprites::FromPixels(kFloorSpritePixels, kFloorSpritePixels, pixels, "floor disc");
}

void Quad(FrameBuilder& builder, const Texture& texture, glm::vec2 min, glm::vec2 max) {
    const glm::u8vec4 white{255, 255, 255, 255};
    const Vertex vertices[] = {{{min.x, min.y, 0}, {0, 0}, white},
                               {{max.x, min.y, 0}, {1, 0}, white},
                               {{max.x, max.y, 0}, {1, 1}, white},
                               {{min.x, max.y, 0}, {0, 1}, white}};
    const std::uint16_t indices[] = {0, 1, 2, 0, 2, 3};
    DrawItem item;
    item.texture = &texture;
    item.vertices = vertices;
    item.indices = indices;
    builder.Submit(item);
}
}  // namespace

double RenderService::DrawFloor() {
    if (!window_) throw std::logic_error("the floor needs a window to draw in");
    // Both pictures are made once, before the clock starts, and kept, so making them is not part
    // of the measured time.
    if (!floor_backdrop_) floor_backdrop_ = MakeBackdrop();
    if (!floor_sprite_) floor_sprite_ = MakeDisc();
    const Camera& camera = overlayCamera();
    glm::vec2 screen{float(Screen::width()), float(Screen::height())};
    // Waits out earlier GPU work, which would otherwise be counted in the floor's time.
    Finish();
    auto start = std::chrono::steady_clock::now();
    stats_ = {};
    builder_->Begin(camera, true);
    builder_->SetSource({}, 0.0f);
    Quad(*builder_, *floor_backdrop_, glm::vec2(0.0f), screen);
    Quad(*builder_, *floor_backdrop_, glm::vec2(0.0f), screen);
    // A fixed scatter, so that every run draws the same picture without touching the game's random numbers.
    std::uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        // The upper 24 bits fit a float exactly, so the result runs from 0 to just under 1 and
        // never reaches 1.
        return float(state >> 8) / float(1u << 24);
    };
    // Keeps a sprite's size free at the right and bottom: on a 1920 by 1080 screen the corners
    // fall within 1856 by 1016, so each disc lies wholly inside and fills its full area.
    glm::vec2 room = screen - glm::vec2(kFloorSpritePixels);
    for (int i = 0; i < kFloorSprites; ++i) {
        glm::vec2 at{next() * room.x, next() * room.y};
        Quad(*builder_, *floor_sprite_, at, at + glm::vec2(kFloorSpritePixels));
    }
    builder_->Finish();
    batcher_->BeginPass({0, 0, Screen::width(), Screen::height()}, true, glm::vec4(0, 0, 0, 1));
    DrawPass(*builder_, camera.viewProjection());
    // GL calls may return before the GPU has carried them out, so the clock is read only once it
    // has finished.
    Finish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace engine
