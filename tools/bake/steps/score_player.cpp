/*
 * Plays a score through FluidSynth into a buffer. Events sets up the channels and flattens all
 * tracks into one list of note starts and ends in time order; PlayScore renders up to each event,
 * applies it, and so lets the length of the buffer serve as the clock. After the score's length it
 * records the ringing tail, which a looping clip folds back onto its beginning and any other clip
 * fades out.
 */
#include "bake/steps/score_player.hpp"

#include "bake/steps/bake_step.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace bake {

namespace fs = std::filesystem;

namespace {

// Channels count from 0 here, so this is General MIDI's percussion channel 10.
constexpr int kDrumChannel = 9;
constexpr int kVolumeController = 7;
constexpr int kPanController = 10;
constexpr int kPanCentre = 64;
constexpr double kSynthGain = 0.4;
constexpr double kMaxTailSeconds = 8;
constexpr double kTailBlockSeconds = 0.05;
// A tail counts as died away once it falls to this share of the clip's loudest (80 dB under it).
constexpr float kSilentPeak = 1e-4f;

// The freeing function is part of the type, so the deleter holds no state and the pointers need no
// argument for it.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* value) const { Free(value); }
};
using Settings = std::unique_ptr<fluid_settings_t, Deleter<fluid_settings_t, delete_fluid_settings>>;
using Synth = std::unique_ptr<fluid_synth_t, Deleter<fluid_synth_t, delete_fluid_synth>>;

struct Event {
    std::size_t frame;
    bool on;
    int channel;
    int key;
    int velocity;
};

void Quiet() {
    // A null function drops messages of that level; errors are still logged.
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

// The program and controller calls act on the synth at once, so this must run after the soundfont
// is loaded and before anything is rendered.
std::vector<Event> Events(const Score& score, Synth& synth) {
    std::vector<Event> events;
    double frames_per_quarter = score.SecondsPerQuarter() * kSampleRate;
    int next_channel = 0;
    for (const ScoreTrack& track : score.tracks) {
        int channel = kDrumChannel;
        if (!track.drums) {
            // Pitched tracks take channels 0 to 8, then 10 to 15; drum tracks all share channel 9,
            // along with its volume and pan.
            if (next_channel == kDrumChannel) ++next_channel;
            channel = next_channel++;
            fluid_synth_program_change(synth.get(), channel, track.program);
        }
        fluid_synth_cc(synth.get(), channel, kVolumeController, track.volume);
        // Moves -64..63 to the controller's 0..127.
        fluid_synth_cc(synth.get(), channel, kPanController, kPanCentre + track.pan);
        for (const ScoreNote& note : track.notes) {
            auto start = std::size_t(std::llround(note.start * frames_per_quarter));
            // Rounded from the end time, not from the length, so that it lands on the very frame
            // where a following note starts.
            auto end = std::size_t(std::llround((note.start + note.length) * frames_per_quarter));
            events.push_back({start, true, channel, note.key, note.velocity});
            events.push_back({end, false, channel, note.key, 0});
        }
    }
    // At one moment a note ends before the next begins, so a repeated key sounds again.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame < b.frame || (a.frame == b.frame && !a.on && b.on);
    });
    return events;
}

// Appends to both buffers and moves the synth on by as many frames; the two must stay equally
// long.
void Render(fluid_synth_t* synth, std::vector<float>& left, std::vector<float>& right, std::size_t frames) {
    std::size_t at = left.size();
    left.resize(at + frames);
    right.resize(at + frames);
    if (frames > 0) fluid_synth_write_float(synth, int(frames), left.data() + at, 0, 1, right.data() + at, 0, 1);
}

}  // namespace

