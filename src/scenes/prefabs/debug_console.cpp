/*
 * Assembles the developer console under one canvas object and hands its parts to the DebugConsole
 * component. The container with the tabs and header, and the command line beside it, both start
 * hidden, while the unlock area stays active. Page templates are built under an inactive holder
 * and passed on as pointers, so they must live as long as the console. Pages outside that set are
 * made by name through MakeConsoleResource, which is installed as the console's resource loader.
 */
#include "scenes/prefabs/debug_console.hpp"

#include "ads/norva/norva_ads_wrapper.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/cheats.hpp"
#include "scenes/prefabs/console_ui.hpp"

namespace scenes::prefabs {
namespace {
namespace ui = console_ui;
using Norvale::Utils::Debug::Console::ActionButton;
using Norvale::Utils::Debug::Console::Console;
using Norvale::Utils::Debug::Console::DebugConsole;
using Norvale::Utils::Debug::Console::Input;

// Over the game's canvases, under the ad overlay.
constexpr int kConsoleSortingOrder = 29000;
constexpr float kMargin = 8.0f;
// Both bottoms are measured down from the container's top edge. The header ends at -52 and the tab
// bar fills the next 42 units, to -94.
constexpr float kHeaderBottom = -52.0f;
constexpr float kBarBottom = -94.0f;
constexpr float kPagesButtonWidth = 120.0f;
constexpr float kCommandLineHeight = 40.0f;
constexpr float kInfoSize = 14.0f;
constexpr float kInfoLineSpacing = 0.95f;
constexpr float kTabLabelMin = 10.0f;

void MakeUnlockArea(engine::Object& canvas) {
    engine::Object& area = canvas.CreateChild("ConsoleUnlockArea");
    auto& rect = area.AddComponent<engine::RectTransform>();
    // Invisible and not a touch target: the game's own buttons in that corner still answer.
    ui::Anchor(rect, {0, 0}, {0, 0}, {0, 0}, {kUnlockAreaSize, kUnlockAreaSize});
    area.AddComponent<ActionButton>();
}

// Pointers to the pieces of the command line, which belong to the canvas's object tree;
// PlaceDebugConsole needs them again once the console component exists.
struct CommandLine {
    engine::Object* holder = nullptr;
    Input* input = nullptr;
    engine::InputField* field = nullptr;
};

CommandLine MakeCommandLine(engine::Object& canvas) {
    engine::Object& holder = canvas.CreateChild("ConsoleInput");
    // A strip along the bottom edge, from 4 to 44 units up, inset by 8 at each side.
    ui::Anchor(holder.AddComponent<engine::RectTransform>(), {0, 0}, {1, 0}, {kMargin, kMargin / 2},
               {-kMargin, kMargin / 2 + kCommandLineHeight});
    auto& input = holder.AddComponent<Input>();
    engine::RectTransform& field = ui::Fill(holder, "ConsoleField");
    return {&holder, &input, &ui::Field(field, "Code or command, then return")};
}

Console& MakeTabs(engine::Object& container, engine::Object& templates) {
    engine::RectTransform& area = ui::Fill(container, "Console");
    auto& tabs = area.object().AddComponent<Console>();
    tabs.parent_canvas = &area;
    // The bar starts with no tab buttons in it; only the grid that arranges them and one template
    // button are made here.
    engine::RectTransform& bar = engine::CreateElement(area, "NavigationMenu", glm::vec2(0));
    ui::Anchor(bar, {0, 1}, {1, 1}, {kMargin, kBarBottom}, {-kMargin, kHeaderBottom});
    auto& grid = bar.object().AddComponent<engine::GridLayoutGroup>();
    grid.spacing = {Console::TAB_SPACING, Console::TAB_SPACING};
    tabs.navigation_menu = &bar;
    tabs.navigation_menu_layout = &grid;
    // The template lies under the inactive holder rather than in the bar, where the grid would
    // give it a cell as if it were a real tab.
    engine::RectTransform& button = engine::CreateElement(*templates.GetComponent<engine::RectTransform>(), "TabButton",
                                                          {100.0f, Console::TAB_HEIGHT});
    ui::TextButton(button, "");
    // Long page names shrink to fit their cell.
    engine::Text* label = button.object().GetComponentInChildren<engine::Text>(true);
    label->style.autoSize = true;
    label->style.minSize = kTabLabelMin;
    label->style.maxSize = ui::kSmallSize;
    tabs.button_template = &button.object();
    return tabs;
}

engine::Text& MakeHeader(engine::Object& container, Console& tabs) {
    engine::RectTransform& info =
        engine::CreateElement(*container.GetComponent<engine::RectTransform>(), "GameInfo", glm::vec2(0));
    // The text stops 136 units short of the right edge. The Pages button begins at 128, which
    // leaves a gap of 8 between them.
    ui::Anchor(info, {0, 1}, {1, 1}, {kMargin * 1.5f, kHeaderBottom}, {-kPagesButtonWidth - 2 * kMargin, -2});
    engine::Text& text = ui::Label(info, "", kInfoSize);
    text.style.lineSpacing = kInfoLineSpacing;
    // Game info is shown literally, so angle brackets in it are not read as formatting tags.
    text.style.richText = false;
    engine::RectTransform& pages =
        engine::CreateElement(*container.GetComponent<engine::RectTransform>(), "ConsolePagesButton", glm::vec2(0));
    // Both anchors lie in the top right corner, so the button keeps a fixed size: 120 wide and 42
    // high, from -48 to -6.
    ui::Anchor(pages, {1, 1}, {1, 1}, {-kPagesButtonWidth - kMargin, kHeaderBottom + 4}, {-kMargin, -6});
    engine::Button& button = ui::TextButton(pages, "Pages");
    // The callback keeps a checked reference instead of a plain one, so a click that arrives after
    // the tabs are gone does nothing.
    engine::Ref<Console> shown(tabs);
    button.onClick.Connect(shown, [shown] {
        if (shown) shown->ShowHideButtons();
    });
    return text;
}
}  // namespace

DebugConsole& PlaceDebugConsole(engine::Object& parent) {
    engine::Object& root = parent.CreateChild(kDebugConsoleObject);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.sortingOrder = kConsoleSortingOrder;
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::RectTransform>();
    // Made first, since MakeTabs and all the page builders put their templates under it.
    engine::Object& templates = ui::Templates(root);
    engine::RectTransform& container = ui::Box(root, "ConsoleContainer", ui::kBackdrop);
    // Hidden before it is filled, so the tabs and header built below start out inactive with it.
    container.object().SetActive(false);
    Console& tabs = MakeTabs(container.object(), templates);
    engine::Text& info = MakeHeader(container.object(), tabs);
    // The command line hangs from the root and not from the container, so it can be shown while
    // the pages are still hidden.
    CommandLine line = MakeCommandLine(root);
    line.holder->SetActive(false);
    MakeUnlockArea(root);
    engine::Object& ads = MakeAdsPage(templates);
    engine::Object& versions = MakeTextPage(templates, "VersionsPage", false);
    engine::Object& logs = MakeTextPage(templates, "LogsPage", false);
    engine::Object& stats = MakeStatsPage(templates);
    engine::Object& services = MakeServicesPage(templates);
    // Only this text page is built for service logs; the versions and logs pages pass false.
    engine::Object& service_logs = MakeTextPage(templates, "ServiceLogsPage", true);
    engine::Object& tests = MakeIntegrationTestsPage(templates);
    engine::Object& saved = MakeSavedDataPage(templates);

    // Showing or hiding an object wakes what waits; the console comes last, once every part it needs is made.
    auto& console = root.AddComponent<DebugConsole>();
    // The fields are wired right after the component is added, and the component must not wake
    // before the last of them is set.
    console.input = line.input;
    console.console = &tabs;
    console.input_field = line.field;
    console.consoleContainer = &container.object();
    console.txtGameInfo = &info;
    console.content_ads_template = &ads;
    console.content_versions_template = &versions;
    console.content_logs_template = &logs;
    console.content_stats_template = &stats;
    console.content_sdk_debugging_template = &services;
    console.content_sdk_debugging_logs_template = &service_logs;
    console.content_integration_tests_template = &tests;
    console.content_saved_data_template = &saved;
    // The loader belongs to the class and not to this instance, so placing another console simply
    // sets the same function again.
    DebugConsole::loadResource = MakeConsoleResource;
    return console;
}

engine::Object* MakeConsoleResource(const std::string& resource) {
    // Any other name goes on to the cheats pages, whose result, null included, is returned as it
    // is.
    if (resource != Norvale::NorvaAdsWrapper::DEBUG_CONSOLE_RESOURCE) return MakeCheatsResource(resource);
    // Each call makes a new holder in the persistent scene, outside the console's own tree, so a
    // caller that never destroys it leaves one behind for every request.
    engine::Object& holder = engine::Engine::Current().persistentScene().Create("ConsoleResource");
    holder.AddComponent<engine::RectTransform>();
    // Switched off before the page is built, so the template's components do not wake while they
    // are being put together.
    holder.SetActive(false);
    // The result is the page inside the holder; the caller reaches the holder as its parent.
    return &MakeNorvaAdsPage(holder);
}

}  // namespace scenes::prefabs
