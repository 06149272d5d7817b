/*
 * Builds the pieces that the pop-ups are put together from: pictures, sliced panels, labels, round
 * buttons, star bursts and whole windows. Each function adds elements under the parent it is given
 * and returns a reference for the caller to go on with; nothing is remembered between calls. For a
 * window, Popup comes first, because CloseButton works from the window and panel pointers it fills
 * in. Windows and star bursts are handed back switched off, so it is up to later code to turn them
 * on.
 */
#include "scenes/prefabs/hud_parts.hpp"

#include "scenes/prefabs/ad_panels_parts.hpp"

#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "engine/ui/ui_particles.hpp"
#include "shell/hud/popup_panel.hpp"
#include "shell/ui/button_on_click.hpp"

namespace scenes::prefabs::hud {
namespace {
const engine::Color kDim{0.16f, 0.1f, 0.24f, 0.55f};
// The icon's share of its disc.
constexpr float kIconShare = 0.58f;
// Kit pictures are drawn at twice their size; their corners are shown at half.
constexpr float kKitCornerScale = 2.0f;
constexpr float kCloseSize = 84.0f;
constexpr glm::vec2 kCloseInset{18.0f, 18.0f};
constexpr float kLabelOutline = 0.18f;
const engine::Color kStarGold = engine::Color::Hex(0xffc83d);
const engine::Color kStarPink = engine::Color::Hex(0xff8fc8);
}  // namespace

// Puts a button on a disc of the given size with an icon at 0.58 of it, so a disc of 80 gets an
// icon of 46.4. The click sound or other reaction is left to the added components; the caller
// connects onClick itself.
engine::Button& RoundButton(engine::RectTransform& parent, std::string name, std::string_view disc,
                            std::string_view icon, float size, glm::vec2 anchor, glm::vec2 offset) {
    engine::RectTransform& holder = engine::CreateElement(parent, std::move(name), glm::vec2(size));
    // One point serves as both anchors, so the button keeps its size when the parent changes, and
    // the offset set next is measured from that point.
    holder.SetAnchors(anchor, anchor);
    holder.anchoredPosition = offset;
    auto& button = holder.object().AddComponent<engine::Button>();
    auto& face = holder.object().AddComponent<engine::Image>();
    face.sprite = engine::Sprites::Find(disc);
    face.preserveAspect = true;
    Picture(holder, "Icon", icon, glm::vec2(size * kIconShare), glm::vec2(0.0f));
    holder.object().AddComponent<ButtonOnClick>();
    return button;
}

engine::RectTransform& Picture(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                               glm::vec2 at) {
    return AddPicture(parent, std::move(name), sprite, size, at);
}

engine::RectTransform& Sliced(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                              glm::vec2 at, engine::Color tint) {
    engine::RectTransform& element = AddPanel(parent, std::move(name), sprite, size, at, tint);
    // Veils, ribbons and frames made here let clicks through to what lies beneath. A caller that
    // needs the panel to catch the finger must turn this back on, as the awards window does.
    element.object().GetComponent<engine::Image>()->raycastTarget = false;
    return element;
}

engine::Text& Label(engine::RectTransform& parent, std::string name, std::string text, float size, glm::vec2 box,
                    glm::vec2 at, engine::Color color, engine::Color outline) {
    engine::Text& label =
        AddLabel(parent, std::move(name), std::move(text), box, at, LabelStyle{size, color, outline, kLabelOutline});
    // Keeps the text on one line, even when it is longer than its box.
    label.style.wrap = false;
    return label;
}

// Builds a canvas holding a full-screen dim and a window, and returns pointers to the parts. The
// name is used three times, so MiniGamesPopUp also yields MiniGamesPopUpCanvas and
// MiniGamesPopUpDim; it is moved from in the last use, after the other two are made.
PopupWindow Popup(engine::Scene& scene, std::string name, int order, std::string_view sprite, glm::vec2 size,
                  engine::Color tint) {
    PopupWindow popup;
    popup.canvas = &engine::CreateCanvas(scene, name + "Canvas");
    popup.canvas->sortingOrder = order;
    engine::RectTransform& dim = engine::CreateElement(*popup.canvas, name + "Dim", glm::vec2(0.0f));
    dim.Stretch();
    dim.object().AddComponent<engine::Image>().color = kDim;
    popup.fade = &dim.object().AddComponent<engine::CanvasGroup>();
    // The dim covers the whole canvas even while the window is closed, so it starts invisible and
    // must not block raycasts, or it would swallow clicks meant for the screen behind it.
    popup.fade->alpha = 0;
    popup.fade->blocksRaycasts = false;
    engine::RectTransform& window = engine::CreateElement(*popup.canvas, std::move(name), size);
    auto& background = window.object().AddComponent<engine::Image>();
    background.sprite = engine::Sprites::Find(sprite);
    background.type = engine::ImageType::Sliced;
    background.pixelsPerUnitMultiplier = kKitCornerScale;
    background.color = tint;
    // Switched off before the panel is added, so the panel has its fade and settings before the
    // window is first shown.
    window.object().SetActive(false);
    popup.panel = &window.object().AddComponent<PopupPanel>();
    popup.panel->fade = engine::Ref<engine::CanvasGroup>(popup.fade);
    popup.panel->removeFadeOnDisable = true;
    popup.window = &window;
    return popup;
}

engine::Button& CloseButton(PopupWindow& popup) {
    // At the top left: the top right of the screen holds the coin counter and the pause button.
    glm::vec2 half = popup.window->sizeDelta * 0.5f - kCloseInset;
    // For a window of 900 by 560 the corner is (-432, 262). The button reaches 42 from there, so
    // it sticks out 24 past the window's left and top edges.
    glm::vec2 corner{-half.x, half.y};
    engine::Button& close =
        RoundButton(*popup.window, "Close", "button_red", "icon_close", kCloseSize, glm::vec2(0.5f), corner);
    engine::Ref<PopupPanel> panel(popup.panel);
    close.onClick.Connect(panel, [panel] {
        if (panel) panel->CloseWithScale();
    });
    return close;
}

// Prepares a single burst of count stars. The object is returned inactive and does not play by
// itself, so a caller has to activate it and then either play it or set playOnAwake, as the new
// content panel does.
engine::Object& StarBurstTemplate(engine::RectTransform& parent, std::string name, std::string_view sprite, int count,
                                  float size, float speed) {
    engine::RectTransform& holder = engine::CreateElement(parent, std::move(name), glm::vec2(10.0f));
    auto& system = holder.object().AddComponent<engine::ParticleSystem>();
    // The preset goes first so that the settings below override whatever it chose.
    engine::particles::Sparkles(system, engine::Sprites::Find(sprite));
    system.playOnAwake = false;
    system.looping = false;
    system.duration = 0.2f;
    // With no steady rate and one burst at time 0, each play gives exactly count stars.
    system.rateOverTime = 0;
    system.bursts = {engine::Burst{0.0f, float(count)}};
    // Size and speed are upper limits: a size of 40 gives stars from 24 to 40, a speed of 220
    // gives 110 to 220.
    system.startSize = engine::MinMax(size * 0.6f, size);
    system.startSpeed = engine::MinMax(speed * 0.5f, speed);
    system.startLifetime = engine::MinMax(0.5f, 0.9f);
    system.shape.shape = engine::EmitterShape::Circle;
    system.shape.radius = size * 0.5f;
    // Lets the burst run on while game time is slowed or stopped.
    system.useUnscaledTime = true;
    // The interface is pale: bright, solid stars show on it where glowing ones would vanish.
    system.material.kind = engine::MaterialKind::Normal;
    system.startColor = engine::MinMaxColor(kStarGold, kStarPink);
    holder.object().AddComponent<engine::UiParticles>();
    holder.object().SetActive(false);
    return holder.object();
}

}  // namespace scenes::prefabs::hud
