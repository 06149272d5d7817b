/*
 * Walks a transform tree each frame and writes depth into world z, so that drawing or hierarchy
 * order also becomes a distance order. One walk also equips sprite objects with a mask setting, a
 * collider and a tap handler, adding components only where they are absent. The other walk numbers
 * the whole tree with one running index.
 */
#include "Scripts/MiniGames/FindCats/picture_setters.hpp"

#include "Scripts/MiniGames/FindCats/clickable.hpp"
#include "engine/core/object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <vector>

namespace MiniGames::FindCats {
namespace {
// The collider follows the picture's opaque outline; a sprite without one is taken whole.
std::vector<glm::vec2> OutlineOf(const engine::Sprite& sprite) {
    // Outline points are pixels from the sprite's corner; they become units around the pivot. For
    // a 100 by 100 sprite with a centred pivot and 100 pixels per unit, the corner (100, 100)
    // becomes (0.5, 0.5).
    glm::vec2 origin = sprite.pivot * sprite.pixelSize;
    std::vector<glm::vec2> points;
    for (glm::vec2 corner : sprite.outline)
        points.push_back((corner - origin) / sprite.pixelsPerUnit);
    // Fewer than three points enclose no area, so the sprite's full rectangle stands in, listed
    // corner by corner around its edge.
    if (points.size() >= 3) return points;
    glm::vec2 low = -origin / sprite.pixelsPerUnit;
    glm::vec2 high = (sprite.pixelSize - origin) / sprite.pixelsPerUnit;
    return {low, {high.x, low.y}, high, {low.x, high.y}};
}

void PrepareSprite(engine::Object& object, engine::SpriteRenderer& renderer) {
    renderer.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    // A renderer without a sprite keeps the name it has.
    if (renderer.sprite && object.name() != renderer.sprite->name) object.SetName(renderer.sprite->name);
    // The shape is fitted only when the collider is added here; a collider already on the object
    // keeps its points.
    if (!object.GetComponent<engine::PolygonCollider2D>()) {
        auto& collider = object.AddComponent<engine::PolygonCollider2D>();
        if (renderer.sprite) collider.SetPoints(OutlineOf(*renderer.sprite));
    }
    if (!object.GetComponent<Clickable>()) object.AddComponent<Clickable>();
    // Only what changed is written, so that a still picture costs its colliders nothing.
    engine::Transform& transform = object.transform();
    glm::vec3 at = transform.position();
    // A higher drawing order gives a lower z: order 5 lands at -0.00005.
    float depth = float(renderer.sortingOrder) * SpritePositionSetter::DEPTH_PER_ORDER;
    if (at.z != depth) transform.SetPosition({at.x, at.y, depth});
    glm::vec3 scale = transform.localScale();
    if (scale.z != 1.0f) transform.SetLocalScale({scale.x, scale.y, 1.0f});
}

// The parent itself is not prepared, only what is below it. Children without a renderer are still
// descended into, so plain grouping objects do not hide their sprites from the walk.
void PrepareBelow(engine::Transform& parent) {
    for (engine::Transform* child : parent.children()) {
        if (auto* renderer = child->object().GetComponent<engine::SpriteRenderer>())
            PrepareSprite(child->object(), *renderer);
        PrepareBelow(*child);
    }
}

// The index is shared by reference through the recursion, so no two objects get the same depth:
// the root has 0, its first child -0.00001, that child's child -0.00002, the next sibling
// -0.00003. A parent is placed before its children because moving it also moves them in the world;
// their own z is then written afterwards.
void PlaceInOrder(engine::Transform& transform, int& index) {
    glm::vec3 at = transform.position();
    transform.SetPosition({at.x, at.y, float(index) * ChildPositionSetter::DEPTH_PER_CHILD});
    glm::vec3 scale = transform.localScale();
    transform.SetLocalScale({scale.x, scale.y, 1.0f});
    ++index;
    for (engine::Transform* child : transform.children())
        PlaceInOrder(*child, index);
}
}  // namespace

void SpritePositionSetter::Update() {
    Prepare();
}

void SpritePositionSetter::Prepare() {
    PrepareBelow(transform());
}

void ChildPositionSetter::Update() {
    int index = 0;
    PlaceInOrder(transform(), index);
}

void NameSetter::Update() {
    auto* renderer = object().GetComponent<engine::SpriteRenderer>();
    if (renderer && renderer->sprite) object().SetName(renderer->sprite->name);
}

}  // namespace MiniGames::FindCats
