// The frame-rate tools with their counter, and the pet age changer, as the cheats controller makes them by name.
#include "diagnostics/cheats/cheats_controller.hpp"
#include "diagnostics/cheats/frame_rate_counter.hpp"
#include "diagnostics/cheats/tool_canvases.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/console_pages_parts.hpp"

namespace scenes::prefabs {
namespace {
namespace ui = console_ui;

// Makes one of two tool screens when asked by resource name and returns its root object. A request
// first gets a new inactive holder in the engine's persistent scene; the tool's canvas is then
// made from that holder, its controller component is added to the canvas root, and the controls
// are laid out in rows and stored in the controller. Both tools are sorted one step above the
// cheats' own order.
constexpr float kEdge = 8.0f;
constexpr float kRow = 36.0f;
constexpr float kGap = 4.0f;
constexpr float kToolsWidth = 330.0f;
constexpr float kCounterHeight = 44.0f;
constexpr float kToolsTop = 190.0f;
constexpr float kAgeWidth = 360.0f;
constexpr float kAgeBottom = 56.0f;
// The x where a row label ends. The time scale's input leaves a gap after it and starts at 100,
// while the age slider starts right at 96.
constexpr float kLabelWidth = 96.0f;
constexpr float kInputWidth = 64.0f;
// The counter's line, bright over any scene.
constexpr engine::Color kCounterInk = engine::Color::Hex(0x6ee7a0);

// The rates are not sorted: 120 comes last, after 15. A position in this list therefore says
// nothing about how high the rate is, and reordering it changes what a given position means.
const std::vector<std::string> kFrameRates{"60 FPS", "30 FPS", "20 FPS", "15 FPS", "120 FPS"};
const std::vector<std::string> kSampleCounts{"30 frames", "60 frames", "120 frames", "10 frames"};

// Row `index` from the top of `panel`, from x `from` to `to` (negative: from the right edge).
engine::RectTransform& RowItem(engine::Object& panel, const std::string& name, int index, float from, float to) {
    // The sign of each end picks its anchor. From 100 to -4 stretches with the panel, from -68 to
    // -4 keeps a width of 64 at the right edge, and from 4 to 163 keeps its place at the left. An
    // end of 0 means the right edge, but a start of 0 means the left one.
    float top = -kGap - float(index) * (kRow + kGap);
    glm::vec2 anchor_min{from < 0 ? 1.0f : 0.0f, 1.0f};
    glm::vec2 anchor_max{to <= 0 ? 1.0f : 0.0f, 1.0f};
    return ui::Pin(panel, name, anchor_min, anchor_max, {from, top - kRow}, {to, top});
}

engine::Text& RowLabel(engine::Object& panel, const std::string& name, int index, const char* text) {
    engine::Text& label = ui::Label(RowItem(panel, name, index, kGap, kLabelWidth), text, ui::kSmallSize);
    label.color = ui::kDim;
    return label;
}

// Each call makes another holder. It is switched off before a tool is built from it, so the tool's
// components can be given their references before they run.
engine::Object& Holder() {
    engine::Object& holder = engine::Engine::Current().persistentScene().Create("CheatsResource");
    holder.AddComponent<engine::RectTransform>();
    holder.SetActive(false);
    return holder;
}

engine::Object& FpsTools(engine::Object& holder) {
    engine::Object& root =
        cheats::ScreenCanvas(holder, CheatsController::FPS_TRACKING_RESOURCE, cheats::kCheatsSortingOrder + 1);
    // Right of the middle, clear of the wallet and the shop along the top.
    float counter_top = kToolsTop;
    // Anchored to the middle of the right edge: the counter takes y 146 to 190 above the middle,
    // and the panel hangs 8 below it.
    engine::RectTransform& counter =
        ui::Pin(root, "FrameRateCounter", {1, 0.5f}, {1, 0.5f}, {-kToolsWidth - kEdge, counter_top - kCounterHeight},
                {-kEdge, counter_top});
    counter.object().AddComponent<engine::Image>().color = ui::kBackdrop;
    engine::Text& line = ui::FillLabel(counter.object(), "Text", "FPS", ui::kSmallSize);
    line.color = kCounterInk;
    counter.object().AddComponent<FrameRateCounter>().label = &line;

    // Must match the rows used below, 0 to 3. The panel is 4 + 4 * 40 = 164 high and so reaches
    // from 138 down to -26.
    constexpr int kRows = 4;
    float height = kGap + kRows * (kRow + kGap);
    float top = counter_top - kCounterHeight - kEdge;
    engine::RectTransform& panel =
        ui::Pin(root, "FpsToolsPanel", {1, 0.5f}, {1, 0.5f}, {-kToolsWidth - kEdge, top - height}, {-kEdge, top});
    panel.object().AddComponent<engine::Image>().color = ui::kBackdrop;
    engine::Object& p = panel.object();
    auto& tools = root.AddComponent<FpsTrackingTestCanvasController>();
    // Half is 165, so in the two split rows the switch spans 4 to 163 and the dropdown runs from
    // 167 to 4 short of the right edge.
    float half = kToolsWidth / 2;
    tools.forcedFPSToggle = &ui::Switch(RowItem(p, "ForceFpsToggle", 0, kGap, half - kGap / 2), "Cap FPS");
    tools.forcedFPSDropdown = &ui::Choice(RowItem(p, "ForceFpsDropdown", 0, half + kGap / 2, -kGap));
    tools.forcedFPSDropdown->options = kFrameRates;
    tools.deviceInfoToggle = &ui::Switch(RowItem(p, "DeviceInfoToggle", 1, kGap, half - kGap / 2), "Screen line");
    tools.averageSamplesDropdown = &ui::Choice(RowItem(p, "AverageSamplesDropdown", 1, half + kGap / 2, -kGap));
    tools.averageSamplesDropdown->options = kSampleCounts;
    RowLabel(p, "TimeScaleLabel", 2, "Time scale");
    tools.timeScaleInput = &ui::Field(RowItem(p, "TimeScaleInput", 2, kLabelWidth + kGap, -kGap), "0.05 to 1");
    tools.timeScaleSlider = &ui::Bar(RowItem(p, "TimeScaleSlider", 3, kGap, -kGap));
    return root;
}

engine::Object& AgeChanger(engine::Object& holder) {
    engine::Object& root =
        cheats::ScreenCanvas(holder, CheatsController::AGE_CHANGER_RESOURCE, cheats::kCheatsSortingOrder + 1);
    // Two rows, giving 4 + 2 * 40 = 84: the panel stands from 56 to 140 above the bottom edge.
    float height = kGap + 2 * (kRow + kGap);
    // At the bottom, in the middle, where the rooms show floor; over the console's command line.
    engine::RectTransform& panel = ui::Pin(root, "AgeChangerPanel", {0.5f, 0}, {0.5f, 0}, {-kAgeWidth / 2, kAgeBottom},
                                           {kAgeWidth / 2, kAgeBottom + height});
    panel.object().AddComponent<engine::Image>().color = ui::kBackdrop;
    engine::Object& p = panel.object();
    auto& changer = root.AddComponent<AgeChangerCanvasController>();
    RowLabel(p, "AgeLabel", 0, "Pet age");
    // Ends 72 short of the right edge, where the input begins at 68, which leaves a gap of 4.
    changer.ageAlphaSlider = &ui::Bar(RowItem(p, "AgeSlider", 0, kLabelWidth, -kInputWidth - 2 * kGap));
    changer.ageAlphaInput = &ui::Field(RowItem(p, "AgeInput", 0, -kInputWidth - kGap, -kGap), "0-1");
    float half = kAgeWidth / 2;
    changer.childButton = &ui::TextButton(RowItem(p, "ChildButton", 1, kGap, half - kGap / 2), "Child");
    changer.adultButton = &ui::TextButton(RowItem(p, "AdultButton", 1, half + kGap / 2, -kGap), "Adult");
    return root;
}
}  // namespace

// The holder is made inside the matching branch, so an unknown name creates nothing and gives
// null. The caller gets the tool's root, not the holder.
engine::Object* MakeCheatsResource(const std::string& resource) {
    if (resource == CheatsController::FPS_TRACKING_RESOURCE) return &FpsTools(Holder());
    if (resource == CheatsController::AGE_CHANGER_RESOURCE) return &AgeChanger(Holder());
    return nullptr;
}

}  // namespace scenes::prefabs
