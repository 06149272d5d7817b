#include "scenes/room/room_pieces.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/sprites.hpp"

namespace scenes::room {
namespace {
constexpr const char* kShadow = "room_shadow";
// A contact shadow is this much lower than it is wide.
constexpr float kShadowDepthShare = 0.22f;
// The shadow's picture keeps a clear margin around its disc, so that no neighbour in the atlas blurs into it; the
// disc fills this share of the picture.
constexpr float kShadowFill = 0.8f;
// A tap area this deep in front of and behind the picture.
constexpr float kTapDepth = 0.4f;
}  // namespace

engine::SpriteRenderer& Picture(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                int order, float scale) {
    engine::Object& holder = scene.Create(std::move(name));
    holder.transform().SetPosition(at);
    holder.transform().SetLocalScale(scale);
    auto& renderer = holder.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

engine::SpriteRenderer& FloorPicture(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                     int order, glm::vec2 size, bool tiled) {
    auto& renderer = Picture(scene, std::move(name), sprite, at, order);
    renderer.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    if (tiled) {
        renderer.drawMode = engine::SpriteDrawMode::Tiled;
        renderer.size = size;
    } else if (renderer.sprite) {
        glm::vec2 natural = renderer.sprite->size();
        renderer.transform().SetLocalScale({size.x / natural.x, size.y / natural.y, 1.0f});
    }
    return renderer;
}

namespace {
// The shadow stands upright at the foot, squashed into an ellipse: lying flat, the floor's steep angle would blur it.
void ContactShadow(engine::Scene& scene, const std::string& name, glm::vec3 at, float shadow) {
    auto& contact = Picture(scene, name + "Shadow", kShadow, at, kFloorShadowOrder);
    if (contact.sprite) {
        glm::vec2 natural = contact.sprite->size() * kShadowFill;
        contact.transform().SetLocalScale({shadow / natural.x, shadow * kShadowDepthShare / natural.y, 1.0f});
    }
}
}  // namespace

engine::SpriteRenderer& Standing(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                 float scale, float shadow) {
    ContactShadow(scene, name, at, shadow);
    return Picture(scene, std::move(name), sprite, at, kStandingOrder, scale);
}

engine::SpriteRenderer& Bouncing(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                 float scale, float shadow, BounceAnimType type) {
    if (shadow > 0.0f) ContactShadow(scene, name, at, shadow);
    // The picture sits on a child at rest, which the bounce animates; its holder takes the taps.
    engine::Object& holder = scene.Create(std::move(name));
    holder.transform().SetPosition(at);
    holder.transform().SetLocalScale(scale);
    engine::Object& art = holder.CreateChild("Art");
    auto& renderer = art.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = kStandingOrder;
    auto& animator = art.AddComponent<engine::Animator>();
    animator.controller = BounceAnimatorController();
    if (renderer.sprite) {
        glm::vec2 size = renderer.sprite->size();
        glm::vec2 middle = (glm::vec2(0.5f) - renderer.sprite->pivot) * size;
        auto& area = holder.AddComponent<engine::BoxCollider>();
        area.SetSize({size.x, size.y, kTapDepth});
        area.SetCenter({middle.x, middle.y, 0.0f});
    }
    auto& bounce = holder.AddComponent<ObjectBounce>();
    bounce.animator = engine::Ref<engine::Animator>(&animator);
    bounce.bounceType = type;
    return renderer;
}

}  // namespace scenes::room
