/*
 * Plays a source's clip and its one-shots as voices that keep their own time and borrow an output
 * source from the audio service when one is free. `Begin` starts a voice and `Halt` ends it,
 * giving the output back. `Sync` then moves each playing voice on, drops finished one-shots and
 * brings the outputs in line with the voices' state. Since time is counted here and not read from
 * the device, a voice without an output still runs and ends on schedule.
 */
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_stream.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {
namespace {
// The lower limit keeps pitch above zero, so a playing voice's time moves forward and a clip that
// does not loop comes to its end.
constexpr float kMinPitch = 0.01f;
constexpr float kMaxPitch = 3.0f;
// Smallest length that is divided by, in the roll-off and in the direction to a source.
constexpr float kNearest = 1e-4f;
const glm::vec3 kFront(0, 0, 1);
// The library plays stereo through two speakers this far to either side: a flat source panned all the way to one
// side stands at its speaker.
const float kSpeakerAngle = glm::radians(30.0f);

// Keyed points joined by straight lines; flat beyond the first and last.
float Interpolate(const std::vector<std::pair<float, float>>& keys, float x) {
    // Without keys the gain is 1, so a custom roll-off with neither keys nor function does not
    // fade.
    if (keys.empty()) return 1;
    if (x <= keys.front().first) return keys.front().second;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        auto [x1, y1] = keys[i];
        auto [x0, y0] = keys[i - 1];
        // Takes the first key at or past x, so keys must be in ascending order. Keys (0, 1) and
        // (0.5, 0.4) give 0.7 at 0.25.
        if (x <= x1) return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
    }
    return keys.back().second;
}
}  // namespace

// Defined here, where `AudioStream` is a complete type, because the header only declares it and
// the voice's `unique_ptr` must be able to delete it.
Voice::Voice() = default;
Voice::~Voice() = default;

// Voices, the pending start time and `tracked_` are left at their defaults: outputs belong to the
// original, and the copy registers itself with the service at its first `Begin`.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      spatialBlend(other.spatialBlend),
      pan(other.pan),
      minDistance(other.minDistance),
      maxDistance(other.maxDistance),
      rolloffMode(other.rolloffMode),
      rolloffFunction(other.rolloffFunction),
      rolloffKeys(other.rolloffKeys),
      bus(other.bus),
      priority(other.priority),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_) {}

// The service's slots point at voices, so each voice gives up its slot before its memory goes.
AudioSource::~AudioSource() {
    if (!Engine::Exists()) return;
    if (Audio* audio = Engine::Current().Find<Audio>()) {
        audio->Release(main_);
        for (auto& shot : shots_)
            audio->Release(*shot);
    }
}

void AudioSource::SetClip(Clip clip) {
    Halt(main_);
    clip_ = std::move(clip);
    pending_time_ = 0;
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        log::Warning("{}: a disabled audio source cannot play", object().path());
        return;
    }
    if (!clip_) return;
    // A refused start changes nothing: the current sound plays on and the pending time is kept for
    // the next try.
    if (!loop && !Audio::Current().MayStart(*clip_)) return;
    Begin(main_, clip_, pending_time_);
    pending_time_ = 0;
}

void AudioSource::PlayOneShot(const Clip& clip, float volume_scale) {
    if (!clip || !isActiveAndEnabled() || !Audio::Current().MayStart(*clip)) return;
    // Each one-shot has its own allocation, so its address holds when the vector grows while a
    // slot points at it.
    auto& shot = *shots_.emplace_back(std::make_unique<Voice>());
    shot.one_shot = true;
    shot.scale = std::max(volume_scale, 0.0f);
    Begin(shot, clip, 0);
}

void AudioSource::Stop() {
    Halt(main_);
    for (auto& shot : shots_)
        Halt(*shot);
    shots_.clear();
    pending_time_ = 0;
}

void AudioSource::Pause() {
    // A stopped clip is not marked as paused; only one that is playing can be.
    main_.paused = main_.playing;
    for (auto& shot : shots_)
        shot->paused = true;
}

void AudioSource::UnPause() {
    main_.paused = false;
    for (auto& shot : shots_)
        shot->paused = false;
}

bool AudioSource::isPlaying() const {
    return main_.playing && !main_.paused;
}

float AudioSource::time() const {
    return main_.playing ? float(main_.time) : pending_time_;
}

void AudioSource::SetTime(float seconds) {
    // Without a clip the length is 0, so the position becomes 0 whatever was asked.
    float length = clip_ ? clip_->length() : 0.0f;
    seconds = std::clamp(seconds, 0.0f, length);
    if (!main_.playing) {
        pending_time_ = seconds;
        return;
    }
    main_.time = seconds;
    if (!main_.source) return;
    // A stream has to be filled anew from the new position and started again, while a whole buffer
    // just moves its offset.
    if (main_.stream) {
        main_.stream->Begin(main_.source, seconds, loop);
        if (!main_.paused && Audio::Current().running()) alSourcePlay(main_.source);
    } else {
        alSourcef(main_.source, AL_SEC_OFFSET, seconds);
    }
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = std::clamp(pitch, kMinPitch, kMaxPitch);
}

