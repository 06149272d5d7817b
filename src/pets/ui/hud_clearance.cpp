#include "pets/ui/hud_clearance.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Pet {
namespace {

bool Overlap(float a0, float a1, float b0, float b1) {
    return a0 < b1 && b0 < a1;
}

// The screen rectangles of the buttons and other tagged pieces on screen canvases, gathered once a frame for every
// element that asks.
const std::vector<engine::Rect>& HudButtons() {
    static std::vector<engine::Rect> rects;
    static std::uint64_t frame = ~std::uint64_t(0);
    if (frame == engine::Time::frameCount()) return rects;
    frame = engine::Time::frameCount();
    rects.clear();
    auto add = [](engine::Object& object) {
        auto* rect = object.GetComponent<engine::RectTransform>();
        engine::Canvas* canvas = rect ? rect->canvas() : nullptr;
        if (!canvas || canvas->renderMode != engine::CanvasMode::ScreenSpaceOverlay) return;
        engine::Rect shown = rect->screenRect();
        if (shown.width > 0 && shown.height > 0) rects.push_back(shown);
    };
    engine::Engine& engine = engine::Engine::Current();
    for (engine::Button* button : engine.FindAll<engine::Button>())
        add(button->object());
    for (engine::Object* piece : engine.FindAllWithTag(HudClearance::OBSTACLE_TAG))
        add(*piece);
    return rects;
}

}  // namespace

float HudClearanceShift(const engine::Rect& element, const std::vector<engine::Rect>& obstacles, float screenWidth,
                        float margin) {
    // First into the screen, then out from under the buttons, towards the middle.
    float shift = 0.0f;
    if (element.x + element.width > screenWidth - margin) shift = screenWidth - margin - element.width - element.x;
    if (element.x + shift < margin) shift = margin - element.x;
    const float towards = element.center().x + shift > screenWidth * 0.5f ? -1.0f : 1.0f;
    // Two rounds: stepping past one button may lead under its neighbour.
    for (int round = 0; round < 2; ++round)
        for (const engine::Rect& button : obstacles) {
            const float left = element.x + shift;
            const float right = left + element.width;
            if (!Overlap(element.y, element.y + element.height, button.y - margin, button.y + button.height + margin))
                continue;
            if (!Overlap(left, right, button.x - margin, button.x + button.width + margin)) continue;
            shift = towards < 0 ? button.x - margin - element.width - element.x
                                : button.x + button.width + margin - element.x;
        }
    return shift;
}

std::vector<float> KeepApartShifts(const std::vector<RowElement>& row, float screenWidth, float gap) {
    const std::size_t count = row.size();
    std::vector<engine::Rect> elements;
    for (const RowElement& element : row)
        elements.push_back(element.shown);
    std::vector<float> shifts(count, 0.0f);
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return row[a].home < row[b].home; });
    const float middle = screenWidth * 0.5f;
    auto left = [&](std::size_t i) { return elements[i].x + shifts[i]; };
    auto right = [&](std::size_t i) { return elements[i].x + elements[i].width + shifts[i]; };
    auto sameRow = [&](std::size_t a, std::size_t b) {
        return Overlap(elements[a].y, elements[a].y + elements[a].height, elements[b].y,
                       elements[b].y + elements[b].height);
    };
    // Left of the middle, each makes room for those before it, going right.
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = order[k];
        if (row[i].home >= middle) continue;
        for (std::size_t j = 0; j < k; ++j)
            if (sameRow(order[j], i) && right(order[j]) + gap > left(i) && left(order[j]) < right(i))
                shifts[i] += right(order[j]) + gap - left(i);
    }
    // Right of it, going left.
    for (std::size_t k = count; k-- > 0;) {
        std::size_t i = order[k];
        if (row[i].home < middle) continue;
        for (std::size_t j = count; --j > k;)
            if (sameRow(order[j], i) && left(order[j]) - gap < right(i) && right(order[j]) > left(i))
                shifts[i] -= right(i) - (left(order[j]) - gap);
    }
    // Where the two sides meet, the two nearest the middle share what is still wanting.
    for (std::size_t k = 0; k + 1 < count; ++k) {
        std::size_t a = order[k];
        std::size_t b = order[k + 1];
        if (row[a].home >= middle || row[b].home < middle || !sameRow(a, b)) continue;
        float wanting = right(a) + gap - left(b);
        if (wanting <= 0.0f) continue;
        shifts[a] -= wanting * 0.5f;
        shifts[b] += wanting * 0.5f;
    }
    return shifts;
}

float HudClearance::KeepApartShift() const {
    std::vector<RowElement> rects;
    std::size_t self = 0;
    for (HudClearance* other : engine::Engine::Current().FindAll<HudClearance>()) {
        if (!other->keepApart || !other->hasCleared_) continue;
        if (other == this) self = rects.size();
        rects.push_back(other->cleared_);
    }
    if (rects.size() < 2) return 0.0f;
    return KeepApartShifts(rects, float(engine::Screen::width()), MARGIN)[self];
}

void HudClearance::LateUpdate() {
    auto* rect = object().GetComponent<engine::RectTransform>();
    if (!rect) return;
    // Whoever places the element may have moved it since: that is its place now.
    if (!placed_ || rect->anchoredPosition != written_) base_ = rect->anchoredPosition;
    if (!placed_) written_ = base_;
    placed_ = true;
    engine::Rect shown = rect->screenRect();
    // Its width in its parent's units, in which it is placed.
    const float units = rect->rect().width * std::abs(rect->transform().localScale().x);
    hasCleared_ = false;
    if (shown.width < 1.0f || units <= 0.0f) {
        rect->anchoredPosition = written_ = base_;
        return;
    }
    // Only for a pet in view: the bubble of one beyond the edge stays with it.
    const engine::Transform* parent = rect->transform().parent();
    const auto* around = parent ? parent->object().GetComponent<engine::RectTransform>() : nullptr;
    const engine::Rect pet = around ? around->screenRect() : shown;
    if (pet.x + pet.width < 0.0f || pet.x > float(engine::Screen::width())) {
        rect->anchoredPosition = written_ = base_;
        return;
    }
    // The rectangle as it would show at its own place, then the way out from under the buttons. The screen shows
    // the element where this last put it, even when its placer has put it back at its own place since.
    const float pixelsPerUnit = shown.width / units;
    const float applied = written_.x - base_.x;
    shown.x -= applied * pixelsPerUnit;
    float shift = HudClearanceShift(shown, HudButtons(), float(engine::Screen::width()), MARGIN);
    if (keepApart) {
        // The others' places of this frame or the last: a row settles within a frame or two.
        cleared_.home = shown.center().x;
        cleared_.shown = shown;
        cleared_.shown.x += shift;
        hasCleared_ = true;
        shift += KeepApartShift();
    }
    rect->anchoredPosition = written_ = base_ + glm::vec2(shift / pixelsPerUnit, 0.0f);
}

}  // namespace Pet
