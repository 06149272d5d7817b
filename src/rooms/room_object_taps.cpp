/*
 * Taps pass through guards before they have an effect: blocked input and, for decorations, a pet
 * occupying that kind of object. Need objects then hand over to ActionObject, while decorations
 * layer a tap animation on clickTrack over the idle on idleTrack and return to an idle from its
 * completion callback. The occasional idles share one timer with the taps, which reset it.
 */
#include "rooms/room_object_taps.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics3d/collider.hpp"
#include "pets/pet_drag_controller.hpp"
#include "rooms/room_geometry.hpp"
#include "rooms/room_object.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

namespace {
bool TapsIgnored() {
    return CameraMovementController::cameraListening || GameManager::InputShouldBeBlocked();
}

bool Occupied(Pet::PetBehaviour::State state) {
    const auto& occupied = Pet::PetBehaviour::occupiedStates;
    return std::find(occupied.begin(), occupied.end(), state) != occupied.end();
}
}  // namespace

void NeedObjectOnClick::LateUpdate() {
    auto* area = object().GetComponent<engine::BoxCollider>();
    if (!area) return;
    // Set anew each frame, so the priority falls back to 0 as soon as no need touch area is shown.
    area->pickPriority = PetDragController::AnyNeedTouchAreaShown() ? room_geometry::NEED_FURNITURE_PICK_PRIORITY : 0;
}

void NeedObjectOnClick::OnPointerClick(engine::PointerEventData&) {
    if (TapsIgnored()) return;
    if (clickSound.empty()) clickSound = DEFAULT_CLICK_SOUND;
    // The sound answers the tap even when no pet ends up going to the object.
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(clickSound);
    if (needActionObject) needActionObject->OnNeedObjectClicked();
}

std::string RoomObjectClickHandler::DrawIndex(glm::vec2 range, bool bare) {
    int low = int(range.x);
    int high = int(range.y);
    // With x 0 the bare name wins whatever y is: (0, 3) gives "" here, but 0, 1 or 2 when bare is
    // false.
    if (bare && low == 0) return "";
    // An empty or reversed range yields its lower end, so (2, 2) gives "2" and the random draw
    // always gets a valid range.
    if (low >= high) return std::to_string(low);
    return std::to_string(engine::random::Range(low, high));
}

void RoomObjectClickHandler::Start() {
    if (idleAnimationName.empty()) return;
    PlayIdleAnimation(DrawIndex(idleAnimationsIndices));
}

void RoomObjectClickHandler::PlayIdleAnimation(const std::string& index) {
    if (!playIdleAnimation || !animationsController) return;
    animationsController->SetAnimation(idleAnimationName + index, idleTrack).SetLoop(true);
    if (playIdleSound) animationsController->PlaySound(true, audioSource.get(), "");
}

void RoomObjectClickHandler::Update() {
    // Returning before the time is added makes the wait stand still during a pause.
    if (!useUpdateToChangeIdles || GameManager::IsGamePaused() || interIdleFrequency <= 0.0f) return;
    if (timeSinceLastInterIdle >= interIdleFrequency && animationsController) {
        // The number is kept even for 0, so a range of (0, 0) asks for the base name followed by
        // "0".
        std::string name = interIdleAnimationName + DrawIndex(interIdleAnimationsIndices, false);
        // The callback can run after this component is gone, so it holds a Ref and tests it first.
        engine::Ref<RoomObjectClickHandler> self(this);
        animationsController->SetAnimation(name, idleTrack).SetOnComplete([self](engine::TrackEntry&) {
            if (self) self->PlayIdleAnimation(DrawIndex(self->idleAnimationsIndices));
        });
        if (playIdleSound) animationsController->PlaySound(false, audioSource.get(), "");
        timeSinceLastInterIdle = 0;
    }
    timeSinceLastInterIdle += engine::Time::delta();
}

void RoomObjectClickHandler::OnPointerClick(engine::PointerEventData&) {
    if (Occupied(actionObjectType) || !animationsController) return;
    if (restartSameAnimOnClick) animationsController->SetEmptyAnimation(clickTrack, CLICK_MIX_DURATION);
    if (waitForAnimationToFinish && isPlayingAnim) return;
    std::string tapNumber = DrawIndex(clickAnimationsIndices);
    // Drawn at the time of the tap and captured, so the idle that follows the tap animation is
    // already settled here.
    std::string idleNumber = DrawIndex(idleAnimationsIndices);
    if (TapsIgnored()) return;
    std::string tap = clickAnimationName + tapNumber;
    // A tap that draws the animation already playing on the click track is dropped, without a
    // sound or a timer reset.
    if (animationsController->IsAnimationPlaying(clickTrack, tap)) return;
    // Starts the wait afresh, so that an occasional idle does not follow close upon the tap.
    timeSinceLastInterIdle = 0;
    // Only a named sound carries the number: with tap number 2, "boing" becomes "boing2", while
    // the default is the prefix and the unnumbered animation name.
    std::string sound =
        clickAnimationSound.empty() ? DEFAULT_CLICK_SOUND_PREFIX + clickAnimationName : clickAnimationSound + tapNumber;
    isPlayingAnim = true;
    engine::Ref<RoomObjectClickHandler> self(this);
    animationsController->SetAnimationWithPlaceholder(tap, clickTrack)
        .SetOnComplete([self, idleNumber](engine::TrackEntry&) {
            if (!self) return;
            if (self->clearClickTrackAfterAnimation && self->animationsController)
                self->animationsController->SetEmptyAnimation(self->clickTrack, CLICK_MIX_DURATION);
            self->isPlayingAnim = false;
            self->PlayIdleAnimation(idleNumber);
        })
        .SetOnInterrupt([self](engine::TrackEntry&) {
            if (self) self->isPlayingAnim = false;
        });
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(sound, false, audioSource ? audioSource.get() : sounds->GetMainSource(), 0.0f);
}

void ActionOnClick::OnPointerClick(engine::PointerEventData&) {
    if (TapsIgnored() || actions.empty()) return;
    // Wraps on the next tap rather than after the last action, so an action added in between still
    // gets its turn: after both of two have run, a third runs next.
    if (currentAction >= int(actions.size())) currentAction = 0;
    // A copy, because a listener may call AddAction or ClearActions and change the list while it
    // is being walked.
    auto listeners = actions[std::size_t(currentAction)];
    // Advanced before the listeners run, so that a ClearActions among them leaves the index at 0.
    ++currentAction;
    for (auto& listener : listeners)
        if (listener) listener();
}

void ActionOnClick::AddAction(std::function<void()> action) {
    actions.push_back({std::move(action)});
}

void ActionOnClick::ClearActions() {
    actions.clear();
    currentAction = 0;
}
