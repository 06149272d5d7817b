// A sound emitter on an object: one clip played (looping or not) with any number of overlapping one-shots, volume,
// pitch and mute, and a position in 3D heard through the listener with a roll-off over distance.
#pragma once

#include "engine/audio/audio.hpp"
#include "engine/core/component.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

enum class AudioRolloff { Logarithmic, Linear, Custom };

// One sound being played: the source's clip, or a one-shot.
struct Voice {
    Clip clip;
    double time = 0;
    bool playing = false;
    bool paused = false;
    bool one_shot = false;
    float scale = 1;
    unsigned source = 0;
    std::unique_ptr<struct AudioStream> stream;
    Voice();
    ~Voice();
};

class AudioSource : public Component {
public:
    AudioSource() = default;
    // A copy takes the settings, not what is playing.
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const Clip& clip() const { return clip_; }
    // A new clip stops the one playing.
    void SetClip(Clip clip);

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays the clip over whatever else plays here, at `volume_scale` times the source's volume.
    void PlayOneShot(const Clip& clip, float volume_scale = 1.0f);
    // The source's own clip is playing (not paused, not stopped); one-shots do not count.
    bool isPlaying() const;
    // The play position of the source's clip in seconds; set before Play to start there.
    float time() const;
    void SetTime(float seconds);

    float volume() const { return volume_; }
    void SetVolume(float volume);
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool loop = false;
    bool mute = false;
    // Starts the clip whenever the source is enabled.
    bool playOnAwake = false;
    // 0 plays flat, unaffected by position; 1 fully in 3D.
    float spatialBlend = 0;
    // Where a flat source is heard, from -1 (all left) through 0 (centred) to 1 (all right).
    float pan = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloff rolloffMode = AudioRolloff::Logarithmic;
    // For the custom roll-off: gain by distance over maxDistance (0..1), as a function or as keyed points that are
    // joined by straight lines. The function wins when both are set.
    std::function<float(float)> rolloffFunction;
    std::vector<std::pair<float, float>> rolloffKeys;
    // The bus whose gain this source's sounds take, 0..Audio::kBuses - 1.
    int bus = 0;
    // 0 is the most important, 256 the least; decides who keeps an output voice when all are busy.
    int priority = 128;

    // The gain the roll-off gives at this distance, 0..1.
    float Attenuation(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;
    void Begin(Voice& voice, const Clip& clip, double at);
    void Halt(Voice& voice);
    void Sync(Audio& audio, float seconds);
    void Apply(Audio& audio, Voice& voice);

    Clip clip_;
    float volume_ = 1;
    float pitch_ = 1;
    float pending_time_ = 0;
    Voice main_;
    std::vector<std::unique_ptr<Voice>> shots_;
    bool tracked_ = false;
};

// The ears of the scene, usually on the camera. Master volume and pause act on every source.
class AudioListener : public Component {
public:
    static float volume() { return Audio::Current().volume(); }
    static void SetVolume(float volume) { Audio::Current().SetVolume(volume); }
    static bool pause() { return Audio::Current().paused(); }
    static void SetPause(bool paused) { Audio::Current().SetPaused(paused); }
};

}  // namespace engine
