/*
 * Watches one row's new items every frame and turns its two arrows on or off. Items are registered
 * and removed from outside; once the row's roll-in time has passed, Update tests each against the
 * visible area. An item in view is closed and unregistered, and any other lights the arrow on its
 * side of the centre. The cells and the items are kept in two lists that are filled and emptied
 * together.
 */
#include "wardrobe/dressup_notification_hint_controller.hpp"

#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/rect_transform.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <algorithm>

namespace DressUp {
namespace {
// Stands for "nothing found" in the minimum search, so slot indices have to stay below it: a lone
// item in slot 120 would give min(100, 120) = 100 and be answered as 0.
constexpr int kNoSlot = 100;

void Show(const engine::Ref<engine::Object>& object, bool shown) {
    // Update asks for the same state frame after frame, so SetActive is called only on a change.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

engine::RectTransform* CellOf(Purchases::ClothesPurchasable& _item) {
    return _item.object().GetComponent<engine::RectTransform>();
}
}  // namespace

void DressupNotificationHintController::Awake() {
    // The same sum as the wardrobe's GetScrollAnimationDuration: each further row starts rolling
    // one delay later, so its hints wait that much longer.
    dressupScrollAnimationDuration =
        DressupController::SCROLL_ANIMATION_DURATION + DressupController::SCROLL_ANIMATION_ROW_DELAY * float(rowIndex);
}

void DressupNotificationHintController::OnEnable() {
    HideHints();
    // Until this moment Update does nothing, or items merely passing by during the roll-in would
    // be marked as seen.
    delayTimer = float(engine::Time::time()) + dressupScrollAnimationDuration;
}

void DressupNotificationHintController::HideHints() {
    Show(leftHint, false);
    Show(rightHint, false);
}

void DressupNotificationHintController::AssignToHintController(Purchases::ClothesPurchasable& _item) {
    engine::RectTransform* cell = CellOf(_item);
    if (cell &&
        std::find(clothesRectTransforms.begin(), clothesRectTransforms.end(), cell) == clothesRectTransforms.end())
        clothesRectTransforms.emplace_back(cell);
    engine::Ref<Purchases::ClothesPurchasable> item(&_item);
    if (std::find(clothesPurchasables.begin(), clothesPurchasables.end(), item) == clothesPurchasables.end())
        clothesPurchasables.push_back(item);
}

void DressupNotificationHintController::RemoveFromHintController(Purchases::ClothesPurchasable& _item) {
    engine::RectTransform* cell = CellOf(_item);
    // Dead references are swept out along with the given cell.
    std::erase_if(clothesRectTransforms, [cell](const auto& rect) { return !rect || rect.get() == cell; });
    std::erase_if(clothesPurchasables, [&](const auto& item) { return !item || item.get() == &_item; });
    // Update returns early once no item is left, so it would not put out an arrow that is still
    // lit; that has to happen here.
    if (clothesRectTransforms.empty()) HideHints();
}

int DressupNotificationHintController::GetNearestClothesChildIndex() const {
    if (clothesPurchasables.empty()) return 0;
    int nearest = kNoSlot;
    for (const engine::Ref<Purchases::ClothesPurchasable>& item : clothesPurchasables) {
        if (!item) continue;
        // The slot is the item's parent, and its place among its siblings is the index: items in
        // slots 7 and 4 give 4. ScrollRight reads 0 as no new item, so slot 0 gives the same
        // answer as an empty list.
        const engine::Transform* slot = item->transform().parent();
        if (slot) nearest = std::min(nearest, int(slot->siblingIndex()));
    }
    return nearest == kNoSlot ? 0 : nearest;
}

bool DressupNotificationHintController::DressupContainsPoint(float _x, float _y) const {
    if (!dressupMaskRect) return false;
    return dressupMaskRect->screenRect().Contains({_x, _y});
}

void DressupNotificationHintController::Update() {
    if (clothesPurchasables.empty() || float(engine::Time::time()) < delayTimer) return;
    int left = 0;
    int right = 0;
    const float middle = centerPoint ? centerPoint->transform().position().x : 0.0f;
    for (const engine::Ref<Purchases::ClothesPurchasable>& item : clothesPurchasables) {
        if (!item) continue;
        engine::RectTransform* cell = CellOf(*item);
        if (!cell) continue;
        const engine::Rect shown = cell->screenRect();
        const glm::vec2 p{shown.x + shown.width * 0.5f, shown.y + shown.height * 0.5f};
        // Both the cell's centre and the point 10 units to its right must be visible: with an area
        // ending at x = 300, a centre at 295 fails because 305 lies outside.
        if (DressupContainsPoint(p.x, p.y) && DressupContainsPoint(p.x + DEFAULT_ITEM_WIDTH / 2, p.y)) {
            item->CloseNotification();
            // Removal waits until the loop is over, since it erases from the very vector being
            // walked.
            clothesPurchasablesToRemove.push_back(item);
        } else if (cell->transform().position().x >= middle) {
            Show(rightHint, true);
            ++right;
        } else {
            Show(leftHint, true);
            ++left;
        }
    }
    for (const engine::Ref<Purchases::ClothesPurchasable>& seen : clothesPurchasablesToRemove)
        if (seen) RemoveFromHintController(*seen);
    clothesPurchasablesToRemove.clear();
    // An arrow goes out only when this pass found no item on its side.
    if (left == 0) Show(leftHint, false);
    if (right == 0) Show(rightHint, false);
}

}  // namespace DressUp
