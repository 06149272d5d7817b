// The map's performance tester on the map's cheat canvas: a button that opens its panel, where map pets are added and
// removed, sent walking and animated, and the zoom into a house and the delay before it closes are tuned. Its pets are
// copies of a grown tabby's figure.
#include "diagnostics/perf/test_pets_performance.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "map/map_manager.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "scenes/map/map_pet_figure.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/console_pages_parts.hpp"

namespace scenes::prefabs::cheats {
namespace {
namespace ui = console_ui;

// Builds a corner button and a five-row panel on the given canvas and wires them to a
// TestPetsPerformance component added to that same canvas. A pet to copy is made first, then the
// scene's two walk markers are looked up, then the controls are laid out and their references
// stored in the component. Presses and slider changes are not handled here.
constexpr float kEdge = 8.0f;
constexpr float kRow = 36.0f;
constexpr float kGap = 4.0f;
constexpr float kOpenWidth = 130.0f;
constexpr float kPanelWidth = 380.0f;
// The x where a label ends, not its width: labels start at 4, so they are 116 wide, and the
// control follows at 124.
constexpr float kLabelWidth = 120.0f;
constexpr glm::vec2 kZoomDurationRange{0.2f, 3.0f};
constexpr glm::vec2 kZoomStrengthRange{0.0f, 3.0f};
constexpr glm::vec2 kCloseTimerRange{0.5f, 10.0f};
constexpr Pet::Breed kTestBreed = Pet::Breed::tigerCat;

// Pins an item to the panel's top-left corner. Rows go down in steps of 40, so row 0 spans y -4 to
// -40 and row 2 spans -84 to -120.
engine::RectTransform& Cell(engine::Object& panel, const std::string& name, int row, float from, float to) {
    float top = -kGap - float(row) * (kRow + kGap);
    return ui::Pin(panel, name, {0, 1}, {0, 1}, {from, top - kRow}, {to, top});
}

engine::Slider& Tuning(engine::Object& panel, const std::string& name, int row, const char* label, glm::vec2 range,
                       float value) {
    ui::Label(Cell(panel, name + "Label", row, kGap, kLabelWidth), label, ui::kSmallSize).color = ui::kDim;
    engine::Slider& slider = ui::Bar(Cell(panel, name, row, kLabelWidth + kGap, kPanelWidth - kGap));
    // The bounds go in before the value, so that the value is set against the slider's final
    // range.
    slider.minValue = range.x;
    slider.maxValue = range.y;
    slider.SetValueWithoutNotify(value);
    return slider;
}
}  // namespace

void AddPetsPerformanceTester(engine::Scene& scene, engine::Object& canvas, engine::Object& templates) {
    auto& tester = canvas.AddComponent<TestPetsPerformance>();
    MapPetBehaviour& pet = map::MapPetFigure(scene, kTestBreed, map::MapPetsTuning{}, glm::vec3(0.0f));
    pet.object().SetName("PerformancePet");
    pet.transform().SetParent(&templates.transform(), false);
    tester.petTemplate = &pet.object();
    // The character at index 4 tells the names apart: F in WalkFrom, T in WalkTo. A marker that is
    // not found leaves its field as it was, and the spawn point and walk target copied after the
    // loop then take that over.
    for (const char* corner : {"WalkFrom", "WalkTo"})
        if (engine::Object* found = scene.Find(corner, true))
            (corner[4] == 'F' ? tester.boundsFrom : tester.boundsTo) = found;
    tester.spawnPos = tester.boundsFrom;
    tester.walkTarget = tester.boundsTo;

    engine::RectTransform& open =
        ui::Pin(canvas, "PetsTestButton", {0, 1}, {0, 1}, {kEdge, -kEdge - kRow}, {kEdge + kOpenWidth, -kEdge});
    tester.panelsButton = &ui::TextButton(open, "Pets test");
    // The count, the buttons and three sliders. The height is 4 + 5 * 40 = 204, so a further row
    // needs this number raised to stay on the backdrop.
    constexpr int kRows = 5;
    float height = kGap + kRows * (kRow + kGap);
    float top = -2 * kEdge - kRow;
    engine::RectTransform& panel =
        ui::Pin(canvas, "PetsTestPanel", {0, 1}, {0, 1}, {kEdge, top - height}, {kEdge + kPanelWidth, top});
    panel.object().AddComponent<engine::Image>().color = ui::kBackdrop;
    engine::Object& p = panel.object();
    ui::Label(Cell(p, "PetCountLabel", 0, kGap, kLabelWidth), "Map pets", ui::kSmallSize).color = ui::kDim;
    tester.petCountText = &ui::Label(Cell(p, "PetCount", 0, kLabelWidth + kGap, kPanelWidth - kGap), "0");
    float quarter = (kPanelWidth - kGap) / 4;
    struct Action {
        const char* name;
        const char* label;
        // The tester's field that receives the button, so one loop can fill four different
        // members.
        engine::Ref<engine::Button> TestPetsPerformance::*button;
    };
    const Action actions[] = {{"AddPet", "Add", &TestPetsPerformance::addButton},
                              {"RemovePet", "Remove", &TestPetsPerformance::removeButton},
                              {"WalkPets", "Walk", &TestPetsPerformance::walkButton},
                              {"AnimatePets", "Animate", &TestPetsPerformance::animateButton}};
    for (int i = 0; i < 4; ++i) {
        // A quarter is (380 - 4) / 4 = 94, so the buttons span 4 to 94, 98 to 188, 192 to 282 and
        // 286 to 376.
        engine::RectTransform& cell = Cell(p, actions[i].name, 1, kGap + quarter * float(i), quarter * float(i + 1));
        tester.*actions[i].button = &ui::TextButton(cell, actions[i].label);
    }
    tester.sliderZoomDuration = &Tuning(p, "ZoomDuration", 2, "Zoom time", kZoomDurationRange, 1.0f);
    tester.sliderZoomStrength = &Tuning(p, "ZoomStrength", 3, "Zoom curve", kZoomStrengthRange, 1.0f);
    tester.sliderHouseCloseTimer =
        &Tuning(p, "HouseCloseTimer", 4, "House closes", kCloseTimerRange, MapManager::DEFAULT_CLOSE_HOUSE_TIMER);
    tester.testPanels.emplace_back(&p);
}

}  // namespace scenes::prefabs::cheats
