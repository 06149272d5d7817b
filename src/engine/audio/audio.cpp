/*
 * Owns the OpenAL device and context and shares a limited pool of its sources among the game's
 * voices. Audio sources register through Track; each late update slides the bus gains, works out
 * the listener's transform, calls Sync on the live sources and recounts the playing voices. Load
 * keeps clips by name, MayStart and NoteStart limit how often one clip starts, and Acquire and
 * Release lend pool sources by priority. Without a context clips still load with their lengths and
 * Acquire returns 0, so voices have no source to sound through.
 */
#include "engine/audio/audio.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_stream.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {
constexpr int kHeardKept = 64;
// The master mix sits a little under full scale, so that the limiter after it seldom has to act.
constexpr float kMasterHeadroom = 0.8f;
constexpr int kMaxVoices = 32;
constexpr int kLoopbackRate = 44100;
constexpr int kStereo = 2;
// Maps 16-bit samples to floats: -32768 becomes -1 and 32767 just under 1.
constexpr float kShortScale = 1.0f / 32768.0f;
// Clips longer than this are streamed from their file.
constexpr double kStreamLongerThan = 10.0;
// After the game's own late updates, so that sources and listener have moved.
constexpr int kUpdateOrder = INT_MAX / 2;

// Read once, in the Audio constructor, so UseBackend has to be called before that to have an
// effect.
AudioBackend g_next_backend = AudioBackend::Device;

// A name with a separator is refused, so a clip is always a file directly in the sounds folder.
bool SafeName(std::string_view name) {
    return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
           name != "." && name != "..";
}

std::string ClipPath(std::string_view name) {
    return (io::AssetsFolder() / "sounds" / (std::string(name) + ".ogg")).string();
}

void IgnoreAlsaLine(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the sound libraries write a dozen error lines of their own to standard error;
// the game says it in one line instead. A log level the user set for the sound library is kept. The system's sound
// card library is opened here, before the sound library loads it, so that both share the one whose lines are dropped.
void QuietSoundLibraries() {
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Opened once and never closed, so the library stays loaded with the handler in place.
    static void* const kAlsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!kAlsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(kAlsa, "snd_lib_error_set_handler"))) set(&IgnoreAlsaLine);
}
}  // namespace

void Audio::UseBackend(AudioBackend backend) {
    g_next_backend = backend;
}

Audio::Audio(Engine& engine) : engine_(engine) {
    Open(g_next_backend);
    hook_ = engine.AddHook(
        Phase::LateUpdate, [this] { Update(); }, kUpdateOrder);
    // Hold pauses the voices right in the callback instead of at the next Update. On resume only
    // the flag changes here.
    pause_connection_ = engine.applicationPaused.Connect([this](bool paused) {
        app_paused_ = paused;
        if (paused) Hold();
    });
    // A full-screen cover holds the game's sound as the system's pause does.
    cover_connection_ = engine.coverChanged.Connect([this](bool covered) {
        covered_ = covered;
        if (covered) Hold();
    });
}

Audio::~Audio() {
    // The hook and both connections capture this object, so they go before anything they use is
    // torn down.
    engine_.RemoveHook(hook_);
    engine_.applicationPaused.Disconnect(pause_connection_);
    engine_.coverChanged.Disconnect(cover_connection_);
    if (!context_) return;
    for (auto& slot : slots_) {
        // Voices belong to the audio sources, which may live on; clearing the number keeps them
        // from using a deleted source.
        if (slot.voice) slot.voice->source = 0;
        alSourceStop(slot.source);
        alDeleteSources(1, &slot.source);
    }
    // The echo goes once no voice sends to it any more.
    CloseReverb();
    // OpenAL refuses to delete a buffer that is still attached to a source, so the sources have
    // gone first.
    for (auto& [name, clip] : clips_)
        if (clip->buffer_) alDeleteBuffers(1, &clip->buffer_);
    // The context must no longer be current when it is destroyed, and the device closes only after
    // its context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(static_cast<ALCdevice*>(device_));
}

