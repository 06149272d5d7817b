/*
 * Ties the bubble to one item and skeleton and places it by turning a bone's position within the
 * skeleton into a world position.
 */
#include "wardrobe/dress_up_pointer.hpp"

#include "economy/player_controller.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

namespace DressUp {

void DressUpPointer::Setup(engine::SkeletonAnimation& _skeleton, Purchases::ClothesPurchasable& _purchasable) {
    skeleton = engine::Ref<engine::SkeletonAnimation>(&_skeleton);
    purchasable = engine::Ref<Purchases::ClothesPurchasable>(&_purchasable);
    object().SetActive(true);
    UpdatePosition(_skeleton);
}

void DressUpPointer::UpdatePosition(engine::SkeletonAnimation& _skeleton) {
    // On this and the next early return the bubble stays where it was, though Setup has already
    // switched it on.
    if (!_skeleton.valid() || boneName.empty()) return;
    engine::Bone* bone = _skeleton.skeleton().FindBone(boneName);
    if (!bone) return;
    // Bone world positions are computed values, so they are refreshed before being read.
    _skeleton.skeleton().UpdateWorldTransform();
    const glm::vec3 at = _skeleton.transform().TransformPoint(glm::vec3(bone->worldPosition(), 0.0f));
    engine::Transform& place = transform();
    place.SetPosition({posX, at.y, place.position().z});
    // The local position is read back after the world move, so zeroing its z keeps the new x and
    // y.
    glm::vec3 local = place.localPosition();
    place.SetLocalPosition({local.x, local.y, 0.0f});
}

bool DressUpPointer::IsPurchased() const {
    if (!purchasable) return false;
    return purchasable->isFree || purchasable->unlocked || PlayerController::ItemPurchased(purchasable->GetName());
}

}  // namespace DressUp
