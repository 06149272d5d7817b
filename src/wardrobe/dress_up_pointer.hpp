// The price bubble of one clothes item: it stands beside the pet on the podium at a fixed x, at the height of the bone
// that wears the item, and shows how the item is bought (or that it is the pet's own).
#pragma once

#include "engine/core/component.hpp"

#include <string>

namespace engine {
class SkeletonAnimation;
}
namespace Purchases {
class ClothesPurchasable;
}

namespace DressUp {

class DressUpPointer : public engine::Component {
public:
    // The bubble's world x.
    float posX = 0;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string boneName;
    engine::Ref<Purchases::ClothesPurchasable> purchasable;

    // Shows the bubble for that item on that skeleton.
    void Setup(engine::SkeletonAnimation& _skeleton, Purchases::ClothesPurchasable& _purchasable);
    // Moves the bubble to the bone of that skeleton: world x `posX`, the bone's world y, its own depth.
    void UpdatePosition(engine::SkeletonAnimation& _skeleton);
    Purchases::ClothesPurchasable* GetCurrentPurchasable() const { return purchasable.get(); }
    // Free, unlocked or owned.
    bool IsPurchased() const;
};

}  // namespace DressUp
