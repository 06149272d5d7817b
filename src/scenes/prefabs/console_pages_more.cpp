// The templates of the console's self-test page, its saved-data page, the own ad network's page and the test ad
// network's screen.
#include "diagnostics/console/content_integration_test.hpp"
#include "diagnostics/console/content_norva_ads.hpp"
#include "diagnostics/console/content_saved_data.hpp"
#include "diagnostics/tests/test_ads.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/graphic_raycaster.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "scenes/prefabs/console_pages_parts.hpp"
#include "scenes/prefabs/debug_console.hpp"

namespace scenes::prefabs {
namespace {
namespace ui = console_ui;
using namespace Norvale::Utils::Debug::Console;

// Builds three console pages and a stand-alone test ad screen from the same small set of layout
// helpers. The page functions return a template with its content component already wired to the
// buttons, fields, list and row template. The test ad screen instead goes directly under a given
// parent, with its own canvas and controller, and keeps its picture as a template. Nothing here
// runs a test, loads data or closes an ad; those jobs belong to the components that receive the
// references.
constexpr float kRowHeight = 30.0f;
constexpr float kButtonWidth = 100.0f;
constexpr float kDialogWidth = 480.0f;
constexpr float kDialogHeight = 170.0f;
// Over the console, as a full-screen ad covers the game.
constexpr int kTestAdSortingOrder = 29500;
constexpr engine::Color kTestAdBackdrop = engine::Color::Hex(0x23324a, 0.97f);
constexpr engine::Color kWatched = engine::Color::Hex(0x2f9e5b);
constexpr engine::Color kSkipped = engine::Color::Hex(0xb8483f);
constexpr float kTestAdTitleSize = 40.0f;

// Pins a box and puts a label in it in one step. Left out, the text is empty, for labels that are
// written later.
engine::Text& Text(engine::Object& parent, std::string name, glm::vec2 anchor_min, glm::vec2 anchor_max,
                   glm::vec2 offset_min, glm::vec2 offset_max, std::string text = {}) {
    return ui::Label(ui::Pin(parent, std::move(name), anchor_min, anchor_max, offset_min, offset_max), std::move(text));
}

// Makes one reusable question box for a page. The question and both captions start empty, so the
// same box can ask about different actions.
ConfirmationDialogPopup& MakeDialog(engine::Object& page) {
    // The dark cover is the object that carries the dialog component, and the box sits inside it,
    // so showing or hiding the cover takes the box along.
    engine::RectTransform& cover = ui::Box(page, "ConfirmationDialog", engine::Color::Hex(0x000000, 0.6f));
    auto& dialog = cover.object().AddComponent<ConfirmationDialogPopup>();
    engine::RectTransform& box =
        ui::Pin(cover.object(), "Box", {0.5f, 0.5f}, {0.5f, 0.5f}, {-kDialogWidth / 2, -kDialogHeight / 2},
                {kDialogWidth / 2, kDialogHeight / 2});
    box.object().AddComponent<engine::Image>().color = ui::kRow;
    // The question takes the 80 units from 10 to 90 below the top of the box. The buttons reach up
    // to 60 from the bottom of the 170 high box, so 20 stay free between them.
    dialog.label = &Text(box.object(), "Question", {0, 1}, {1, 1}, {16, -90}, {-16, -10});
    dialog.label->style.horizontal = engine::HorizontalAlign::Center;
    // The buttons are 160 wide on either side of the middle, with a gap of 20: -170 to -10 and 10
    // to 170.
    engine::RectTransform& cancel = ui::Pin(box.object(), "CancelButton", {0.5f, 0}, {0.5f, 0}, {-170, 16}, {-10, 60});
    dialog.cancel_button = &ui::TextButton(cancel, "");
    dialog.cancel_label = cancel.object().GetComponentInChildren<engine::Text>(true);
    engine::RectTransform& confirm = ui::Pin(box.object(), "ConfirmButton", {0.5f, 0}, {0.5f, 0}, {10, 16}, {170, 60});
    dialog.confirm_button = &ui::TextButton(confirm, "", kSkipped);
    dialog.confirm_label = confirm.object().GetComponentInChildren<engine::Text>(true);
    return dialog;
}

engine::Object& MakeSnapshotRow(engine::Object& templates) {
    engine::RectTransform& row = ui::Line(templates, "SnapshotRow", 44);
    row.object().AddComponent<engine::Image>().color = ui::kRow;
    auto& entry = row.object().AddComponent<SavedDataSnapshotEntry>();
    // Measured from the right edge, the label stops at 220, the load button takes 212 to 112 and
    // the delete button 106 to 6. Changing the button width moves all three together.
    entry.label = &Text(row.object(), "Label", {0, 0}, {1, 1}, {8, 2}, {-2 * kButtonWidth - 20, -2});
    entry.load_button = &ui::TextButton(
        ui::Pin(row.object(), "LoadButton", {1, 0}, {1, 1}, {-2 * kButtonWidth - 12, 5}, {-kButtonWidth - 12, -5}),
        "Load");
    entry.delete_button = &ui::TextButton(
        ui::Pin(row.object(), "DeleteButton", {1, 0}, {1, 1}, {-kButtonWidth - 6, 5}, {-6, -5}), "Delete", kSkipped);
    return row.object();
}
}  // namespace

engine::Object& MakeIntegrationTestsPage(engine::Object& templates) {
    engine::RectTransform& page = ui::PageRoot(templates, "IntegrationTestsPage");
    auto& tests = page.object().AddComponent<ContentIntegrationTest>();
    tests.status = &ui::Label(ui::BarItem(page.object(), "TestStatus", 0, 8, 0), "Waiting for the first run");
    ui::ScrollList list = ui::PageList(page.object(), 1);
    tests.transform_content_list = list.content;
    tests.rt = list.content;
    tests.scrollRect = list.scroll;
    engine::RectTransform& row = ui::Line(ui::Templates(page.object()), "TestRow", kRowHeight);
    row.object().AddComponent<engine::Image>().color = ui::kRow;
    auto& entry = row.object().AddComponent<IntegrationTestEntry>();
    // The row itself is the button, and the scale of 1 keeps it from shrinking when pressed.
    entry.button = &row.object().AddComponent<engine::Button>();
    entry.button->pressedScale = 1.0f;
    entry.text = &Text(row.object(), "Text", {0, 0}, {1, 1}, {8, 4}, {-8, -4});
    // Top alignment keeps the first line where it is if the row is made higher for a longer text.
    entry.text->style.vertical = engine::VerticalAlign::Top;
    // The entry also gets its own rectangle, which gives it a handle on the row's size.
    entry.rt = &row;
    tests.log_entry_template = &row.object();
    return page.object();
}

engine::Object& MakeSavedDataPage(engine::Object& templates) {
    engine::RectTransform& page = ui::PageRoot(templates, "SavedDataPage");
    auto& saved = page.object().AddComponent<ContentSavedData>();
    // The name field, the create button and the reset button share the first bar row. Their ends
    // at -236, -228, -120 and -112 leave 8 between neighbours, so moving one end means moving the
    // next.
    saved.create_snapshot_input = &ui::Field(ui::BarItem(page.object(), "SnapshotName", 0, 8, -236), "Snapshot name");
    saved.create_snapshot_button =
        &ui::TextButton(ui::BarItem(page.object(), "CreateSnapshotButton", 0, -228, -120), "Create");
    // Takes the same red as deleting a snapshot and the dialog's confirm button, marking the
    // actions that discard something.
    saved.reset_button = &ui::TextButton(ui::BarItem(page.object(), "ResetDataButton", 0, -112, -8), "Reset", kSkipped);
    ui::Label(ui::BarItem(page.object(), "SortLabel", 1, 8, 78), "Sort by", ui::kSmallSize);
    // The two dropdowns are created without options here, unlike the frame-rate ones, which are
    // given their lists where they are made.
    saved.sort_parameter_dropdown = &ui::Choice(ui::BarItem(page.object(), "SortParameter", 1, 80, 190));
    saved.sort_order_dropdown = &ui::Choice(ui::BarItem(page.object(), "SortOrder", 1, 198, 290));
    saved.info_text = &ui::Label(ui::BarItem(page.object(), "SavedDataInfo", 1, 300, -8), "");
    // Starts below two bar rows: the one for making snapshots and the one for sorting.
    ui::ScrollList list = ui::PageList(page.object(), 2);
    saved.snapshots_group = &list.content->object();
    saved.snapshot_entry_template = &MakeSnapshotRow(ui::Templates(page.object()));
    // Made after the bars and the list, so that as a later sibling it lies over them when shown.
    saved.popup = &MakeDialog(page.object());
    return page.object();
}

engine::Object& MakeNorvaAdsPage(engine::Object& templates) {
    engine::RectTransform& page = ui::PageRoot(templates, "NorvaAdsPage");
    auto& norva = page.object().AddComponent<Norvale::Utils::Debug::ContentNorvaAds>();
    ui::ScrollList list = ui::PageList(page.object(), 0);
    engine::Object& column = list.content->object();
    // Adds a row to the list and returns its object, 40 high unless told otherwise. It holds the
    // column by reference, so it is usable only within this function.
    auto line = [&](const char* name, float height = 40) { return &ui::Line(column, name, height).object(); };
    norva.campaign_capping_toggle =
        &ui::Switch(*line("CampaignCapping")->GetComponent<engine::RectTransform>(), "Campaign capping");
    norva.creative_capping_toggle =
        &ui::Switch(*line("CreativeCapping")->GetComponent<engine::RectTransform>(), "Creative capping");
    norva.game_capping_toggle =
        &ui::Switch(*line("GameCapping")->GetComponent<engine::RectTransform>(), "Game capping");
    engine::Object& filter = *line("FilterRow");
    // The field stretches up to 216 from the right edge; the add button takes 208 to 108 and the
    // remove button the last 100. The target row below repeats these numbers, so the two rows line
    // up.
    norva.input_ad_filter =
        &ui::Field(ui::Pin(filter, "AdFilter", {0, 0}, {1, 1}, {0, 0}, {-2 * kButtonWidth - 16, 0}), "Ad filter");
    norva.add_filter_button = &ui::TextButton(
        ui::Pin(filter, "AddFilterButton", {1, 0}, {1, 1}, {-2 * kButtonWidth - 8, 0}, {-kButtonWidth - 8, 0}), "Add");
    norva.remove_filter_button =
        &ui::TextButton(ui::Pin(filter, "RemoveFilterButton", {1, 0}, {1, 1}, {-kButtonWidth, 0}, {0, 0}), "Remove");
    engine::Object& target = *line("TargetRow");
    norva.input_target_campaign = &ui::Field(
        ui::Pin(target, "TargetCampaign", {0, 0}, {1, 1}, {0, 0}, {-2 * kButtonWidth - 16, 0}), "Target campaign id");
    norva.set_target_button = &ui::TextButton(
        ui::Pin(target, "SetTargetButton", {1, 0}, {1, 1}, {-2 * kButtonWidth - 8, 0}, {-kButtonWidth - 8, 0}), "Set");
    norva.clear_target_button =
        &ui::TextButton(ui::Pin(target, "ClearTargetButton", {1, 0}, {1, 1}, {-kButtonWidth, 0}, {0, 0}), "Clear");
    norva.action_message = &ui::FillLabel(*line("ActionMessage", kRowHeight), "Text", "");
    // The headings are fixed text, so no reference to them is kept.
    ui::FillLabel(*line("FiltersHeading", kRowHeight), "Text", "Ad filters:").color = ui::kDim;
    // Three rows high, 90 in total, and aligned to the top so that a short list begins right under
    // its heading.
    norva.ad_filters_list_text = &ui::FillLabel(*line("AdFilters", 3 * kRowHeight), "Text", "");
    norva.ad_filters_list_text->style.vertical = engine::VerticalAlign::Top;
    ui::FillLabel(*line("TargetHeading", kRowHeight), "Text", "Target campaign:").color = ui::kDim;
    norva.target_campaign_text = &ui::FillLabel(*line("TargetCampaignText", kRowHeight), "Text", "");
    return page.object();
}

// Creates the test ad's canvas under the parent and leaves its screen as a template. Nothing is
// returned; the controller on the new object holds the reference to that screen.
void PlaceTestAds(engine::Object& parent) {
    engine::Object& root = parent.CreateChild("TestAds");
    root.AddComponent<engine::Canvas>().sortingOrder = kTestAdSortingOrder;
    root.AddComponent<engine::GraphicRaycaster>();
    root.AddComponent<engine::RectTransform>();
    // Made in the templates holder rather than on the canvas itself, so the screen does not show
    // until a copy of it is used.
    engine::RectTransform& screen = ui::Box(ui::Templates(root), "TestAdScreen", kTestAdBackdrop);
    auto& references = screen.object().AddComponent<TestAdsReferences>();
    engine::Text& title = Text(screen.object(), "Title", {0, 0.5f}, {1, 0.5f}, {40, 110}, {-40, 180}, "Test ad");
    title.style.fontSize = kTestAdTitleSize;
    title.style.horizontal = engine::HorizontalAlign::Center;
    references.textAdTypeName = &Text(screen.object(), "AdType", {0, 0.5f}, {1, 0.5f}, {40, 50}, {-40, 90});
    references.textAdLocationName = &Text(screen.object(), "AdLocation", {0, 0.5f}, {1, 0.5f}, {40, 0}, {-40, 40});
    // Both references were set just above, so the plain pointers taken from them here are not
    // null.
    for (engine::Text* line : {references.textAdTypeName.get(), references.textAdLocationName.get()})
        line->style.horizontal = engine::HorizontalAlign::Center;
    // Makes one closing button. The two buttons carry the same event component and differ in the
    // flag that says whether the ad counts as completed, besides their name, caption, colour and
    // place.
    auto button = [&](const char* name, const char* label, engine::Color color, float from, float to, bool completes) {
        engine::RectTransform& rect =
            ui::Pin(screen.object(), name, {0.5f, 0.5f}, {0.5f, 0.5f}, {from, -120}, {to, -60});
        ui::TextButton(rect, label, color);
        rect.object().AddComponent<Norvale::TestAdsEvents>().completes = completes;
    };
    // The buttons are 240 wide with 20 between them, and lie 60 to 120 below the middle, under the
    // ad's type and location.
    button("CloseWatchedButton", "Close as watched", kWatched, -250, -10, true);
    button("CloseSkippedButton", "Close as skipped", kSkipped, 10, 250, false);
    // Last, once the template under its inactive holder is made.
    root.AddComponent<Norvale::TestAdsController>().test_ad_template = &screen.object();
}

}  // namespace scenes::prefabs
