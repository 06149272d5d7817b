// The scene changer and its wipe, on one canvas above everything that lives for the whole run: a coloured veil
// that covers the screen except for a shape in its middle, which shrinks to nothing and grows again.
#include "engine/render/sprites.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/intro/intro_scene.hpp"
#include "shell/scenes/scenes_management.hpp"

namespace scenes {
namespace {
// Above the game's interface and its panels.
constexpr int kWipeSortingOrder = 1000;
// The box the shapes are drawn for, at scale one; at ScenesManagement's open scale each uncovers a 22:9 window.
constexpr float kShapeSize = 470.0f;
const engine::Color kVeil = engine::Color::Hex(0x8a63c9);
constexpr const char* kDefaultShape = "wipe_paw";

struct SceneShape {
    Scenes scene;
    const char* sprite;
};
constexpr SceneShape kSceneShapes[] = {
    {Scenes::CatsRoom, "wipe_heart"},
    {Scenes::HorsesRoom, "wipe_star"},
    {Scenes::MainMap, "wipe_cloud"},
};
}  // namespace

void PlaceSceneWipe(engine::Scene& scene) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "ScenesManagement");
    canvas.sortingOrder = kWipeSortingOrder;
    auto& scenes = canvas.object().AddComponent<ScenesManagement>();

    engine::RectTransform& veil = engine::CreateElement(canvas, "Fade", glm::vec2(0.0f));
    veil.Stretch();
    auto& fade = veil.object().AddComponent<engine::Image>();
    fade.color = kVeil;
    // The veil shows around the shape; while it is up it also takes every tap.
    fade.maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
    veil.object().SetActive(false);

    engine::RectTransform& hole = engine::CreateElement(canvas, "Mask", glm::vec2(kShapeSize));
    auto& mask = hole.object().AddComponent<engine::Image>();
    mask.writesMask = true;
    mask.raycastTarget = false;
    mask.preserveAspect = true;
    mask.sprite = engine::Sprites::Find(kDefaultShape);
    hole.transform().SetLocalScale(ScenesManagement::FADE_IN_MASK_SCALE);

    scenes.fadeImage = fade;
    scenes.maskImage = mask;
    scenes.defaultMaskSprite = mask.sprite;
    for (const SceneShape& shape : kSceneShapes)
        scenes.maskSceneSprites.push_back({shape.scene, engine::Sprites::Find(shape.sprite)});
}

}  // namespace scenes
