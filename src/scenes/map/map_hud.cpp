// The map's interface: the bar of four buttons at the top left (the map, and each room once its house is built,
// with a marker beside the button of the map) and the start screen's play button, which shows a new player the way
// into the cats room.
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "map/hidden_content.hpp"
#include "map/map_manager.hpp"
#include "map/navigation_buttons_controller.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/ui/button_on_click.hpp"

#include <optional>

namespace scenes::map {
namespace {
namespace hud = prefabs::hud;

// Places the buttons in one column: row 0 sits 76 below the top edge, and each further row 124
// lower, so row 3 ends up at 76 + 3 * 124 = 448.
constexpr float kEdge = 76.0f;
constexpr float kStep = 124.0f;
constexpr glm::vec2 kTopLeft{0.0f, 1.0f};
constexpr glm::vec2 kArrow{56.0f, 56.0f};
constexpr glm::vec2 kArrowAt{78.0f, 0.0f};

// Carries what one call of Place made back to PlaceHud. Both pointers only borrow: the scene's
// objects own the button's component and the marker.
struct NavigationButton {
    ButtonOnClick* button;
    engine::Object* arrow;
};

// Builds one button with its disc and icon, sets the scene it loads, and hangs the "Here" marker
// on it as a child, 78 units to the side, so that the marker moves and hides together with its
// button. The row counts down from the top, starting at 0.
NavigationButton Place(engine::RectTransform& root, const char* name, const char* disc, const char* icon, int row,
                       Scenes scene, std::optional<RoomsEnum> shownOnceBuilt) {
    engine::Button& button =
        hud::RoundButton(root, name, disc, icon, hud::kButtonSize, kTopLeft, {kEdge, -kEdge - kStep * row});
    // The pointer is used unchecked, so RoundButton has to put a ButtonOnClick on each button it
    // makes.
    auto* feel = button.object().GetComponent<ButtonOnClick>();
    feel->loadScene = true;
    feel->scene = static_cast<int>(scene);
    engine::RectTransform& arrow = hud::Picture(*button.object().GetComponent<engine::RectTransform>(), "Here",
                                                "icon_you_are_here", kArrow, kArrowAt);
    // Without a room the button gets no hiding component at all, which is how the map and cats
    // buttons stay outside the check for a built house.
    if (shownOnceBuilt) button.object().AddComponent<HiddenContentByRoom>().roomNeeded = *shownOnceBuilt;
    return {feel, &arrow.object()};
}
}  // namespace

void PlaceHud(engine::Scene& scene) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "HudCanvas");
    canvas.sortingOrder = hud::kHudOrder;
    engine::RectTransform& root = engine::CreateElement(canvas, "Hud", glm::vec2(0.0f));
    root.Stretch();
    auto& bar = root.object().AddComponent<NavigationButtonsController>();
    NavigationButton map = Place(root, "MapButton", "button_blue", "icon_map", 0, Scenes::MainMap, std::nullopt);
    NavigationButton cats =
        Place(root, "CatsRoomButton", "button_pink", "map_icon_cat_head", 1, Scenes::CatsRoom, std::nullopt);
    NavigationButton horses = Place(root, "HorsesRoomButton", "button_yellow", "icon_horse_head", 2, Scenes::HorsesRoom,
                                    RoomsEnum::HorsesRoom);
    NavigationButton bears =
        Place(root, "BearsRoomButton", "button_purple", "icon_bear_head", 3, Scenes::BearsRoom, RoomsEnum::BearsRoom);
    // The controller can tell its buttons apart only by these fields, so a new room needs a pair
    // of its own here, the button and its marker.
    bar.mapButton = map.button;
    bar.mapButtonArrow = engine::Ref<engine::Object>(map.arrow);
    bar.catsButton = cats.button;
    bar.catsButtonArrow = engine::Ref<engine::Object>(cats.arrow);
    bar.horsesButton = horses.button;
    bar.horsesButtonArrow = engine::Ref<engine::Object>(horses.arrow);
    bar.bearsButton = bears.button;
    bar.bearsButtonArrow = engine::Ref<engine::Object>(bears.arrow);
}

// The play button and the map's manager must already be in the scene when this runs. If either
// object or its component is absent, nothing is connected and the function returns quietly.
void ConnectPlayButton(engine::Scene& scene) {
    engine::Object* play = scene.Find("PlayButton", true);
    engine::Object* manager = scene.Find("MapManager");
    auto* button = play ? play->GetComponent<engine::Button>() : nullptr;
    auto* map = manager ? manager->GetComponent<MapManager>() : nullptr;
    if (!button || !map) return;
    // The handler keeps a Ref instead of a bare pointer and tests it at each press, so a press
    // after the manager is gone does nothing.
    engine::Ref<MapManager> held(map);
    button->onClick.Connect(engine::Ref<engine::Button>(button), [held] {
        if (held) held->OnPlayButtonPressed();
    });
}

}  // namespace scenes::map
