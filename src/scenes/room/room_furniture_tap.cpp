/*
 * Plays a piece's tap animation over its idle and sounds the events its skeleton raises. A click
 * passes the checks and reaches Play, which sets isPlaying; the complete listener connected in
 * Start clears it and opens the piece to taps again. Events from the idle are heard too, as that
 * listener doesn't look at the track.
 */
#include "scenes/room/room_furniture_tap.hpp"

#include "engine/core/log.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::room {
namespace {
// An event's name is a clip of the room, or the base name of numbered variants.
void PlayEventSound(std::string_view name) {
    auto* sounds = Sounds::SoundsController::instance();
    if (!sounds) return;
    if (sounds->allSounds.count(std::string(name)))
        sounds->PlayOneShot(name, sounds->GetMainSource(), 1.0f);
    else
        sounds->PlayRandomOneShot(name);
}
}  // namespace

void FurnitureTap::Start() {
    if (!skeleton) return;
    // The listeners hold a Ref and test it, because the skeleton may outlive this component.
    engine::Ref<FurnitureTap> self(this);
    skeleton->state().event.Connect([self](engine::TrackEntry&, const engine::Event& event) {
        if (self) PlayEventSound(event.name);
    });
    skeleton->state().complete.Connect([self](engine::TrackEntry& entry) {
        // A looping idle also completes, once each loop, and must not cut the tap short.
        if (!self || !self->skeleton || entry.trackIndex() != TAP_TRACK) return;
        self->skeleton->state().ClearTrack(TAP_TRACK);
        self->isPlaying = false;
    });
}

void FurnitureTap::OnPointerClick(engine::PointerEventData&) {
    if (isPlaying || CameraMovementController::cameraListening || GameManager::InputShouldBeBlocked()) return;
    Play();
}

void FurnitureTap::Play() {
    if (!skeleton || tapAnimation.empty()) return;
    // Returns before isPlaying is set: with no animation started, no completion would come to
    // clear it.
    if (!skeleton->state().SetAnimation(TAP_TRACK, tapAnimation, false)) return;
    isPlaying = true;
    if (!tapSound.empty())
        if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(tapSound);
}

}  // namespace scenes::room
