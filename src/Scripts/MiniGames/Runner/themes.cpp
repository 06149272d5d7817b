/*
 * Chooses the look that goes with a place on the track and removes obstacles that a vehicle has
 * touched. Obstacles find their theme by distance and take random sprites from it, while the last
 * theme found lives in a static shared by all of them. The order in which obstacles start
 * therefore decides what one without a reached theme looks like.
 */
#include "Scripts/MiniGames/Runner/themes.hpp"

#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace MiniGames::Runner {

const engine::Sprite* Theme::GetSprite() const {
    if (sprites.empty()) return nullptr;
    return sprites[std::size_t(engine::random::Range(0, int(sprites.size())))];
}

bool ObstacleTheme::ObjectAvailable() const {
    return !mainObject.empty();
}

void ObstacleTheme::EnableObject() const {
    if (mainObject.empty()) return;
    const engine::Ref<engine::Object>& chosen =
        mainObject[std::size_t(engine::random::Range(0, int(mainObject.size())))];
    if (chosen) chosen->SetActive(true);
}

namespace Themes {
const engine::Sprite* GroundTheme::GetGroundSprite() const {
    // The flag is shared by all ground themes, so the first one asked that has a seam picture uses
    // it up for the rest.
    if (!transitionSpriteSet && transitionSprite) {
        transitionSpriteSet = true;
        return transitionSprite;
    }
    return GetSprite();
}
}  // namespace Themes

void Obstacle::Start() {
    if (themesData.empty()) return;
    if (!currentTheme) currentTheme = themesData.back();
    float offset = LevelGenerator::instance() ? LevelGenerator::instance()->groundOffset : 0.0f;
    const ObstacleTheme* here = ThemeAt(themesData, transform().position().x + offset);
    if (here) currentTheme = *here;
    // The template's pieces stay hidden but for the one of the theme this obstacle stands in.
    for (const ObstacleTheme& theme : themesData)
        for (const auto& piece : theme.mainObject)
            if (piece) piece->SetActive(false);
    for (const auto& renderer : srs)
        if (renderer)
            if (const engine::Sprite* sprite = currentTheme->GetSprite()) renderer->sprite = sprite;
    if (!here) return;
    // Enabled through `here`, whose pieces are this obstacle's own, while currentTheme may be a
    // copy from another obstacle. Without a reached theme an obstacle borrows sprites only, with
    // no piece and no splash.
    here->EnableObject();
    splash_ = here->GetPlaySplash();
}

// A touch is remembered, so the countdown runs on after the vehicle has moved away.
void DestroyAfterCollision::FixedUpdate() {
    if (!touched && obstacleCollider)
        for (const auto& vehicle : vehicles) {
            if (!vehicle || !vehicle->activeInHierarchy()) continue;
            for (engine::PolygonCollider2D* body : vehicle->GetComponents<engine::PolygonCollider2D>())
                if (obstacleCollider->IsTouching(*body)) touched = true;
        }
    if (!touched) return;
    timeToDestroy -= engine::Time::fixedDelta();
    if (timeToDestroy < 0.0f) engine::Destroy(object());
}

}  // namespace MiniGames::Runner
