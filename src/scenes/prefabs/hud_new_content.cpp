// The one-time announcement of new content: a window with a big painted egg for the first update, and a green button
// that puts it away for good.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/hud.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/hud/new_content_panel.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/ui/pulsate.hpp"

namespace scenes::prefabs {
namespace {
constexpr glm::vec2 kWindow{560.0f, 440.0f};
constexpr float kEgg = 210.0f;
constexpr glm::vec2 kEggAt{0.0f, 30.0f};
constexpr glm::vec2 kRibbonSize{400.0f, 96.0f};
constexpr glm::vec2 kRibbonAt{0.0f, 215.0f};
constexpr float kRibbonIcon = 60.0f;
constexpr float kOk = 110.0f;
constexpr glm::vec2 kOkAt{0.0f, -165.0f};
constexpr glm::vec2 kSparklesAt{0.0f, 40.0f};
}  // namespace

void PlaceNewContentPanel(engine::Scene& scene) {
    hud::PopupWindow popup =
        hud::Popup(scene, "NewContent", hud::kPopupOrder + 1, "panel_mint", kWindow, engine::Color::Hex(0xf0fff6));
    engine::RectTransform& window = *popup.window;
    engine::RectTransform& ribbon = hud::Sliced(window, "Ribbon", "ribbon", kRibbonSize, kRibbonAt);
    hud::Picture(ribbon, "Icon", "icon_gift", glm::vec2(kRibbonIcon), glm::vec2(0.0f, 6.0f));
    engine::RectTransform& egg = hud::Picture(window, "Egg", "icon_egg", glm::vec2(kEgg), kEggAt);
    egg.object().AddComponent<Pulsate>().autoStart = true;
    engine::Object& sparkles = hud::StarBurstTemplate(window, "Sparkles", "particle_sparkle", 14, 40.0f, 160.0f);
    sparkles.GetComponent<engine::RectTransform>()->anchoredPosition = kSparklesAt;
    sparkles.SetActive(true);
    if (auto* system = sparkles.GetComponent<engine::ParticleSystem>()) system->playOnAwake = true;

    // On the canvas: once seen, the whole canvas goes with its window and dim.
    auto& announcement = popup.canvas->object().AddComponent<NewContentPanel>();
    announcement.content = engine::Ref<engine::Object>(&window.object());
    announcement.updateName = NewContentPanel::EASTER_UPDATE;
    engine::Button& ok =
        hud::RoundButton(window, "NewContentClose", "button_green", "icon_yes", kOk, glm::vec2(0.5f), kOkAt);
    engine::Ref<NewContentPanel> panel(&announcement);
    ok.onClick.Connect(panel, [panel] {
        if (panel) panel->Disable();
    });
}

}  // namespace scenes::prefabs
