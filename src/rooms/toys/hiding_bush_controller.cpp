/*
 * Plays the bush's animations on two tracks, the jumps in and out on track 1 and everything else
 * on track 0, and hands out the positions a cat's play needs. StartSequence blocks taps and
 * dragging until FinishSequence, which also clears the jump track and restores the idle. The
 * drawing order of the middle layer is not reset at the finish, so a play has to choose its own
 * through one of the two prepare methods.
 */
#include "rooms/toys/hiding_bush_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/drawing.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kIdle = "idle";
constexpr const char* kClick = "click";
constexpr int kBodyTrack = 0;
constexpr int kJumpTrack = 1;

// A marker that is not set yields the world origin rather than an error.
glm::vec3 PositionOf(const engine::Ref<engine::Object>& marker) {
    return marker ? marker->transform().position() : glm::vec3(0.0f);
}
}  // namespace

void HidingBushController::OnPointerDown(engine::PointerEventData&) {
    if (!IsInShelf()) clickTime = toys::Now();
}

void HidingBushController::OnPointerUp(engine::PointerEventData&) {
    if (IsInShelf()) return;
    if (toys::IsTapRelease(clickTime)) OnClick();
}

void HidingBushController::PlayIdle() {
    animControl->SetAnimation(kIdle, kBodyTrack).SetLoop(true);
}

// The rustle takes the idle's own track, so the idle is gone until the completion handler sets it
// again.
void HidingBushController::OnClick() {
    engine::Ref<HidingBushController> self(this);
    animControl->SetEmptyAnimation(kBodyTrack, MIX_DURATION);
    animControl->SetAnimation(kClick, kBodyTrack).SetOnComplete([self](engine::TrackEntry&) {
        if (self) self->PlayIdle();
    });
}

void HidingBushController::StartSequence() {
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

void HidingBushController::FinishSequence() {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
    // The jump animations have no completion handler, so a jump still on its track is faded out
    // here.
    animControl->SetEmptyAnimation(kJumpTrack, MIX_DURATION);
    PlayIdle();
}

bool HidingBushController::IsInShelf() const {
    return dragController && dragController->inShelf;
}

void HidingBushController::PrepareForJumpSequence() {
    if (middleBushRenderer) middleBushRenderer->sortingOrder = MIDDLE_IN_FRONT_ORDER;
}

void HidingBushController::PrepareForScratchingSequence() {
    if (middleBushRenderer) middleBushRenderer->sortingOrder = MIDDLE_BEHIND_ORDER;
}

void HidingBushController::PlayJumpIn() {
    animControl->SetAnimation("jumpIn", kJumpTrack, true);
}

void HidingBushController::PlayJumpOut() {
    animControl->SetAnimation("jumpOut", kJumpTrack, true);
}

// Sequence number 3 plays "hidingBush3" on the body track. The jump track is emptied first so that
// the jump in no longer lies over it.
void HidingBushController::PlayBushSequence(int index) {
    animControl->SetEmptyAnimation(kJumpTrack, MIX_DURATION);
    animControl->SetAnimation(fmt::format("hidingBush{}", index), kBodyTrack);
}

void HidingBushController::PlayScratchSequence() {
    animControl->SetAnimation("scratch", kBodyTrack);
}

glm::vec3 HidingBushController::GetJumpTargetPosition() const {
    return PositionOf(jumpTargetPos);
}

// Without a navigation mesh controller, or with no floor found within 5 units, the marker itself
// is the landing. The height is dropped in either case: a marker at (2, 1.5, 3) with nothing found
// gives (2, 0, 3).
glm::vec3 HidingBushController::GetJumpOutPosition() const {
    glm::vec3 marker = PositionOf(jumpOutPos);
    glm::vec3 landing = marker;
    if (auto* navigation = NavMeshController::instance())
        if (auto found = navigation->FindPositionWithinNavmesh(marker, JUMP_OUT_SEARCH_RADIUS)) landing = *found;
    return {landing.x, 0.0f, landing.z};
}

glm::vec3 HidingBushController::GetScratchPosition() const {
    return PositionOf(scratchPos);
}

glm::vec3 HidingBushController::GetScratchFinishPosition() const {
    return PositionOf(scratchFinishPos);
}

// Null when no bone is set, so the caller has to check; the sorting group's transform below
// instead requires animControl to be set.
engine::Transform* HidingBushController::GetPlaceholderBone() const {
    return placeholderBone ? &placeholderBone->transform() : nullptr;
}

engine::Transform& HidingBushController::GetSortingGroupTransform() const {
    return animControl->transform();
}
