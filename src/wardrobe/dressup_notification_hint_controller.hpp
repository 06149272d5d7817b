// One clothes row's hints: arrows toward new items outside the row's visible area, which are marked seen as soon as
// they scroll fully into view.
#pragma once

#include "engine/core/component.hpp"

#include <vector>

namespace engine {
class RectTransform;
}
namespace Purchases {
class ClothesPurchasable;
}

namespace DressUp {

class DressupNotificationHintController : public engine::Component {
public:
    // The seen test probes the cell's position and a point half this width to its right.
    static constexpr float DEFAULT_ITEM_WIDTH = 20;

    int rowIndex = 0;
    engine::Ref<engine::Object> centerPoint;
    engine::Ref<engine::Object> leftHint;
    engine::Ref<engine::Object> rightHint;
    engine::Ref<engine::RectTransform> dressupMaskRect;
    std::vector<engine::Ref<engine::RectTransform>> clothesRectTransforms;
    std::vector<engine::Ref<Purchases::ClothesPurchasable>> clothesPurchasables;
    std::vector<engine::Ref<Purchases::ClothesPurchasable>> clothesPurchasablesToRemove;
    float dressupScrollAnimationDuration = 0;
    float delayTimer = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void AssignToHintController(Purchases::ClothesPurchasable& _item);
    void RemoveFromHintController(Purchases::ClothesPurchasable& _item);
    void HideHints();
    // The smallest slot index among the new items, 0 when there is none.
    int GetNearestClothesChildIndex() const;
    // Whether the screen point lies in the row's visible area.
    bool DressupContainsPoint(float _x, float _y) const;
};

}  // namespace DressUp
