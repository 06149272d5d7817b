// Drawing and measuring a particle system: every particle is a quad that faces the camera.
#include "engine/particles/particle_system.hpp"

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Indices are 16 bits wide: 16000 quads of 4 vertices use indices up to 63999, still below 65536.
constexpr std::size_t kQuadsPerItem = 16000;
constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

// Grows a box around the particle centres, starting at the first particle so that the object's own
// position is not pulled in, then widens it by the largest current size. With no particles it is a
// single point at the object.
Bounds ParticleSystem::bounds() const {
    const Transform& t = transform();
    float scale = std::abs(t.lossyScale().x);
    if (particles_.empty()) return {t.position(), t.position()};
    bool local = simulationSpace == SimulationSpace::Local;
    glm::vec3 first = local ? t.TransformPoint(particles_.front().position) : particles_.front().position;
    Bounds box{first, first};
    float largest = 0.0f;
    for (const Particle& p : particles_) {
        box.Encapsulate(local ? t.TransformPoint(p.position) : p.position);
        largest = std::max(largest, p.size);
    }
    // A quad reaches at most half its diagonal from its centre; sprites may be wider than tall.
    glm::vec3 reach(largest * scale);
    box.min -= reach;
    box.max += reach;
    return box;
}

// Turns the living particles into world-space quads in storage order and submits an item whenever
// the texture changes or the item is full, so textures that alternate A, B, A cost three items.
// The early return on an empty sprite list also keeps size() - 1 below from wrapping.
void ParticleSystem::Draw(DrawContext& context) {
    if (!drawInWorld || particles_.empty() || sprites.empty()) return;
    const Transform& camera = context.camera().transform();
    glm::vec3 right = camera.right();
    glm::vec3 up = camera.up();
    const Transform& t = transform();
    bool local = simulationSpace == SimulationSpace::Local;
    float scale = std::abs(t.lossyScale().x);

    DrawItem item;
    item.material = material;
    item.mask = maskInteraction;
    item.key.layer = sortingLayer();
    item.key.order = sortingOrder;
    auto submit = [&] {
        if (vertices_.empty()) return;
        item.vertices = vertices_;
        item.indices = indices_;
        context.Submit(item);
        vertices_.clear();
        indices_.clear();
    };
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        // The list may have shrunk since the particle got its sprite, so the index is held to the
        // last entry.
        const Sprite* sprite = sprites[std::min<std::size_t>(p.sprite, sprites.size() - 1)];
        if (!sprite || !sprite->texture) continue;
        if (item.texture != sprite->texture.get() || vertices_.size() / 4 >= kQuadsPerItem) {
            // Pending quads must go out before the texture is replaced, as they belong to the old
            // one.
            submit();
            item.texture = sprite->texture.get();
        }
        glm::vec3 centre = local ? t.TransformPoint(p.position) : p.position;
        float aspect = sprite->pixelSize.y > 0.0f ? sprite->pixelSize.x / sprite->pixelSize.y : 1.0f;
        // Size is the height and the width follows the sprite: size 2 at scale 1 with 64 by 32
        // pixels gives half extents 1 and 2.
        float half_height = p.size * scale * 0.5f;
        float half_width = half_height * aspect;
        float angle = glm::radians(p.rotation);
        glm::vec3 across = (right * std::cos(angle) + up * std::sin(angle)) * half_width;
        glm::vec3 along = (up * std::cos(angle) - right * std::sin(angle)) * half_height;
        glm::u8vec4 tint = PremultipliedBytes(p.color * color);
        // Taken before the pushes: the second quad has base 4 and indices 4, 5, 6, 4, 6, 7.
        auto base = std::uint16_t(vertices_.size());
        // Texture rows run from the top, so the picture's bottom is at uvMax.y.
        vertices_.push_back({centre - across - along, {sprite->uvMin.x, sprite->uvMax.y}, tint});
        vertices_.push_back({centre + across - along, {sprite->uvMax.x, sprite->uvMax.y}, tint});
        vertices_.push_back({centre + across + along, {sprite->uvMax.x, sprite->uvMin.y}, tint});
        vertices_.push_back({centre - across + along, {sprite->uvMin.x, sprite->uvMin.y}, tint});
        for (std::uint16_t index : kQuadIndices)
            indices_.push_back(std::uint16_t(base + index));
    }
    submit();
}

}  // namespace engine
