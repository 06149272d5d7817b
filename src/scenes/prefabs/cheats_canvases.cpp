/*
 * Builds the cheat tools of the room, map and mini-game scenes as templates under one
 * "CheatsController" object. Each public entry passes PlaceController a function that makes its
 * scene's cheat canvas, and PlaceController adds the settings page and marketing canvas that all
 * kinds share. The scene's root canvases are listed before any of this is created, which makes the
 * moment of the call matter. The cheat canvases come from one function template that is driven by
 * a list of buttons.
 */
#include "diagnostics/cheats/cheats_controller.hpp"
#include "diagnostics/cheats/settings_views.hpp"
#include "diagnostics/cheats/test_canvases.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/console_pages_parts.hpp"

#include <functional>
#include <utility>
#include <vector>

namespace scenes::prefabs {
namespace {
namespace ui = console_ui;

// Sizes and gaps are in canvas units; the panel's height is not among them because it follows from
// the number of buttons.
constexpr float kPanelWidth = 210.0f;
constexpr float kButtonHeight = 38.0f;
constexpr float kSpacing = 5.0f;
constexpr float kFoldSize = 64.0f;
constexpr float kEdge = 8.0f;
constexpr float kSettingsRow = 44.0f;
constexpr float kMarketingWidth = 140.0f;

// The fold button at the left edge, above the console's unlock corner, and the panel of buttons beside it.
template <class Canvas>
Canvas& CheatCanvas(engine::Object& templates, const std::string& title,
                    const std::vector<std::pair<engine::Ref<engine::Button> Canvas::*, const char*>>& buttons) {
    // `Canvas` is the controller type to add, and each pair joins one of its Button members with a
    // label. To add a cheat button, add a member to the controller and a pair to the list; the
    // panel grows by itself.
    engine::Object& root = cheats::ScreenCanvas(templates, "CheatCanvas", cheats::kCheatsSortingOrder);
    // Both anchors are the middle of the left edge. The corners then run from 8 to 72 across and
    // from -32 to 32 up, a square of 64 centred on the anchor.
    engine::RectTransform& fold = ui::Pin(root, "CheatsFoldButton", {0, 0.5f}, {0, 0.5f}, {kEdge, -kFoldSize / 2},
                                          {kEdge + kFoldSize, kFoldSize / 2});
    engine::Button& fold_button = ui::TextButton(fold, "Cheats");
    // One row more than there are buttons, for the title, and one gap more than there are rows,
    // for the padding at both ends. Ten buttons give 43 * 11 + 5 = 478, no buttons 43 + 5 = 48.
    float height = (kButtonHeight + kSpacing) * float(buttons.size() + 1) + kSpacing;
    // Leaves the edge gap on both sides of the fold button: 2 * 8 + 64 = 80, so the panel spans 80
    // to 290.
    float left = 2 * kEdge + kFoldSize;
    engine::RectTransform& panel =
        ui::Pin(root, "CheatsPanel", {0, 0.5f}, {0, 0.5f}, {left, -height / 2}, {left + kPanelWidth, height / 2});
    panel.object().AddComponent<engine::Image>().color = ui::kBackdrop;
    auto& column = panel.object().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = kSpacing;
    column.padding = {kSpacing, kSpacing, kSpacing, kSpacing};
    // The layout group sets the rows' width, so only their height is given when they are made.
    column.controlChildWidth = true;
    column.childForceExpandWidth = true;
    engine::Text& heading = ui::Label(ui::Line(panel.object(), "Title", kButtonHeight), title, ui::kBodySize);
    heading.style.horizontal = engine::HorizontalAlign::Center;
    heading.color = ui::kDim;
    auto& canvas = root.AddComponent<Canvas>();
    // The controller's `canvas` is the panel and not the root that has the Canvas component. The
    // fold button is a sibling of the panel, so it stays visible while the panel is inactive.
    canvas.canvas = &panel.object();
    canvas.foldButton = &fold_button;
    for (const auto& [field, label] : buttons) {
        engine::RectTransform& line = ui::Line(panel.object(), std::string("Cheat-") + label, kButtonHeight);
        // Writes the new button into the member that the pair points to; a member missing from the
        // list is not set here.
        canvas.*field = &ui::TextButton(line, label);
    }
    // Folded until the tester opens it.
    panel.object().SetActive(false);
    return canvas;
}

// The order of the pairs is the order of the rows from top to bottom.
engine::Object& RoomCanvas(engine::Object& templates) {
    using C = RoomTestCanvasController;
    return CheatCanvas<C>(templates, "Room cheats",
                          {{&C::addGoldButton, "+1000 coins"},
                           {&C::levelUpButton, "+50000 room XP"},
                           {&C::hatchButton, "Hatch eggs"},
                           {&C::randomizeWalkButton, "New walks"},
                           {&C::endSleepButton, "Wake up"},
                           {&C::askNeedButton, "Ask for needs"},
                           {&C::removeNeedsButton, "Clear needs"},
                           {&C::unlockAllClothesButton, "Unlock all clothes"},
                           {&C::finishTutorialButton, "Finish tutorial"},
                           {&C::increaseAgeButton, "Half grown"}})
        .object();
}

engine::Object& MapCanvas(engine::Scene& scene, engine::Object& templates) {
    using C = MapTestCanvasController;
    engine::Object& canvas = CheatCanvas<C>(templates, "Map cheats",
                                            {{&C::addGoldButton, "+1000 coins"},
                                             {&C::walkButton, "Walk the pets"},
                                             {&C::finishBuildingButton, "Finish building"},
                                             {&C::buildHorsesRoom, "Build cats room"},
                                             {&C::buildBearsRoom, "Build bears room"}})
                                 .object();
    // Needs the finished canvas, since the tester's panels go on it, so it follows the buttons.
    cheats::AddPetsPerformanceTester(scene, canvas, templates);
    return canvas;
}

// With an empty list the panel holds the title alone; the controller still gets its panel and fold
// button.
template <class C>
engine::Object& MiniGameCanvas(engine::Object& templates, const char* title) {
    return CheatCanvas<C>(templates, title, {}).object();
}

engine::Object& MakeMiniGameCanvas(engine::Object& templates, MiniGameCheats game) {
    switch (game) {
        case MiniGameCheats::Match2:
            return MiniGameCanvas<Match2TestCanvasController>(templates, "Match2 cheats");
        case MiniGameCheats::BubbleShooter:
            return MiniGameCanvas<BubbleShooterTestCanvasController>(templates, "Ball throw cheats");
        case MiniGameCheats::FindCats:
            return MiniGameCanvas<FindCatsTestCanvasController>(templates, "Find cats cheats");
        case MiniGameCheats::Runner:
            return MiniGameCanvas<RunnerTestCanvasController>(templates, "Runner cheats");
        case MiniGameCheats::Jumper:
            return MiniGameCanvas<JumperTestCanvasController>(templates, "Jumper cheats");
        case MiniGameCheats::FindMissingObjects:
            return MiniGameCanvas<MiniGames::FindMissingObjects::TrashPandaTestCanvasController>(templates,
                                                                                                 "Raccoon cheats");
    }
    // The switch returns for each enumerator, so only a value cast from outside the enum gets
    // here. There is no default label, which lets a compiler warn when a new game has no case.
    return MiniGameCanvas<Match2TestCanvasController>(templates, "Cheats");
}

// Adds a labelled switch and puts the `View` on the same row. `View` must be a component with a
// `toggle` member that accepts a Toggle pointer.
template <class View>
void SettingsRow(engine::Object& list, const char* name, const char* label) {
    engine::RectTransform& line = ui::Line(list, name, kSettingsRow);
    engine::Toggle& toggle = ui::Switch(line, label);
    line.object().AddComponent<View>().toggle = &toggle;
}

// The holder of the "Settings" page: the page is a template under it that the console copies.
engine::Object& SettingsCanvas(engine::Object& templates) {
    engine::Object& holder = templates.CreateChild("CheatsSettings");
    holder.AddComponent<engine::RectTransform>();
    // The page sits in a templates holder of its own, nested within the one passed in.
    engine::Object& page_templates = ui::Templates(holder);
    engine::RectTransform& page = ui::PageRoot(page_templates, "SettingsPage");
    ui::ScrollList list = ui::PageList(page.object(), 0);
    engine::Object& rows = list.content->object();
    SettingsRow<Testing::CheatsView>(rows, "Setting-Cheats", "Cheat canvas");
    SettingsRow<Testing::MarketingView>(rows, "Setting-Marketing", "Marketing canvas (hide the UI)");
    SettingsRow<Testing::FpsTrackingView>(rows, "Setting-FpsTracking", "Frame-rate tools");
    SettingsRow<Testing::AgeChangerView>(rows, "Setting-AgeChanger", "Pet age changer");
    SettingsRow<Testing::LoggingView>(rows, "Setting-Logging", "Area logging");
    SettingsRow<RewardedsView>(rows, "Setting-Rewarded", "Rewarded ads");
    SettingsRow<InterstitialsView>(rows, "Setting-Interstitials", "Interstitials");
    // The reference goes on the holder, which is what this function returns, so whoever gets the
    // holder can reach the page without a search by name.
    holder.AddComponent<CheatsRefHolder>().settingsTab = &page.object();
    return holder;
}

engine::Object& MarketingCanvas(engine::Object& templates) {
    engine::Object& root = cheats::ScreenCanvas(templates, "MarketingCanvas", cheats::kCheatsSortingOrder);
    // Anchored to the middle of the top edge: 140 wide, from 70 left to 70 right, and from 8 to 46
    // below the edge.
    engine::RectTransform& button =
        ui::Pin(root, "HideUiButton", {0.5f, 1}, {0.5f, 1}, {-kMarketingWidth / 2, -kEdge - kButtonHeight},
                {kMarketingWidth / 2, -kEdge});
    root.AddComponent<UiHider>().hideButton = &ui::TextButton(button, "Hide UI");
    return root;
}

// Makes the controller and fills in its templates; none of them is shown from here. The returned
// reference is to the component on the new holder.
CheatsController& PlaceController(engine::Scene& scene, const std::function<engine::Object&(engine::Object&)>& canvas) {
    // What the marketing button hides: the UI canvases the scene has so far.
    std::vector<engine::Ref<engine::Object>> ui_elements;
    // Runs before the holder exists, so the cheat tools are not in their own list. Only root
    // objects with a Canvas count: a canvas nested under another object is passed over, and a root
    // made after this call is missed.
    for (engine::Object* root : scene.roots())
        if (root->GetComponent<engine::Canvas>()) ui_elements.emplace_back(root);
    engine::Object& holder = scene.Create("CheatsController");
    engine::Object& templates = ui::Templates(holder);
    auto& controller = holder.AddComponent<CheatsController>();
    controller.elementsToHide = std::move(ui_elements);
    controller.cheatsCanvasTemplate = &SettingsCanvas(templates);
    controller.marketingCanvasTemplate = &MarketingCanvas(templates);
    // An empty function leaves the scene without a cheat canvas of its own, while settings and
    // marketing are still set.
    if (canvas) controller.testCanvasTemplate = &canvas(templates);
    return controller;
}
}  // namespace

namespace cheats {
// Besides the Canvas it adds a GraphicRaycaster, which the buttons on it need to receive taps, and
// a RectTransform for the children to anchor to.
engine::Object& ScreenCanvas(engine::Object& holder, const char* name, int order) {
    engine::Object& root = holder.CreateChild(name);
    root.AddComponent<engine::Canvas>().sortingOrder = order;
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::RectTransform>();
    return root;
}
}  // namespace cheats

void PlaceRoomCheats(engine::Scene& scene) {
    PlaceController(scene, RoomCanvas);
}

void PlaceMapCheats(engine::Scene& scene) {
    // Capturing the scene by reference is sound because PlaceController calls the function before
    // it returns and does not keep it.
    PlaceController(scene,
                    [&scene](engine::Object& templates) -> engine::Object& { return MapCanvas(scene, templates); });
}

void PlaceMiniGameCheats(engine::Scene& scene, MiniGameCheats game) {
    PlaceController(
        scene, [game](engine::Object& templates) -> engine::Object& { return MakeMiniGameCanvas(templates, game); });
}

}  // namespace scenes::prefabs
