#include "scenes/cats_room/cats_room_pieces.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprites.hpp"

namespace scenes::cats_room {
namespace {
constexpr const char* kShadow = "cats_room_shadow";
// A contact shadow is this much lower than it is wide.
constexpr float kShadowDepthShare = 0.22f;
// The shadow's picture keeps a clear margin around its disc, so that no neighbour in the atlas blurs into it; the
// disc fills this share of the picture.
constexpr float kShadowFill = 0.8f;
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

engine::SpriteRenderer& Standing(engine::Scene& scene, std::string name, std::string_view sprite, glm::vec3 at,
                                 float scale, float shadow) {
    // The shadow stands upright at the foot, squashed into an ellipse: lying flat, the floor's steep angle would
    // blur it.
    auto& contact = Picture(scene, name + "Shadow", kShadow, at, kFloorShadowOrder);
    if (contact.sprite) {
        glm::vec2 natural = contact.sprite->size() * kShadowFill;
        contact.transform().SetLocalScale({shadow / natural.x, shadow * kShadowDepthShare / natural.y, 1.0f});
    }
    return Picture(scene, std::move(name), sprite, at, kStandingOrder, scale);
}

}  // namespace scenes::cats_room
