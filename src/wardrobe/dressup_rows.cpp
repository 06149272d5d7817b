// The clothes rows: each is a sideways scroll view of equal slots that rolls in when the wardrobe opens, snaps to a
// whole slot after a drag, steps with its arrows, and jumps on to its first new item.
#include "wardrobe/dressup_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/input_helpers.hpp"
#include "wardrobe/dressup_notification_hint_controller.hpp"

#include <algorithm>
#include <cmath>

namespace DressUp {
namespace {
// The slots a row shows at once; a row of n slots scrolls over n - 3 equal steps.
constexpr int kShownSlots = 3;

void Click() {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce("Click");
}
}  // namespace

void DressupController::Start() {
    if (!scrollRects.empty() && SlotCount(0) > kShownSlots) scrollRectStep = 1.0f / float(SlotCount(0) - kShownSlots);
    engine::Ref<DressupController> self(this);
    for (int row = 0; row < int(scrollRects.size()) && row < MAX_ROWS; ++row) {
        if (!scrollRects[row]) continue;
        scrollRects[row]->SubscribeToOnEndDrag([self, row] {
            if (self) self->UpdateScrollRectPosition(row);
        });
        scrollRects[row]->SubscribeToOnBeginDrag([self, row] {
            if (self) engine::tween::Cancel(self->tweenIds[row]);
        });
    }
    ResetRows();
}

int DressupController::SlotCount(int _row) const {
    if (_row >= int(scrollRects.size()) || !scrollRects[_row] || !scrollRects[_row]->content) return 0;
    return int(scrollRects[_row]->content->transform().childCount());
}

float DressupController::GetScrollAnimationDuration(int _row) const {
    return SCROLL_ANIMATION_DURATION + SCROLL_ANIMATION_ROW_DELAY * float(_row);
}

void DressupController::RollInRows() {
    for (int row = 0; row < int(scrollRects.size()); ++row) {
        engine::Ref<ScrollRectExtended> rect = scrollRects[row];
        if (!rect) continue;
        rect->StopMovement();
        rect->SetHorizontalNormalizedPosition(1);
        engine::tween::Value(*rect, 1.0f, 0.0f, SCROLL_ANIMATION_DURATION,
                             [rect](float x) {
                                 if (rect) rect->SetHorizontalNormalizedPosition(x);
                             })
            .Ease(engine::Ease::InOutQuad)
            .Delay(SCROLL_ANIMATION_ROW_DELAY * float(row));
    }
}

void DressupController::ResetRows() {
    for (const engine::Ref<ScrollRectExtended>& rect : scrollRects) {
        if (!rect) continue;
        engine::tween::Cancel(*rect);
        rect->StopMovement();
        rect->SetHorizontalNormalizedPosition(1);
    }
}

void DressupController::ScrollLeft(int _row) {
    Click();
    if (_row >= MAX_ROWS) return;
    if (currentScrollRectIndices[_row] > 0) Scroll(currentScrollRectIndices[_row] - 1, _row);
}

void DressupController::ScrollRight(int _row) {
    Click();
    if (_row >= MAX_ROWS) return;
    const int slots = SlotCount(_row);
    int newItem = 0;
    if (_row < int(hintControllers.size()) && hintControllers[_row])
        newItem = hintControllers[_row]->GetNearestClothesChildIndex();
    int target = 0;
    if (newItem != 0) {
        target = std::min(newItem, slots - 2) - 1;
    } else {
        if (currentScrollRectIndices[_row] > slots - 4) return;
        target = currentScrollRectIndices[_row] + 1;
    }
    Scroll(target, _row);
}

void DressupController::Scroll(int _spot, int _row) {
    if (_row >= MAX_ROWS) return;
    engine::tween::Cancel(tweenIds[_row]);
    currentScrollRectIndices[_row] = _spot;
    ScrollToSpecificSpot(_row, float(_spot) * scrollRectStep);
}

void DressupController::ScrollToSpecificSpot(int _row, float _target) {
    if (_row >= int(scrollRects.size()) || !scrollRects[_row]) return;
    engine::Ref<ScrollRectExtended> rect = scrollRects[_row];
    rect->StopMovement();
    const float from = rect->normalizedPosition().x;
    const int slots = std::max(1, SlotCount(_row));
    const float steps = scrollRectStep > 0 ? std::abs(_target - from) / scrollRectStep : 0.0f;
    const float duration = time.x + steps / float(slots) * (time.y - time.x);
    tweenIds[_row] = engine::tween::Value(*rect, from, _target, duration, [rect](float x) {
                         if (rect) rect->SetHorizontalNormalizedPosition(x);
                     }).Ease(easeType);
}

void DressupController::UpdateScrollRectPosition(int _row) {
    if (_row >= int(scrollRects.size()) || !scrollRects[_row]) return;
    if (scrollRects[_row]->normalizedPosition().x < 0) return;
    ScrollToSpecificSpot(_row, FindClosestNormalizedSnapPosition(_row));
}

float DressupController::FindClosestNormalizedSnapPosition(int _row) {
    const ScrollRectExtended& rect = *scrollRects[_row];
    const float p = rect.normalizedPosition().x;
    const float v = rect.velocity.x;
    const int slots = SlotCount(_row);
    // The content moves against the position: a finger flicking left (negative velocity) runs on towards the end.
    for (int i = 0; i < slots; ++i) {
        const float s = float(i) * scrollRectStep;
        if (v > 0 && s < p && p < s + scrollRectStep) {
            currentScrollRectIndices[_row] = i;
            return s;
        }
        if (v < 0) {
            if (p >= 1 - scrollRectStep) {
                currentScrollRectIndices[_row] = slots - kShownSlots;
                return 1;
            }
            if (s > p && s - 2 * scrollRectStep < p) {
                currentScrollRectIndices[_row] = i;
                return s;
            }
        }
    }
    // No snap answered (no velocity, or exactly on a spot): the row stays where it is, and its spot is the nearest
    // one, so that the arrows step on from where the row stands.
    const int lastSpot = std::max(0, slots - kShownSlots);
    const int nearest = scrollRectStep > 0 ? int(std::lround(p / scrollRectStep)) : 0;
    currentScrollRectIndices[_row] = std::clamp(nearest, 0, lastSpot);
    return p;
}

}  // namespace DressUp