float AudioSource::Attenuation(float distance) const {
    // Forces 0 < nearest <= farthest, so swapped or zero distances cannot divide by zero.
    float nearest = std::max(minDistance, kNearest);
    float farthest = std::max(maxDistance, nearest);
    distance = std::max(distance, 0.0f);
    switch (rolloffMode) {
        case AudioRolloff::Logarithmic:
            // With distances 1 and 500, a listener at 4 gets 1/4. Past 500 the gain stays at 1/500
            // and does not fall to silence.
            return distance <= nearest ? 1.0f : nearest / std::min(distance, farthest);
        case AudioRolloff::Linear:
            if (distance <= nearest) return 1.0f;
            if (distance >= farthest) return 0.0f;
            return 1.0f - (distance - nearest) / (farthest - nearest);
        case AudioRolloff::Custom:
            break;
    }
    float x = std::clamp(distance / farthest, 0.0f, 1.0f);
    float gain = rolloffFunction ? rolloffFunction(x) : Interpolate(rolloffKeys, x);
    return std::clamp(gain, 0.0f, 1.0f);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Begin(Voice& voice, const Clip& clip, double at) {
    Audio& audio = Audio::Current();
    // Gives back the output of whatever the voice played before its fields are overwritten.
    audio.Release(voice);
    voice.clip = clip;
    voice.time = std::clamp(at, 0.0, double(clip->length()));
    voice.playing = true;
    voice.paused = false;
    // Recorded and counted before an output is sought, so the start counts as heard even when none
    // is free.
    audio.Record(clip->name());
    audio.NoteStart(*clip);
    if (!tracked_) {
        audio.Track(*this);
        tracked_ = true;
    }
    voice.source = audio.Acquire(voice, priority);
    if (!voice.source) return;
    bool loops = loop && !voice.one_shot;
    if (clip->streamed()) {
        voice.stream = std::make_unique<AudioStream>(*clip);
        voice.stream->Begin(voice.source, voice.time, loops);
        // The stream loops by itself through the flag it is given; looping in the library would
        // repeat its queued pieces.
        alSourcei(voice.source, AL_LOOPING, AL_FALSE);
    } else {
        alSourcei(voice.source, AL_BUFFER, ALint(clip->buffer_));
        alSourcei(voice.source, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
        alSourcef(voice.source, AL_SEC_OFFSET, float(voice.time));
    }
    // Set before playing, so the first samples already have the right gain and direction.
    Apply(audio, voice);
    if (audio.running()) alSourcePlay(voice.source);
}

void AudioSource::Halt(Voice& voice) {
    if (Engine::Exists())
        if (Audio* audio = Engine::Current().Find<Audio>()) audio->Release(voice);
    voice.playing = false;
    voice.paused = false;
    voice.time = 0;
}

// Gain, pitch and direction of a voice as the listener hears it now.
void AudioSource::Apply(Audio& audio, Voice& voice) {
    glm::vec3 relative = glm::vec3(audio.listener() * glm::vec4(transform().position(), 1.0f));
    float distance = glm::length(relative);
    float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    // The roll-off counts only as far as the source is in 3D: an attenuation of 0.25 at blend 0.5
    // gives a factor of 1 - 0.75 * 0.5 = 0.625.
    float gain =
        mute ? 0.0f : volume_ * voice.scale * audio.busGain(bus) * (1.0f + (Attenuation(distance) - 1.0f) * blend);
    const float side = std::clamp(pan, -1.0f, 1.0f) * kSpeakerAngle;
    glm::vec3 direction = blend > 0 ? kFront : glm::vec3(std::sin(side), 0.0f, std::cos(side));
    if (blend > 0 && distance > kNearest) {
        glm::vec3 mixed = kFront + (relative / distance - kFront) * blend;
        // A source straight behind at blend 0.5 cancels out to a zero vector, which cannot be
        // normalized; it then stays in front.
        if (glm::length(mixed) > kNearest) direction = glm::normalize(mixed);
    }
    alSourcef(voice.source, AL_GAIN, gain);
    alSourcef(voice.source, AL_PITCH, pitch_);
    // The library looks down -z where this engine looks down +z.
    alSource3f(voice.source, AL_POSITION, direction.x, direction.y, -direction.z);
    // Repeated on each call, so a change of `loop` takes effect while the clip plays.
    if (!voice.stream) alSourcei(voice.source, AL_LOOPING, loop && !voice.one_shot ? AL_TRUE : AL_FALSE);
}

void AudioSource::Sync(Audio& audio, float seconds) {
    auto advance = [&](Voice& voice) {
        if (!voice.playing || voice.paused) return;
        voice.time += double(seconds) * pitch_;
        double length = voice.clip->length();
        if (voice.time < length) return;
        // Keeps the overshoot when looping: 2.05 in a clip of 2 seconds goes on at 0.05. A clip of
        // zero length is halted, as `fmod` needs a nonzero divisor.
        if (loop && !voice.one_shot && length > 0)
            voice.time = std::fmod(voice.time, length);
        else
            Halt(voice);
    };
    advance(main_);
    for (auto& shot : shots_)
        advance(*shot);
    // Removed only after the loop above, which must not lose elements while it runs.
    std::erase_if(shots_, [](const std::unique_ptr<Voice>& shot) { return !shot->playing; });

    auto output = [&](Voice& voice) {
        if (!voice.source) return;
        Apply(audio, voice);
        bool should_play = voice.playing && !voice.paused && audio.running();
        if (voice.stream) voice.stream->Pump(voice.source, loop && !voice.one_shot, should_play);
        ALint state = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // Resumes only a paused output. One that has stopped at the end of its buffer is not
        // started again here.
        if (should_play && state == AL_PAUSED) alSourcePlay(voice.source);
        if (!should_play && state == AL_PLAYING) alSourcePause(voice.source);
    };
    output(main_);
    for (auto& shot : shots_)
        output(*shot);
}

}  // namespace engine
