// The screen's interface: an outlined title across the top and a round green button in the corner that clicks.
#include "engine/audio/audio_source.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/font.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scene/parts/engine_scene.hpp"
#include "scene/parts/scene_parts.hpp"
#include "scene/parts/scene_pieces.hpp"

namespace scene {
namespace {
constexpr glm::vec2 kTitleSize{1000.0f, 110.0f};
// Measured from the centre of a 1280 by 720 canvas, the title spans x -500 to 500 and y 237 to
// 347, which leaves 13 above it.
constexpr glm::vec2 kTitleAt{0.0f, 292.0f};
constexpr float kTitleFontSize = 64.0f;
constexpr float kTitleOutline = 5.0f;
constexpr engine::Color kTitleColor = engine::Color::Hex(0xffffff);
constexpr engine::Color kTitleOutlineColor = engine::Color::Hex(0xd0608c);

// At least 72 px across at 720p, in the corner that a right thumb reaches.
constexpr glm::vec2 kButtonSize{128.0f, 128.0f};
// Measured the same way, the button spans x 476 to 604 and y -334 to -206, 36 in from the right
// edge and 26 up from the lower one.
constexpr glm::vec2 kButtonAt{540.0f, -270.0f};
}  // namespace

void BuildInterface(engine::Scene& scene) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Canvas");

    engine::RectTransform& title = engine::CreateElement(canvas, std::string(names::kTitle), kTitleSize, kTitleAt);
    auto& text = title.object().AddComponent<engine::Text>();
    text.text = "Engine Test Room";
    text.style.font = engine::Font::Default();
    text.style.fontSize = kTitleFontSize;
    text.style.color = kTitleColor;
    text.style.outlineColor = kTitleOutlineColor;
    text.style.outlineWidth = kTitleOutline;
    text.style.horizontal = engine::HorizontalAlign::Center;
    text.style.vertical = engine::VerticalAlign::Middle;
    text.style.wrap = false;
    // The title takes no pointer hits, so a tap on it can reach what lies behind.
    text.raycastTarget = false;

    engine::RectTransform& button = engine::CreateElement(canvas, std::string(names::kButton), kButtonSize, kButtonAt);
    // ClickSound looks up the Button and the AudioSource in its Awake, so both are added before
    // it. Without the Button no click would reach it; without the source it would count plays but
    // stay silent.
    button.object().AddComponent<engine::Button>();
    button.object().AddComponent<engine::AudioSource>();
    auto& sound = button.object().AddComponent<ClickSound>();
    sound.clip = std::string(names::kClickClip);
    engine::RectTransform& icon = engine::CreateElement(button, "Icon", kButtonSize);
    icon.Stretch();
    auto& image = icon.object().AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Find("button");
    image.preserveAspect = true;
    // The pop takes this object to scale 1.15 and then to 1, so its resting scale has to be 1.
    sound.icon = icon.object();
}

}  // namespace scene
