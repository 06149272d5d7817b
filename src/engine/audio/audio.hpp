// Sound playback: clips loaded by name from the baked sounds, the output device, and what was heard. Without a sound
// card the same service plays silently and keeps time, so game logic and tests behave alike with or without one.
#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/signal.hpp"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioReverbZone;
class AudioSource;
struct Voice;

// A sound by name. Short clips are decoded once and kept; long ones (music) are decoded in pieces while they play.
class AudioClip {
public:
    const std::string& name() const { return name_; }
    // Seconds.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Sample frames (one sample per channel each).
    std::int64_t samples() const { return samples_; }
    bool streamed() const { return streamed_; }

private:
    friend class Audio;
    friend struct AudioStream;
    friend class AudioSource;
    std::string name_;
    std::string path_;
    float length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    std::int64_t samples_ = 0;
    bool streamed_ = false;
    unsigned buffer_ = 0;
};

using Clip = std::shared_ptr<const AudioClip>;

enum class AudioBackend {
    // The system's default output; silent when there is none.
    Device,
    // Rendered on request into memory (tests); silent when the library cannot.
    Loopback,
    Silent,
};

class Audio : public Service {
public:
    explicit Audio(Engine& engine);
    ~Audio() override;

    // The backend that the next Audio service opens (the default is the device).
    static void UseBackend(AudioBackend backend);
    static Audio& Current() { return Engine::Current().Get<Audio>(); }

    // True when nothing is rendered: no device, or asked to be silent.
    bool silent() const { return context_ == nullptr; }
    bool loopback() const { return loopback_; }

    // The clip `sounds/<name>.ogg` of the assets folder; reported as missing and null when there is none.
    Clip Load(std::string_view name);
    // Whether such a clip exists, without reporting anything.
    bool Exists(std::string_view name) const;

    // Clips started recently, newest last, with the unscaled time they started at.
    struct Heard {
        std::string clip;
        double time = 0;
    };
    const std::deque<Heard>& heard() const { return heard_; }
    // Every clip as it starts, for listeners that keep more of them than the recent few.
    Signal<const Heard&> started;
    // Whether the clip started at or after `since` (unscaled seconds).
    bool WasHeard(std::string_view clip, double since = 0) const;

    // Every source plays on one of a few buses (0 unless it says otherwise), and each bus has a gain of its own that
    // the source's volume is multiplied by, so that a switch over a kind of sound also holds for sources made after
    // it was set. A gain set with `seconds` slides there at an even pace in unscaled time.
    static constexpr int kBuses = 4;
    void SetBusGain(int bus, float gain, float seconds = 0);
    float busGain(int bus) const;

    // The listener's master volume, 0..1, and the pause of every source.
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool paused() const { return paused_; }
    void SetPaused(bool paused);

    // The reverb heard now: the strongest enabled zone's weight at the listener, 0 when none reaches it. Kept alike
    // with or without a sound card; `reverbAvailable` says whether the device can render it.
    float reverbMix() const { return reverb_mix_; }
    bool reverbAvailable() const { return slot_ != 0; }
    // Zones register themselves while they are enabled.
    void AddZone(AudioReverbZone& zone);
    void RemoveZone(AudioReverbZone& zone);

    // A crowd of one sound is heard as one: a clip already started this frame does not start again, and a clip that
    // already plays on `kVoicesPerClip` voices starts no more until one of them ends. Looping clips are exempt.
    static constexpr int kVoicesPerClip = 3;
    bool MayStart(const AudioClip& clip) const;

    // Loopback only: renders the next `frames` stereo frames, interleaved left and right.
    std::vector<float> Render(int frames);
    int sampleRate() const { return sample_rate_; }

private:
    friend class AudioSource;
    struct Slot {
        unsigned source = 0;
        Voice* voice = nullptr;
        int priority = 0;
    };

    void Open(AudioBackend backend);
    void Update();
    void Track(AudioSource& source);
    void Record(const std::string& clip);
    // Counts a start of the clip for the rules of `MayStart`.
    void NoteStart(const AudioClip& clip);
    // Counts the voices that play each clip now, and forgets the starts of the frame.
    void CountVoices();
    // An output voice for a new sound, stolen from a less important one when all are busy; 0 when none.
    unsigned Acquire(Voice& voice, int priority);
    void Release(Voice& voice);
    bool running() const { return !paused_ && !app_paused_ && !covered_; }
    // Pauses every output voice at once; the next update starts again those that should play.
    void Hold();
    const glm::mat4& listener() const { return listener_; }
    // The echo effect of the device's effect extension, which every output voice sends to; absent on devices without.
    void OpenReverb();
    void CloseReverb();
    void ConnectReverb(unsigned source);
    void UpdateReverb(glm::vec3 listener);

    Engine& engine_;
    void* device_ = nullptr;
    void* context_ = nullptr;
    bool loopback_ = false;
    int sample_rate_ = 0;
    bool float_output_ = false;
    std::map<std::string, Clip, std::less<>> clips_;
    std::vector<Slot> slots_;
    std::vector<Id> sources_;
    std::vector<Id> zones_;
    unsigned effect_ = 0;
    unsigned slot_ = 0;
    float reverb_mix_ = 0;
    // The settings last given to the effect, so that it is only reloaded when they change.
    glm::vec3 reverb_settings_{-1.0f};
    std::deque<Heard> heard_;
    std::map<const AudioClip*, int> voices_of_clip_;
    std::vector<const AudioClip*> started_this_frame_;
    glm::mat4 listener_{1.0f};
    struct Bus {
        float gain = 1;
        float target = 1;
        // Gain per second towards the target.
        float speed = 0;
    };
    std::array<Bus, kBuses> buses_{};
    float volume_ = 1;
    bool paused_ = false;
    bool app_paused_ = false;
    bool covered_ = false;
    std::uint64_t hook_ = 0;
    Connection pause_connection_;
    Connection cover_connection_;
};

}  // namespace engine
