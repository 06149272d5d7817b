/*
 * These components look after skeletons from outside: one picks an idle animation at the start and
 * then tints a slot every frame, the other hands its sorting values to the listed parts when
 * enabled.
 */
#include "shell/skins/skeleton_decorations.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"

#include <iterator>

void SkeletonColorSetter::OnEnable() {
    skeletonAnim = object().GetComponent<engine::SkeletonAnimation>();
}

void SkeletonColorSetter::Start() {
    if (!skeletonAnim || !skeletonAnim->Initialize(false)) return;
    int pick = engine::random::Range(0, int(std::size(IDLE_ANIMATIONS)));
    skeletonAnim->state().SetAnimation(0, IDLE_ANIMATIONS[pick], skeletonAnim->loop);
}

void SkeletonColorSetter::LateUpdate() {
    if (!skeletonAnim || !skeletonAnim->valid()) return;
    engine::Skeleton& skeleton = skeletonAnim->skeleton();
    // HasSlot comes first because the result of FindSlot is used without a null check.
    if (skeleton.HasSlot(slotName)) skeleton.FindSlot(slotName)->color = color;
}

void SkeletonPartsSortingLayerSetter::OnEnable() {
    for (const auto& part : skeletonParts) {
        if (!part) continue;
        part->sortingLayerName = sortingLayerName;
        part->sortingOrder = sortingOrder;
    }
}
