/*
 * Turns the live particles of the system on the same object into textured quads in the canvas
 * mesh. Awake takes over drawing and the material once; after that Populate reads the particles
 * afresh each time it runs. The first sprite's texture decides which particles can be shown.
 */
#include "engine/ui/ui_particles.hpp"

#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

UiParticles::UiParticles() {
    // Sparkles are decoration: touches pass through them.
    raycastTarget = false;
}

ParticleSystem* UiParticles::System() const {
    return object().GetComponent<ParticleSystem>();
}

void UiParticles::Awake() {
    ParticleSystem* system = System();
    // Without a system on the object at this point, the graphic keeps its own material.
    if (!system) return;
    system->drawInWorld = false;
    // The system's blending (additive sparkles) carries over to the canvas.
    material = system->material;
}

const Texture* UiParticles::texture() const {
    ParticleSystem* system = System();
    if (!system || system->sprites.empty() || !system->sprites.front()) return Graphic::texture();
    return system->sprites.front()->texture.get();
}

void UiParticles::Populate(UiMesh& mesh, const Rect&, float) {
    ParticleSystem* system = System();
    if (!system || system->sprites.empty()) return;
    bool local = system->simulationSpace == SimulationSpace::Local;
    const Texture* page = texture();
    for (const Particle& p : system->GetParticles()) {
        // A sprite number past the end takes the last sprite: with 3 sprites, number 7 becomes 2.
        const Sprite* sprite = system->sprites[std::min<std::size_t>(p.sprite, system->sprites.size() - 1)];
        // One canvas graphic samples one texture: pictures from other pages are left out.
        if (!sprite || sprite->texture.get() != page) continue;
        // World-space particles are brought into this element's space, so moving the element does
        // not drag them along.
        glm::vec2 centre = local ? glm::vec2(p.position) : glm::vec2(transform().InverseTransformPoint(p.position));
        float aspect = sprite->pixelSize.y > 0.0f ? sprite->pixelSize.x / sprite->pixelSize.y : 1.0f;
        float half_height = p.size * 0.5f;
        float angle = glm::radians(p.rotation);
        // A particle's size is its height and the width follows the picture: size 10 with a 64 by
        // 32 sprite gives half-extents of 10 across and 5 along, both turned by the rotation.
        glm::vec2 across = glm::vec2(std::cos(angle), std::sin(angle)) * half_height * aspect;
        glm::vec2 along = glm::vec2(-std::sin(angle), std::cos(angle)) * half_height;
        glm::u8vec4 tint = PremultipliedBytes(p.color * color);
        // Unrotated, the order is bottom left, top left, top right, bottom right; the texture
        // coordinates below must keep the same order.
        std::vector<glm::vec2> corners{centre - across - along, centre - across + along, centre + across + along,
                                       centre + across - along};
        // Texture rows run from the top, so the picture's bottom is at uvMax.y.
        std::vector<glm::vec2> uvs{{sprite->uvMin.x, sprite->uvMax.y},
                                   {sprite->uvMin.x, sprite->uvMin.y},
                                   {sprite->uvMax.x, sprite->uvMin.y},
                                   {sprite->uvMax.x, sprite->uvMax.y}};
        mesh.AddFan(corners, uvs, tint);
    }
}

}  // namespace engine
