/*
 * Start draws the place and speed once, and Update then steers by comparing the position with the
 * course's ends.
 */
#include "rooms/scenery/map_boat.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprite_renderer.hpp"

void MapBoat::Start() {
    glm::vec3 at = transform().position();
    at.x = engine::random::Range(spawnXRange.x, spawnXRange.y);
    transform().SetPosition(at);
    dir = 1;
    speed = engine::random::Range(speedRange.x, speedRange.y);
}

void MapBoat::Update() {
    float x = transform().position().x;
    if (x > boundsX.y) {
        SetMirrored(true);
        // The direction is set, not negated, so a boat still past the end after a short frame
        // keeps heading back instead of turning again.
        dir = -1;
    } else if (x < boundsX.x) {
        SetMirrored(false);
        dir = 1;
    }
    transform().Translate({static_cast<float>(dir) * speed * engine::Time::delta(), 0.0f, 0.0f});
}

void MapBoat::SetMirrored(bool _mirrored) {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : spriteRenderers)
        if (renderer) renderer->flipX = _mirrored;
}
