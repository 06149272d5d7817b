/*
 * Opens and closes the bag on a tap and keeps its state in `isClosed` and in the saved stat, which
 * `Open` and `Close` change together. Each of them plays a sound and a one-off animation, then
 * loops the matching still pose. A pet's play goes through `OpenForSequence` instead, which
 * touches neither state, so `FinishSequence` can still tell how the player left the bag.
 */
#include "rooms/toys/bears/grass_bag_controller.hpp"

#include "engine/physics3d/collider.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "rooms/object_drag_controller.hpp"
#include "rooms/toys/toy_tap.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace {
constexpr int kBodyTrack = 0;
constexpr const char* kOpen = "open";
constexpr const char* kOpened = "opened";
constexpr const char* kClose = "close";
constexpr const char* kClosed = "closed";
}  // namespace

void GrassBagController::Start() {
    // With nothing saved the default 0 means closed. Either branch plays its sound and animation
    // at start too.
    bool open = SavedStats::GetStat(OPEN_STAT, 0) != 0;
    isClosed = !open;
    if (open)
        Open();
    else
        Close();
}

void GrassBagController::OnPointerDown(engine::PointerEventData&) {
    if (!IsInShelf()) clickTime = toys::Now();
}

void GrassBagController::OnPointerUp(engine::PointerEventData&) {
    // A bag on the shelf ignores taps, and a release that does not count as a tap leaves it as it
    // was.
    if (IsInShelf() || !toys::IsTapRelease(clickTime)) return;
    if (isClosed)
        Open();
    else
        Close();
}

void GrassBagController::PlayThenHold(const char* _animation, const char* _held) {
    if (!animControl) return;
    engine::Ref<GrassBagController> self(this);
    // The reference is checked again on completion because the bag may be gone by then.
    animControl->SetAnimation(_animation, kBodyTrack).SetOnComplete([self, _held](engine::TrackEntry&) {
        if (self && self->animControl) self->animControl->SetAnimation(_held, kBodyTrack).SetLoop(true);
    });
}

void GrassBagController::PlaySound(const char* _clip) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(_clip, false, audioSource ? audioSource.get() : sounds->GetMainSource(), 0.0f);
}

void GrassBagController::Open() {
    isClosed = false;
    SavedStats::SetStat(OPEN_STAT, 1);
    PlaySound(OPEN_SOUND);
    PlayThenHold(kOpen, kOpened);
}

void GrassBagController::Close() {
    isClosed = true;
    SavedStats::SetStat(OPEN_STAT, 0);
    PlaySound(CLOSE_SOUND);
    PlayThenHold(kClose, kClosed);
}

void GrassBagController::EnsureClosedState() {
    if (!isClosed) Close();
}

bool GrassBagController::IsInShelf() const {
    return dragController && dragController->inShelf;
}

void GrassBagController::StartSequence() {
    if (isClosed) OpenForSequence(SEQUENCE_OPEN_DURATION);
    if (clickCollider) clickCollider->SetEnabled(false);
    if (dragController) dragController->DisableDrag();
}

void GrassBagController::OpenForSequence(float _openDuration) {
    if (animControl) animControl->SetAnimation(kOpen, kBodyTrack).SetDuration(_openDuration);
}

void GrassBagController::FinishSequence() {
    if (clickCollider) clickCollider->SetEnabled(true);
    if (dragController) dragController->EnableDrag();
    // `isClosed` still holds the state from before the play, so a bag the player left open stays
    // open.
    if (isClosed) Close();
}
