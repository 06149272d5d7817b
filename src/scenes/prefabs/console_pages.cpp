// The templates of the console's text pages, its two ad pages and its service switches.
#include "diagnostics/console/content_ads.hpp"
#include "diagnostics/console/content_sdk_debugging.hpp"
#include "diagnostics/console/content_text.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "scenes/prefabs/console_pages_parts.hpp"
#include "scenes/prefabs/debug_console.hpp"

namespace scenes::prefabs {
namespace {
namespace ui = console_ui;
using namespace Norvale::Utils::Debug::Console;

// Builds four kinds of console page as templates and returns the page object of each. A page
// starts from a shared root, gets its content component, then a bar of buttons where it needs one
// and a scrolling list below. Rows whose number is not known in advance are made once as templates
// in a holder on the page, while fixed lines go straight into the list. The content components
// receive references to these parts and fill in the text later.
constexpr float kCopyWidth = 74.0f;
constexpr float kRowButtonWidth = 120.0f;
constexpr float kRowHeight = 30.0f;
constexpr float kUnitRowHeight = 44.0f;
// The colours of the engine's log types, in their numbers' order: error, assert, warning, log, exception.
const std::vector<engine::Color> kLogColors{engine::Color::Hex(0xff7b7b), engine::Color::Hex(0xffa65c),
                                            engine::Color::Hex(0xffd866), engine::Color::Hex(0xefeaf8),
                                            engine::Color::Hex(0xff5c8a)};
// Versions and service lines use the first colour.
constexpr engine::Color kVersionColor = engine::Color::Hex(0x9fd8ff);
constexpr engine::Color kServiceColor = engine::Color::Hex(0x9ff0c4);

// Makes a row with an empty text filling it and returns the text, not the row. Callers that need
// the row itself have to reach it another way.
engine::Text& Line(engine::Object& list, std::string name, float height) {
    engine::RectTransform& line = ui::Line(list, std::move(name), height);
    return ui::FillLabel(line.object(), "Text", "");
}

engine::Object& MakeLogRow(engine::Object& templates) {
    engine::RectTransform& row = ui::Line(templates, "LogRow", kRowHeight);
    row.object().AddComponent<engine::Image>().color = ui::kRow;
    auto& press = row.object().AddComponent<engine::Button>();
    // A scale of 1 keeps the row at its full size while pressed, although the whole row is a
    // button.
    press.pressedScale = 1.0f;
    auto& entry = row.object().AddComponent<LogEntry>();
    // The label stretches with the row and stops 86 from the right edge, 6 short of the copy
    // button. Top alignment keeps the first line in place if the row grows taller.
    engine::RectTransform& label = ui::Pin(row.object(), "Text", {0, 0}, {1, 1}, {8, 4}, {-kCopyWidth - 12, -4});
    entry.text = &ui::Label(label, "", ui::kSmallSize);
    entry.text->style.vertical = engine::VerticalAlign::Top;
    // Pinned to the top right corner with a fixed height of 24, so it stays beside the first line
    // when the row becomes higher.
    engine::RectTransform& copy =
        ui::Pin(row.object(), "CopyButton", {1, 1}, {1, 1}, {-kCopyWidth - 6, -kRowHeight + 3}, {-6, -3});
    entry.copy_button = &ui::TextButton(copy, "Copy");
    entry.copy_button_text = copy.object().GetComponentInChildren<engine::Text>(true);
    entry.button = &press;
    entry.rt = &row;
    return row.object();
}
}  // namespace

// Serves several pages that differ in name, first log colour and the service flag.
engine::Object& MakeTextPage(engine::Object& templates, const char* name, bool service_logs) {
    engine::RectTransform& page = ui::PageRoot(templates, name);
    auto& content = page.object().AddComponent<ContentText>();
    content.isSDKLogs = service_logs;
    // The page gets its own copy of the colours, as the first entry is replaced next and the
    // shared list must keep its red for errors.
    content.log_colors = kLogColors;
    // The service flag is tested before the name. VersionsPage without the flag gets the version
    // colour, and another page without it keeps the error colour. The name is compared as text
    // through string_view, since comparing the two pointers would not compare the letters.
    content.log_colors[0] = service_logs                               ? kServiceColor
                            : std::string_view(name) == "VersionsPage" ? kVersionColor
                                                                       : kLogColors[0];
    content.pause_button = &ui::TextButton(ui::BarItem(page.object(), "PauseButton", 0, 8, 148), "Pause Logs");
    // Reads the button stored on the line before, so the two cannot be swapped.
    content.stop_button_text = content.pause_button->object().GetComponentInChildren<engine::Text>(true);
    content.copy_button = &ui::TextButton(ui::BarItem(page.object(), "CopyButton", 0, 156, 256), "Copy all");
    content.save_button = &ui::TextButton(ui::BarItem(page.object(), "SaveButton", 0, 264, 364), "Save");
    // The list starts below one bar row, the one holding the three buttons; pages without a bar
    // pass 0.
    ui::ScrollList list = ui::PageList(page.object(), 1);
    content.transform_content_list = list.content;
    content.rt = list.content;
    content.scrollRect = list.scroll;
    content.log_entry_template = &MakeLogRow(ui::Templates(page.object()));
    return page.object();
}

engine::Object& MakeAdsPage(engine::Object& templates) {
    engine::RectTransform& page = ui::PageRoot(templates, "AdsPage");
    auto& ads = page.object().AddComponent<ContentAds>();
    ads.enable_ads_button =
        &ui::TextButton(ui::BarItem(page.object(), "EnableAdsButton", 0, 8, 208), "Restart ad services");
    ui::ScrollList list = ui::PageList(page.object(), 1);
    ads.scroll_panel = &list.content->object();
    ads.scroll_rect = list.scroll;
    // Both info lines stand in the list itself, ahead of rows added later, and are two and four
    // text rows high to hold several lines.
    ads.consent_age_info = &Line(list.content->object(), "PrivacyInfo", 2 * kRowHeight);
    ads.last_ad_info = &Line(list.content->object(), "LastAdInfo", 4 * kRowHeight);
    ads.last_ad_info->text = "No ad completed yet.";
    engine::Object& rows = ui::Templates(page.object());
    // The returned text is dropped because the template is the whole row.
    Line(rows, "StatusLine", kRowHeight);
    // Takes the last child of the holder, which is the status line just made. This has to come
    // before the unit row is added, or the last child would be that row instead.
    ads.loading_app_config_template = &rows.transform().children().back()->object();
    engine::RectTransform& unit = ui::Line(rows, "UnitRow", kUnitRowHeight);
    unit.object().AddComponent<engine::Image>().color = ui::kRow;
    unit.object().AddComponent<AdServiceData>();
    // The row's component is given no references here, so the title and the button can be told
    // apart by their object names. Keep these names when changing the layout.
    engine::RectTransform& title =
        ui::Pin(unit.object(), "title_obj", {0, 0}, {1, 1}, {8, 2}, {-kRowButtonWidth - 16, -2});
    ui::Label(title, "", ui::kSmallSize);
    engine::RectTransform& button =
        ui::Pin(unit.object(), "button_obj", {1, 0}, {1, 1}, {-kRowButtonWidth - 6, 5}, {-6, -5});
    ui::TextButton(button, "Empty", engine::Color::White());
    // The button is white, so its caption is changed to a dark colour to stay readable.
    button.object().GetComponentInChildren<engine::Text>(true)->color = engine::Color::Hex(0x1c1928);
    ads.ad_service_data_template = &unit.object();
    return page.object();
}

// A page of six fixed lines, with no bar and no row template. The lines start empty and are added
// in the order of the calls.
engine::Object& MakeStatsPage(engine::Object& templates) {
    engine::RectTransform& page = ui::PageRoot(templates, "StatsPage");
    auto& stats = page.object().AddComponent<ContentStats>();
    ui::ScrollList list = ui::PageList(page.object(), 0);
    stats.scroll_rect = list.scroll;
    engine::Object& column = list.content->object();
    stats.text_forced_ads_timeout = &Line(column, "ForcedAdsTimeout", kRowHeight);
    stats.text_forced_ads_branch_end_timeout = &Line(column, "BranchEndTimeout", kRowHeight);
    stats.text_interstitial_show_counter = &Line(column, "InterstitialsShown", kRowHeight);
    stats.text_interstitial_video_show_counter = &Line(column, "InterstitialVideosShown", kRowHeight);
    stats.text_rewarded_show_counter = &Line(column, "RewardedShown", kRowHeight);
    stats.text_total_ads_shown_counter = &Line(column, "TotalShown", kRowHeight);
    return page.object();
}

engine::Object& MakeServicesPage(engine::Object& templates) {
    engine::RectTransform& page = ui::PageRoot(templates, "ServicesPage");
    auto& services = page.object().AddComponent<ContentSDKDebugging>();
    ui::ScrollList list = ui::PageList(page.object(), 0);
    services.tList = &list.content->object();
    services.scroll_rect = list.scroll;
    engine::RectTransform& row = ui::Line(ui::Templates(page.object()), "ServiceRow", kUnitRowHeight);
    row.object().AddComponent<engine::Image>().color = ui::kRow;
    auto& entry = row.object().AddComponent<SDKDebuggingEntry>();
    // The title ends 136 from the right edge and the button starts at 126, which leaves 10 between
    // them.
    engine::RectTransform& title = ui::Pin(row.object(), "Title", {0, 0}, {1, 1}, {8, 2}, {-kRowButtonWidth - 16, -2});
    entry.textTitle = &ui::Label(title, "");
    engine::RectTransform& button =
        ui::Pin(row.object(), "SwitchButton", {1, 0}, {1, 1}, {-kRowButtonWidth - 6, 5}, {-6, -5});
    entry.btn = &ui::TextButton(button, "Disabled");
    // The entry gets the button, its background image and its caption separately, so that state,
    // colour and wording can be changed one by one.
    entry.img = button.object().GetComponent<engine::Image>();
    entry.textButton = button.object().GetComponentInChildren<engine::Text>(true);
    services.entryTemplate = &row.object();
    return page.object();
}

}  // namespace scenes::prefabs
