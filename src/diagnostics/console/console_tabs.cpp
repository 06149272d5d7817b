/*
 * Keeps pages and their buttons in two lists that are tied together only by name: AddTab puts a
 * different prefix before the same tab name, and RemoveTab finds both again by it. Waking, adding
 * a tab, removing a button and a change of window shape all lead to UpdateSizes, which counts the
 * bar's children, picks a grid and moves the top edge of the pages to fit. Log and version lines
 * take a separate path, straight to their text pages.
 */
#include "diagnostics/console/console_tabs.hpp"

#include "diagnostics/console/content_text.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/io/format.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

#include <cmath>

namespace Norvale::Utils::Debug::Console {
namespace {
constexpr const char* TAB_PREFIX = "Tab-";
constexpr const char* BUTTON_PREFIX = "Button-";
constexpr int LOG_COLOR_VERSION = 0;

glm::vec2 OffsetMin(const engine::RectTransform& _rect) {
    return _rect.anchoredPosition - _rect.sizeDelta * _rect.pivot;
}

glm::vec2 OffsetMax(const engine::RectTransform& _rect) {
    return _rect.anchoredPosition + _rect.sizeDelta * (glm::vec2(1.0f) - _rect.pivot);
}

// The inverse of OffsetMin and OffsetMax. The size has to be set first because the position is
// derived from it: from y 50 to y -96 with a pivot of 0.5, sizeDelta.y becomes -146 and
// anchoredPosition.y becomes 50 - 73 = -23.
void SetOffsets(engine::RectTransform& _rect, glm::vec2 _min, glm::vec2 _max) {
    _rect.sizeDelta = _max - _min;
    _rect.anchoredPosition = _min + _rect.sizeDelta * _rect.pivot;
}

bool Portrait() {
    return engine::Screen::height() > engine::Screen::width();
}

int ChildCount(const engine::RectTransform* _rect) {
    return _rect ? int(_rect->object().transform().children().size()) : 0;
}
}  // namespace

// The portrait division rounds up so that a part-filled row still counts: 9 buttons give (9 + 3) /
// 4 = 3 rows. Columns stay at 4 even for fewer buttons, so a lone button does not stretch across
// the bar.
Console::Grid Console::GridFor(int _buttons, bool _portrait) {
    if (_portrait) return {(_buttons + PORTRAIT_COLUMNS - 1) / PORTRAIT_COLUMNS, PORTRAIT_COLUMNS, true};
    return {1, _buttons, false};
}

// Shares out the width left after the margins and one spacing per button in a row. With width 800,
// margins 20 and 8 buttons in 2 rows of 4, a cell is (780 - 34.4) / 4 = 186.4 wide. Rows and
// columns must not be zero.
float Console::CellWidth(float _width, float _margins, int _buttons, const Grid& _grid) {
    return (_width - _margins - TAB_SPACING * float(_buttons) / float(_grid.rows)) / float(_grid.columns);
}

void Console::Awake() {
    UpdateSizes(false);
    HideAllTabs();
}

engine::Object& Console::AddTab(const std::string& _name, const engine::Object& _tab) {
    engine::Engine& engine = engine::Engine::Current();
    // Pages go beside the bar, not into it, since UpdateSizes takes every child of the bar for a
    // button.
    engine::Transform* pages = navigation_menu ? navigation_menu->object().transform().parent() : &transform();
    engine::Object& page = engine.Instantiate(_tab, pages);
    page.SetName(TAB_PREFIX + _name);
    custom_tabs.emplace_back(page);
    page.SetActive(false);
    if (button_template && navigation_menu) {
        engine::Object& button = engine.Instantiate(*button_template, &navigation_menu->object().transform());
        button.SetName(BUTTON_PREFIX + _name);
        if (auto* label = button.GetComponentInChildren<engine::Text>(true)) label->text = _name;
        if (auto* press = button.GetComponent<engine::Button>()) {
            // The handler keeps Refs and tests both on each press, because RemoveTab may have
            // destroyed the page by then.
            engine::Ref<engine::Object> shown(page);
            engine::Ref<Console> self(this);
            press->onClick.Connect(self, [self, shown] {
                if (self && shown) self->ShowCustomTab(*shown);
            });
        }
        custom_tabs_buttons.emplace_back(button);
        button.SetActive(buttons_enabled);
    }
    UpdateSizes(false);
    return page;
}

void Console::RemoveTab(const std::string& _name) {
    engine::Engine& engine = engine::Engine::Current();
    for (auto page = custom_tabs.begin(); page != custom_tabs.end(); ++page)
        if (*page && (*page)->name() == TAB_PREFIX + _name) {
            // The object is fetched before the erase, which invalidates the iterator; the loop
            // must also end here for that reason.
            engine::Object& removed = **page;
            custom_tabs.erase(page);
            engine.Destroy(removed);
            break;
        }
    for (auto button = custom_tabs_buttons.begin(); button != custom_tabs_buttons.end(); ++button)
        if (*button && (*button)->name() == BUTTON_PREFIX + _name) {
            engine::Object& removed = **button;
            custom_tabs_buttons.erase(button);
            engine.Destroy(removed);
            // The button just destroyed is still counted among the bar's children here, so the
            // layout is told to leave one out.
            UpdateSizes(true);
            return;
        }
}

void Console::UpdateSizes(bool _after_destroying) {
    if (!parent_canvas || !navigation_menu || !navigation_menu_layout) return;
    int buttons = ChildCount(navigation_menu.get()) - (_after_destroying ? 1 : 0);
    // Without a button there is nothing to lay out, and the cell sizes would divide by zero.
    if (buttons <= 0) return;
    Grid grid = GridFor(buttons, Portrait());
    float margins = std::abs(OffsetMin(*navigation_menu).x) + std::abs(OffsetMax(*navigation_menu).x);
    navigation_menu_layout->constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    navigation_menu_layout->constraintCount = grid.rows;
    navigation_menu_layout->cellSize = {CellWidth(parent_canvas->rect().width, margins, buttons, grid), TAB_HEIGHT};
    for (auto& page : custom_tabs) {
        if (!page) continue;
        auto* rect = page->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        // ROW_OFFSET equals one tab height plus one spacing, so each row past the first lowers the
        // pages by that much: 3 rows give -96 - 97.2 = -193.2.
        float top = PAGES_TOP - ROW_OFFSET * float(grid.rows - 1);
        SetOffsets(*rect, {0.0f, PAGES_BOTTOM}, {OffsetMax(*rect).x, top});
        if (auto* scroll = page->GetComponentInChildren<engine::ScrollRect>(true)) scroll->horizontal = grid.portrait;
    }
}

void Console::HandleLog(const std::string& _log_string, const std::string& _stack_trace, engine::LogType _type) {
    if (!logsActive || !content_logs) return;
    auto now = engine::io::ToDateTime(engine::WallClock::Now(), engine::io::Zone::Local);
    std::string text = _log_string + "\n" + _stack_trace + engine::Engine::Current().activeScene().name() + "\n" +
                       engine::io::FormatDate(now, "yyyy-MM-dd HH:mm:ss.fff") + "\n";
    content_logs->AddLog(text, int(_type));
}

void Console::LogVersion(const std::string& _text) {
    if (content_versions) content_versions->AddLog(_text, LOG_COLOR_VERSION);
}

// Only pages in custom_tabs are hidden again later, so an object from elsewhere would stay on
// screen.
void Console::ShowCustomTab(engine::Object& _custom_tab) {
    HideAllTabs();
    _custom_tab.SetActive(true);
}

void Console::HideAllTabs() {
    for (auto& page : custom_tabs)
        if (page) page->SetActive(false);
}

void Console::ShowHideButtons() {
    buttons_enabled = !buttons_enabled;
    for (auto& button : custom_tabs_buttons)
        if (button) button->SetActive(buttons_enabled);
    if (!buttons_enabled) HideAllTabs();
}

void Console::LateUpdate() {
    // The bar follows the window: a resize, or the first layout after the console was made.
    float width = parent_canvas ? parent_canvas->rect().width : 0;
    bool portrait = Portrait();
    // The shape is compared as well as the width, because a change of height alone can turn
    // landscape into portrait. The stored width starts at -1, which makes the first pass lay out.
    if (width == laid_out_width_ && portrait == laid_out_portrait_) return;
    laid_out_width_ = width;
    laid_out_portrait_ = portrait;
    UpdateSizes(false);
}

}  // namespace Norvale::Utils::Debug::Console
