// The map's landscape, from the back forwards: the meadow's ground.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "scenes/map/map_prefabs.hpp"

namespace scenes::map {
namespace {
constexpr int kGroundOrder = -100;
}  // namespace

void PlaceLandscape(engine::Scene& scene) {
    engine::Object& ground = scene.Create("Ground");
    ground.transform().SetPosition({0.0f, 0.0f, kGroundCentreZ});
    ground.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
    auto& grass = ground.AddComponent<engine::SpriteRenderer>();
    grass.sprite = engine::Sprites::Find("map_grass");
    grass.sortingOrder = kGroundOrder;
    grass.drawMode = engine::SpriteDrawMode::Tiled;
    grass.size = kGroundHalfSize * 2.0f;
}

}  // namespace scenes::map
