/*
 * Lays out a console page by anchoring everything to the page's edges, so it follows the page's
 * size. Control rows count down from the top through BarTop, and PageList starts where the next
 * row would, so both agree on the spacing.
 */
#include "scenes/prefabs/console_pages_parts.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"

namespace scenes::prefabs::console_ui {
namespace {
constexpr float kBarSpacing = 6.0f;

// Offsets run upward, so rows below the top edge are negative: row 0 starts at -8, row 1 at -54.
float BarTop(int bar) {
    return -kPageMargin - float(bar) * (kBarHeight + kBarSpacing);
}
}  // namespace

engine::RectTransform& PageRoot(engine::Object& templates, std::string name) {
    engine::RectTransform& page = Fill(templates, std::move(name));
    page.object().AddComponent<engine::Image>().color = kPage;
    return page;
}

engine::RectTransform& Pin(engine::Object& parent, std::string name, glm::vec2 anchor_min, glm::vec2 anchor_max,
                           glm::vec2 offset_min, glm::vec2 offset_max) {
    engine::RectTransform& rect =
        engine::CreateElement(*parent.GetComponent<engine::RectTransform>(), std::move(name), glm::vec2(0));
    return Anchor(rect, anchor_min, anchor_max, offset_min, offset_max);
}

engine::RectTransform& BarItem(engine::Object& page, std::string name, int bar, float from, float to) {
    float top = BarTop(bar);
    // A `to` of 0 means the right edge itself, so 100 and 0 stretch from 100 units in to the far
    // side.
    float left_anchor = from < 0 ? 1.0f : 0.0f;
    float right_anchor = to <= 0 ? 1.0f : 0.0f;
    return Pin(page, std::move(name), {left_anchor, 1}, {right_anchor, 1}, {from, top - kBarHeight}, {to, top});
}

ScrollList PageList(engine::Object& page, int bars) {
    engine::RectTransform& view =
        Pin(page, "List", {0, 0}, {1, 1}, {kPageMargin, kPageMargin}, {-kPageMargin, BarTop(bars)});
    return List(view);
}

}  // namespace scenes::prefabs::console_ui
