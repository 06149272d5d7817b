// The framework's objects of the intro scene: the root and its ad overlay, a dim full-screen cover that also takes
// every touch, so that nothing of the game reacts while an ad plays.
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/root/norvale.hpp"

namespace Norvale {
namespace {
constexpr const char* ROOT_NAME = "Norvale";
constexpr const char* COVER_NAME = "Cover";
// Over every canvas of the game.
constexpr int OVERLAY_SORTING_ORDER = 30000;
constexpr engine::Color COVER_COLOR{0.05f, 0.04f, 0.08f, 0.92f};
}  // namespace

engine::Object& PlaceFrameworkObjects(engine::Scene& scene) {
    engine::Object& root = scene.Create(ROOT_NAME);
    engine::Object& overlay = root.CreateChild(Norvale::AD_OVERLAY_NAME);
    auto& canvas = overlay.AddComponent<engine::Canvas>();
    canvas.sortingOrder = OVERLAY_SORTING_ORDER;
    overlay.AddComponent<engine::GraphicRaycaster>();
    engine::Object& cover = overlay.CreateChild(COVER_NAME);
    cover.AddComponent<engine::RectTransform>().Stretch();
    cover.AddComponent<engine::Image>().color = COVER_COLOR;
    root.AddComponent<Norvale>();
    return root;
}

}  // namespace Norvale