fs::path FindSoundfont(const fs::path& needed_by) {
    for (const char* candidate :
         {"/usr/share/sounds/sf3/FluidR3Mono_GM.sf3", "/usr/share/sounds/sf2/FluidR3Mono_GM.sf3",
          "/usr/share/sounds/sf2/FluidR3_Mono_GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
          "/usr/share/sounds/sf2/FluidR3Mono_GM.sf2"}) {
        if (fs::exists(candidate)) return candidate;
    }
    throw BakeError(needed_by, "", "no General MIDI soundfont is installed (the fluidr3mono-gm-soundfont package)");
}

Sound PlayScore(const Score& score, int channels, const fs::path& soundfont) {
    Quiet();
    Settings settings(new_fluid_settings());
    fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
    fluid_settings_setnum(settings.get(), "synth.gain", kSynthGain);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    // Declared after the settings so that it is destroyed first; the settings have to outlive the
    // synth that uses them.
    Synth synth(new_fluid_synth(settings.get()));
    if (fluid_synth_sfload(synth.get(), soundfont.c_str(), 1) == FLUID_FAILED) {
        throw BakeError(soundfont, "", "the soundfont cannot be loaded");
    }

    std::vector<float> left;
    std::vector<float> right;
    for (const Event& event : Events(score, synth)) {
        // The events are sorted, so this difference cannot go below zero; events on one frame
        // render nothing between them.
        Render(synth.get(), left, right, event.frame - left.size());
        if (event.on) {
            fluid_synth_noteon(synth.get(), event.channel, event.key, event.velocity);
        } else {
            fluid_synth_noteoff(synth.get(), event.channel, event.key);
        }
    }
    auto length = std::size_t(std::llround(score.LengthInQuarters() * score.SecondsPerQuarter() * kSampleRate));
    // The min turns an overshoot into zero frames, where a plain unsigned subtraction would wrap.
    Render(synth.get(), left, right, length - std::min(length, left.size()));
    // Whatever still rings, and the reverb, until it falls far under the clip's loudest (levelling brings a quiet clip
    // up, and its tail with it), then a short fade to nothing, so that the last sound dies away instead of stopping.
    float loudest = 0;
    for (std::size_t i = 0; i < left.size(); ++i)
        loudest = std::max({loudest, std::abs(left[i]), std::abs(right[i])});
    // The second term keeps the floor above zero for a silent clip; otherwise no peak would be
    // below it and the whole eight seconds would be rendered.
    const float floor = std::max(kSilentPeak * loudest, kSilentPeak * kSilentPeak);
    auto block = std::size_t(kTailBlockSeconds * kSampleRate);
    for (double tail = 0; tail < kMaxTailSeconds; tail += kTailBlockSeconds) {
        std::size_t from = left.size();
        Render(synth.get(), left, right, block);
        float peak = 0;
        for (std::size_t i = from; i < left.size(); ++i)
            peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
        if (peak < floor) break;
    }
    if (!score.loop) {
        // Runs backwards from the last frame, which is multiplied by 0. A loop is not faded, since
        // its tail sounds on over the next pass.
        const std::size_t fade = std::min(block, left.size());
        for (std::size_t i = 0; i < fade; ++i) {
            const float share = float(i) / float(fade);
            left[left.size() - 1 - i] *= share;
            right[right.size() - 1 - i] *= share;
        }
    }

    std::size_t frames = score.loop ? length : left.size();
    if (score.loop) {
        for (std::size_t i = length; i < left.size(); ++i) {
            // The modulo lets a tail longer than the clip wrap more than once: with a length of
            // 100, frame 250 is added to frame 50. The length is never zero, as a score lasts at
            // least one bar.
            left[i % length] += left[i];
            right[i % length] += right[i];
        }
    }
    Sound sound{channels, std::vector<float>(frames * std::size_t(channels))};
    for (std::size_t i = 0; i < frames; ++i) {
        // Any count but 1 is written as interleaved stereo, so channels must be 1 or 2.
        if (channels == 1) {
            sound.samples[i] = (left[i] + right[i]) / 2;
        } else {
            sound.samples[2 * i] = left[i];
            sound.samples[2 * i + 1] = right[i];
        }
    }
    return sound;
}

}  // namespace bake
