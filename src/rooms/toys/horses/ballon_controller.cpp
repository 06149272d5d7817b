/*
 * Gives the pop an audio source on a separate object, made at the start and registered with the
 * sounds controller until this component is destroyed. The sound is played either by a skeleton
 * event whose name equals popEvent or by a direct call to PlayBallonExplosionSound.
 */
#include "rooms/toys/horses/ballon_controller.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

void BallonController::Start() {
    engine::Object& holder = object().scene().Create("Ballon Audio Source");
    // The position is copied once, so the source does not follow this object if it moves later.
    holder.transform().SetPosition(transform().position());
    auto& source = holder.AddComponent<engine::AudioSource>();
    source.spatialBlend = 1;
    source.rolloffMode = engine::AudioRolloff::Custom;
    source.rolloffKeys = distanceCurve;
    // maxDistance counts only with overrideMaxDistance set. At the default 27.64 the curve's
    // second key, at about 0.5 of the range, falls some 13.8 units away.
    source.maxDistance = overrideMaxDistance ? maxDistance : AUDIO_SOURCE_MAX_DISTANCE;
    audioSourceGO = holder;
    audioSource = engine::Ref<engine::AudioSource>(&source);
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->AddEffectAudioSource(source);
    auto* skeleton = object().GetComponent<engine::SkeletonAnimation>();
    if (popEvent.empty() || !skeleton) return;
    engine::Ref<BallonController> self(this);
    skeleton->state().event.Connect(id(), [self](engine::TrackEntry&, const engine::Event& event) {
        if (self && event.name == self->popEvent) self->PlayBallonExplosionSound();
    });
}

void BallonController::OnDestroy() {
    // There is nothing to undo if Start never made the source. The holder is a separate scene
    // object, so it has to be destroyed explicitly.
    if (!audioSource) return;
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->RemoveEffectAudioSource(*audioSource);
    if (audioSourceGO) engine::Destroy(*audioSourceGO);
}

void BallonController::PlayBallonExplosionSound() {
    Sounds::SoundsController* sounds = Sounds::SoundsController::instance();
    if (!sounds || sounds->GetSoundsMuted() || !audioSource) return;
    // The upper bound is excluded, hence the + 1: the draw is 1, 2 or 3, giving
    // "QV-balloon-pop-01" to "QV-balloon-pop-03". The fixed zero in the name suits single-digit
    // variants only.
    int variant = engine::random::Range(1, POP_VARIANTS + 1);
    float volume = engine::random::Range(volumeRange.x, volumeRange.y);
    float pitch = engine::random::Range(pitchRanges.x, pitchRanges.y);
    sounds->PlayOneShot(fmt::format("QV-balloon-pop-0{}", variant), audioSource.get(), volume, pitch);
}