void Audio::Open(AudioBackend backend) {
    // Leaves context_ null, which Load, SetVolume and Acquire test before they touch OpenAL.
    if (backend == AudioBackend::Silent) return;
    QuietSoundLibraries();
    ALCdevice* device = nullptr;
    std::vector<ALCint> attributes;
    if (backend == AudioBackend::Loopback) {
        // Rendering into memory needs no sound server: keep the library from connecting to one (it reads this once,
        // on its first call).
        ::setenv("ALSOFT_DRIVERS", "null", 0);
        if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return;
        auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        auto supported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
            alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
        device = open(nullptr);
        if (!device) return;
        // If the library cannot render floats, it renders 16-bit samples and Render converts them.
        float_output_ = supported(device, kLoopbackRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT);
        attributes = {ALC_FORMAT_CHANNELS_SOFT,
                      ALC_STEREO_SOFT,
                      ALC_FORMAT_TYPE_SOFT,
                      float_output_ ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT,
                      ALC_FREQUENCY,
                      kLoopbackRate,
                      ALC_HRTF_SOFT,
                      ALC_FALSE};
        loopback_ = true;
        sample_rate_ = kLoopbackRate;
    } else {
        device = alcOpenDevice(nullptr);
        if (!device) {
            log::Info("no sound device: playing silently");
            return;
        }
    }
    // The master mix goes through the library's limiter, so that however many sounds meet it never passes full scale.
    if (alcIsExtensionPresent(device, "ALC_SOFT_output_limiter"))
        attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE});
    // OpenAL reads the attributes as pairs up to a closing 0, so this must be the last entry.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        // Cleared again so that Render returns nothing instead of calling on a closed device.
        loopback_ = false;
        log::Info("the sound device would not start: playing silently");
        return;
    }
    // A real device chooses its own rate, so it is asked; for loopback the rate was set above.
    if (!loopback_) alcGetIntegerv(device, ALC_FREQUENCY, 1, &sample_rate_);
    device_ = device;
    context_ = context;
    alListenerf(AL_GAIN, volume_ * kMasterHeadroom);
    OpenReverb();
}

// Only clips that load are kept. A missing or broken one returns null and is tried and reported
// again at the next call.
Clip Audio::Load(std::string_view name) {
    auto found = clips_.find(name);
    if (found != clips_.end()) return found->second;
    if (!SafeName(name) || !io::Exists(ClipPath(name))) {
        ReportMissing("sound", name);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = std::string(name);
    clip->path_ = ClipPath(name);
    try {
        ClipInfo info = ReadClipInfo(clip->path_);
        clip->channels_ = info.channels;
        clip->frequency_ = info.frequency;
        clip->samples_ = info.frames;
        clip->length_ = float(info.seconds);
        clip->streamed_ = info.seconds > kStreamLongerThan;
        // The length and format are read even without a context, but samples are decoded only when
        // they can be played. A clip of exactly 10 s is still loaded whole.
        if (context_ && !clip->streamed_) {
            // Decoding comes before the buffer is made, so a file that fails to decode leaves no
            // buffer behind.
            auto samples = DecodeClip(clip->path_);
            alGenBuffers(1, &clip->buffer_);
            alBufferData(clip->buffer_, clip->channels_ == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                         ALsizei(samples.size() * sizeof(std::int16_t)), clip->frequency_);
        }
    } catch (const std::exception& error) {
        log::Error("{}", error.what());
        ReportMissing("sound", name);
        return nullptr;
    }
    clips_.emplace(std::string(name), clip);
    return clip;
}

bool Audio::Exists(std::string_view name) const {
    return clips_.contains(name) || (SafeName(name) && io::Exists(ClipPath(name)));
}

// Looks only at the most recent starts that Record keeps, so an older one counts as not heard.
// `since` is in unscaled time and inclusive.
bool Audio::WasHeard(std::string_view clip, double since) const {
    return std::any_of(heard_.begin(), heard_.end(),
                       [&](const Heard& heard) { return heard.clip == clip && heard.time >= since; });
}

void Audio::Record(const std::string& clip) {
    heard_.push_back({clip, Time::unscaledTime()});
    if (heard_.size() > kHeardKept) heard_.pop_front();
    started.Emit(heard_.back());
}

// A clip may start once between two updates, which stops identical sounds from piling up, and only
// while fewer than kVoicesPerClip of its voices are playing.
bool Audio::MayStart(const AudioClip& clip) const {
    if (std::find(started_this_frame_.begin(), started_this_frame_.end(), &clip) != started_this_frame_.end())
        return false;
    auto playing = voices_of_clip_.find(&clip);
    return playing == voices_of_clip_.end() || playing->second < kVoicesPerClip;
}

void Audio::NoteStart(const AudioClip& clip) {
    started_this_frame_.push_back(&clip);
    // Counted at once, so that further starts before the next CountVoices see the new voice.
    ++voices_of_clip_[&clip];
}

// Counts afresh from the sources' own state, which is how voices that have ended leave the count.
// A voice that lost its pool source but is still playing is counted too.
void Audio::CountVoices() {
    started_this_frame_.clear();
    voices_of_clip_.clear();
    for (Id id : sources_)
        if (auto* source = static_cast<AudioSource*>(handles::Resolve(id))) {
            if (source->main_.playing) ++voices_of_clip_[source->main_.clip.get()];
            for (const auto& shot : source->shots_)
                if (shot->playing) ++voices_of_clip_[shot->clip.get()];
        }
}

void Audio::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Full volume gives a gain of 0.8 and half volume 0.4.
    if (context_) alListenerf(AL_GAIN, volume_ * kMasterHeadroom);
}

void Audio::SetBusGain(int bus, float gain, float seconds) {
    if (bus < 0 || bus >= kBuses) return;
    Bus& held = buses_[std::size_t(bus)];
    held.target = std::clamp(gain, 0.0f, 1.0f);
    if (seconds <= 0) {
        held.gain = held.target;
        held.speed = 0;
        return;
    }
    // The speed is constant and measured from the present gain: going from 1 to 0.25 in 0.5 s
    // gives 1.5 per second. A call in the middle of a slide therefore still takes its full time.
    held.speed = std::abs(held.target - held.gain) / seconds;
}

