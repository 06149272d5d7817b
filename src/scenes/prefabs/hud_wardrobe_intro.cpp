// The wardrobe's introduction: a window over the room in which a big wardrobe button appears, flies with a trail of
// sparkles to its place in the HUD, and a green button to go on.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "engine/ui/ui_particles.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/hud/popup_panel.hpp"

namespace scenes::prefabs::hud {
namespace {
// Builds the introduction window and hands its moving parts to the HUD's controller. The pop-up is
// filled with a ribbon, a stage of clothes, the big copy of the wardrobe button and the green
// button; a second canvas then holds the star burst. Nothing here moves the copy or starts the
// trail or the burst: that is left to whoever uses the references stored in `buttons`. Control
// comes back here only when the green button is clicked, and goes through the controller before
// the window closes.
constexpr glm::vec2 kWindow{620.0f, 440.0f};
constexpr float kCopySize = 210.0f;
constexpr glm::vec2 kCopyAt{0.0f, 30.0f};
constexpr glm::vec2 kStageSize{300.0f, 70.0f};
constexpr glm::vec2 kStageAt{0.0f, -80.0f};
constexpr float kGoSize = 110.0f;
constexpr glm::vec2 kGoAt{0.0f, -175.0f};
constexpr glm::vec2 kRibbonSize{420.0f, 96.0f};
constexpr glm::vec2 kRibbonAt{0.0f, 215.0f};
constexpr float kRibbonIcon = 64.0f;
constexpr float kIconShare = 0.58f;
// Clothes laid out on the stage: what the wardrobe holds stays in view once its button has flown to the HUD.
constexpr const char* kStageClothes[] = {"clothes-1-hat", "clothes-2-glasses", "clothes-3-collar"};
constexpr float kClothesSize = 92.0f;
// Measured from middle to middle, so 92-unit pictures stand 4 units apart; the row is 2 * 96 + 92
// = 284 units wide and fits the 300 of the stage.
constexpr float kClothesGap = 96.0f;
constexpr float kClothesLift = 26.0f;
// Sparkles left behind by the flying copy: canvas units and a second.
constexpr float kTrailRate = 40.0f;
constexpr float kTrailSize = 34.0f;
constexpr int kStars = 18;
constexpr float kStarSize = 46.0f;
constexpr float kStarSpeed = 260.0f;

// The preset comes first and the settings after it, so that what is set here has the last word.
// The emitter hangs under the copy and so travels with it, but waits to be played.
engine::ParticleSystem& Trail(engine::RectTransform& copy) {
    engine::RectTransform& holder = engine::CreateElement(copy, "Trail", glm::vec2(10.0f));
    auto& trail = holder.object().AddComponent<engine::ParticleSystem>();
    engine::particles::Sparkles(trail, engine::Sprites::Find("particle_sparkle"));
    trail.playOnAwake = false;
    trail.rateOverTime = kTrailRate;
    trail.startSize = engine::MinMax(kTrailSize * 0.5f, kTrailSize);
    trail.startSpeed = engine::MinMax(5.0f, 30.0f);
    trail.shape.shape = engine::EmitterShape::Circle;
    // 210 * 0.3 = 63 units, well inside the disc's half width of 105, so sparkles are born behind
    // the button's body and not around its rim.
    trail.shape.radius = kCopySize * 0.3f;
    // World space leaves each sparkle where it was born; in the copy's own space they would fly
    // along with it and make no trail.
    trail.simulationSpace = engine::SimulationSpace::World;
    // Keeps the sparkles moving even if game time is slowed or stopped.
    trail.useUnscaledTime = true;
    trail.material.kind = engine::MaterialKind::Normal;
    trail.startColor = engine::MinMaxColor(engine::Color::Hex(0xffd84a), engine::Color::Hex(0xff9ad0));
    holder.object().AddComponent<engine::UiParticles>();
    return trail;
}
}  // namespace

PopupWindow PlaceWardrobeIntroduction(engine::Scene& scene, ButtonsController& buttons) {
    PopupWindow popup =
        Popup(scene, "WardrobeIntroduction", kIntroductionOrder, "panel_pink", kWindow, engine::Color::Hex(0xfff2f7));
    // Its own dim: it may open over the daily bonus, which it then dims too.
    popup.panel->persistentFade = true;
    engine::RectTransform& window = *popup.window;
    engine::RectTransform& ribbon = Sliced(window, "Ribbon", "ribbon", kRibbonSize, kRibbonAt);
    Picture(ribbon, "Icon", "icon_star", glm::vec2(kRibbonIcon), glm::vec2(0.0f, 6.0f));
    engine::RectTransform& stage =
        Sliced(window, "Stage", "panel_inset", kStageSize, kStageAt, engine::Color::Hex(0xffd6e6));
    // The count must match `kStageClothes`. `i - 1` centres the row: -96, 0 and 96 units.
    for (int i = 0; i < 3; ++i)
        Picture(stage, "Clothes", kStageClothes[i], glm::vec2(kClothesSize),
                glm::vec2(float(i - 1) * kClothesGap, kClothesLift));

    // The disc sits on the copy itself, with icon and trail as its children, so moving or scaling
    // this one object carries them all.
    engine::RectTransform& copy = engine::CreateElement(window, "WardrobeCopy", glm::vec2(kCopySize), kCopyAt);
    auto& disc = copy.object().AddComponent<engine::Image>();
    disc.sprite = engine::Sprites::Find("button_pink");
    disc.preserveAspect = true;
    disc.raycastTarget = false;
    Picture(copy, "Icon", "icon_wardrobe", glm::vec2(kCopySize * kIconShare), glm::vec2(0.0f));
    buttons.dressUpIntroductionTrail = engine::Ref<engine::ParticleSystem>(&Trail(copy));
    buttons.dressUpIntroductionButton = engine::Ref<engine::Object>(&copy.object());

    engine::Button& go =
        RoundButton(window, "WardrobeIntroductionClose", "button_green", "icon_yes", kGoSize, glm::vec2(0.5f), kGoAt);
    // The click outlives this function, so the handler holds its own references and not the local
    // `popup`, and tests each before use in case its object is gone by then.
    engine::Ref<PopupPanel> panel(popup.panel);
    engine::Ref<ButtonsController> hud(&buttons);
    go.onClick.Connect(panel, [panel, hud] {
        if (hud) hud->DisableDressupButtonSortingOverride();
        if (panel) panel->CloseWithScale();
    });
    buttons.dressUpClosePanelButton = engine::Ref<engine::Object>(&go.object());
    buttons.dressUpPanel = engine::Ref<engine::Object>(&window.object());

    // The burst gets a canvas of its own at order 20, above this window at 15 and the raised
    // button at 16; inside the window it would be stacked with the window.
    engine::Canvas& effects = engine::CreateCanvas(scene, "HudEffectsCanvas");
    effects.sortingOrder = kEffectsOrder;
    engine::RectTransform& root = engine::CreateElement(effects, "HudEffects", glm::vec2(0.0f));
    root.Stretch();
    buttons.starsParticles = engine::Ref<engine::Object>(
        &StarBurstTemplate(root, "StarsBurst", "particle_star", kStars, kStarSize, kStarSpeed));
    buttons.effectsCanvas = engine::Ref<engine::Canvas>(&effects);
    return popup;
}

}  // namespace scenes::prefabs::hud
