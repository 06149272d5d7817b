// The jumper's developer canvas, placed only while the cheats are on: the parallax strength and increment, each a
// slider with its number, a field with a button that jumps to a level, and two buttons held to fly the pet.
#include "Scripts/MiniGames/Jumper/jumper_debug_canvas.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/minigames/jumper/jumper_scene.hpp"
#include "scenes/prefabs/console_ui.hpp"

namespace scenes::jumper {
namespace {
namespace jp = MiniGames::Jumper;
namespace ui = prefabs::console_ui;
// The slider and the field beside it share this width, so a slider is 300 - 90 - 10 = 200 units
// wide.
constexpr glm::vec2 kRow{300.0f, 44.0f};
constexpr glm::vec2 kField{90.0f, 44.0f};
constexpr float kGap = 10.0f;
// Two of these and one gap fill a row exactly: 145 + 10 + 145 = 300.
constexpr glm::vec2 kFly{145.0f, 44.0f};
constexpr float kLeft = 20.0f;
// Height of the top row's lower edge. Rows step down by 44 + 10 = 54, which gives 210, 156, 102
// and 48, so a fifth row would start at -6, below the screen's edge.
constexpr float kBottom = 210.0f;

// Places an element by its lower-left corner, measured from the screen's lower-left corner. Half
// the size is added because the anchored position refers to the element's middle: a fly button at
// (20, 48) gets (92.5, 70).
engine::RectTransform& Corner(engine::RectTransform& screen, const std::string& name, glm::vec2 size, glm::vec2 at) {
    engine::RectTransform& made = engine::CreateElement(screen, name, size);
    made.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    made.anchoredPosition = at + size * 0.5f;
    return made;
}

// The fill is a stretched child of the bar, and the slider holds it as its fillRect to show the
// value. The caller must still hand the slider to the debug component.
engine::Slider& Bar(engine::RectTransform& screen, const std::string& name, glm::vec2 at) {
    engine::RectTransform& bar = Corner(screen, name, {kRow.x - kField.x - kGap, kRow.y}, at);
    bar.object().AddComponent<engine::Image>().color = ui::kField;
    engine::RectTransform& fill = engine::CreateElement(bar, "Fill", glm::vec2(0.0f));
    fill.Stretch();
    fill.object().AddComponent<engine::Image>().color = ui::kButton;
    auto& slider = bar.object().AddComponent<engine::Slider>();
    slider.fillRect = fill;
    return slider;
}
// A button that flies the pet while it is held.
void FlyControl(engine::RectTransform& screen, const std::string& name, const char* label, bool up, glm::vec2 at) {
    engine::RectTransform& button = Corner(screen, name, kFly, at);
    button.object().AddComponent<engine::Image>().color = ui::kButton;
    ui::Label(button, label);
    button.object().AddComponent<jp::FlyButton>().up = up;
}
}  // namespace

void PlaceDebugCanvas(engine::Scene& scene) {
    // With the cheats off this leaves before anything is created, so the scene has no trace of the
    // panel.
    if (!jp::JumperDebugCanvas::CheatsEnabled()) return;
    engine::Canvas& canvas = engine::CreateCanvas(scene, "JumperDebugCanvas");
    // The jumper's own canvas with the tap area sits at kGameHudOrder - 1, so the panel draws
    // above it.
    canvas.sortingOrder = minigames::kGameHudOrder + 1;
    engine::RectTransform& screen = engine::CreateElement(canvas, "Screen", glm::vec2(0.0f));
    screen.Stretch();
    auto& debug = screen.object().AddComponent<jp::JumperDebugCanvas>();
    float barWidth = kRow.x - kField.x - kGap;
    glm::vec2 at{kLeft, kBottom};
    debug.parallaxStrengthSlider = Bar(screen, "ParallaxStrength", at);
    debug.parallaxStrengthInput =
        ui::Field(Corner(screen, "ParallaxStrengthInput", kField, at + glm::vec2(barWidth + kGap, 0.0f)), "0.000");
    at.y -= kRow.y + kGap;
    debug.parallaxIncrementSlider = Bar(screen, "ParallaxIncrement", at);
    debug.parallaxIncrementInput =
        ui::Field(Corner(screen, "ParallaxIncrementInput", kField, at + glm::vec2(barWidth + kGap, 0.0f)), "0.000");
    at.y -= kRow.y + kGap;
    debug.levelInput = ui::Field(Corner(screen, "LevelInput", {barWidth, kRow.y}, at), "level");
    // The callback keeps a Ref rather than a plain reference and tests it before use, so a click
    // after the component is gone does nothing.
    engine::Ref<jp::JumperDebugCanvas> bound(&debug);
    ui::TextButton(Corner(screen, "SpawnLevel", kField, at + glm::vec2(barWidth + kGap, 0.0f)), "GO")
        .onClick.Connect(bound, [bound] {
            if (bound) bound->SpawnLevel();
        });
    at.y -= kRow.y + kGap;
    FlyControl(screen, "FlyUp", "Fly up", true, at);
    FlyControl(screen, "FlyDown", "Fly down", false, at + glm::vec2(kFly.x + kGap, 0.0f));
}

}  // namespace scenes::jumper