float Audio::busGain(int bus) const {
    // An unknown bus reads as 1, which leaves a sound multiplied by it unchanged.
    return bus >= 0 && bus < kBuses ? buses_[std::size_t(bus)].gain : 1.0f;
}

void Audio::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) Hold();
}

void Audio::Hold() {
    for (auto& slot : slots_)
        if (slot.voice) alSourcePause(slot.source);
}

std::vector<float> Audio::Render(int frames) {
    if (!loopback_ || frames <= 0) return {};
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    auto* device = static_cast<ALCdevice*>(device_);
    // A frame is one sample for each channel, so 100 frames give 200 floats, left and right in
    // turn.
    std::vector<float> samples(std::size_t(frames * kStereo));
    if (float_output_) {
        render(device, samples.data(), frames);
        return samples;
    }
    std::vector<std::int16_t> shorts(samples.size());
    render(device, shorts.data(), frames);
    std::transform(shorts.begin(), shorts.end(), samples.begin(), [](std::int16_t s) { return s * kShortScale; });
    return samples;
}

void Audio::Track(AudioSource& source) {
    // Kept as an id, not a pointer, so a destroyed source is noticed and dropped in Update.
    sources_.push_back(source.id());
}

// A lower priority number matters more. The result is an OpenAL source, or 0 when the voice gets
// none.
unsigned Audio::Acquire(Voice& voice, int priority) {
    if (!context_) return 0;
    for (auto& slot : slots_)
        if (!slot.voice) {
            slot = {slot.source, &voice, priority};
            return slot.source;
        }
    if (slots_.size() < kMaxVoices) {
        ALuint source = 0;
        alGenSources(1, &source);
        // The library may run out of sources before kMaxVoices is reached; the voice then has to
        // compete for an existing one.
        if (alGetError() == AL_NO_ERROR) {
            // Makes positions relative to the listener and turns off the library's own fading with
            // distance.
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(source, AL_ROLLOFF_FACTOR, 0);
            ConnectReverb(source);
            slots_.push_back({source, &voice, priority});
            return source;
        }
    }
    // All busy: take the least important voice if it matters less than this one; it plays on unheard.
    auto least = std::max_element(slots_.begin(), slots_.end(),
                                  [](const Slot& a, const Slot& b) { return a.priority < b.priority; });
    // Ties keep the present holder: with slots at 10 and 50, a voice of 50 gets nothing while one
    // of 20 takes the slot at 50.
    if (least == slots_.end() || least->priority <= priority) return 0;
    Release(*least->voice);
    least->voice = &voice;
    least->priority = priority;
    return least->source;
}

void Audio::Release(Voice& voice) {
    if (!voice.source) return;
    // The stream needs the source number to end, so it is ended before either is cleared.
    if (voice.stream)
        voice.stream->End(voice.source);
    else {
        alSourceStop(voice.source);
        alSourcei(voice.source, AL_BUFFER, 0);
    }
    voice.stream.reset();
    // The OpenAL source itself stays in its slot for the next voice; sources are deleted only in
    // the destructor.
    for (auto& slot : slots_)
        if (slot.voice == &voice) slot.voice = nullptr;
    voice.source = 0;
}

void Audio::Update() {
    float seconds = running() ? Time::unscaledDelta() : 0.0f;
    // The buses slide on while the game is paused: the switches are used on a paused start screen.
    for (Bus& bus : buses_) {
        float step = bus.speed * Time::unscaledDelta();
        // The step is cut off at the target, so the gain never swings past it. From 1 towards 0.25
        // at 1.5 per second, 0.1 s gives 0.85.
        bus.gain =
            bus.gain < bus.target ? std::min(bus.target, bus.gain + step) : std::max(bus.target, bus.gain - step);
    }
    listener_ = glm::mat4(1.0f);
    glm::vec3 position{0.0f};
    if (auto* ears = engine_.FindFirst<AudioListener>()) {
        position = ears->transform().position();
        glm::quat rotation = ears->transform().rotation();
        // The inverse takes world positions into the listener's space: with an unturned listener
        // at x = 5, a point at x = 7 lies at x = 2. Without a listener the matrix stays the
        // identity.
        listener_ = glm::inverse(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation));
    }
    UpdateReverb(position);
    std::erase_if(sources_, [](Id id) { return handles::Resolve(id) == nullptr; });
    // Works on a copy, since a source added through Track during Sync would otherwise disturb the
    // loop.
    auto due = sources_;
    for (Id id : due)
        if (auto* source = static_cast<AudioSource*>(handles::Resolve(id))) source->Sync(*this, seconds);
    // Comes after the Sync calls, so voices that ended in them free their places, and the list of
    // this frame's starts is emptied for the next.
    CountVoices();
}

}  // namespace engine
