/*
 * Renders the mix in step with the virtual clock and turns what was kept into a wave file and into
 * levels. A hook at the end of each frame's late update adds samples to one buffer, which Start
 * empties and names a file for, and which Write and Measure read. Positions in that buffer are
 * found from the unscaled time at which the recording began. The Runner methods below check that a
 * recording exists, then hand Measure the time from which their step or condition listens.
 */
#include "playtest/runner/runner_record.hpp"

#include "playtest/runner/runner.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>

namespace playtest {
namespace {
constexpr int kStereo = 2;
// After the sound service's own late update, so that what this frame started is in the mix.
constexpr int kCaptureOrder = INT_MAX;
// A sample this close to ±1 has reached full scale (the last step of 16 bits).
constexpr float kFullScale = 32767.0f / 32768.0f;
// The level of digital silence, in dBFS, so that comparisons with it stay numbers.
constexpr double kSilence = -200.0;
constexpr std::int16_t kShortMax = 32767;
constexpr int kBitsPerSample = 16;
constexpr std::uint32_t kFormatChunkSize = 16;
constexpr std::uint16_t kPcm = 1;

// The input is an amplitude, not a power, hence the factor of 20: 0.5 gives about -6.0 dBFS and
// 1.0 gives 0. Zero is caught first, because its logarithm is minus infinity.
double Decibels(double amplitude) {
    return amplitude > 0 ? std::max(kSilence, 20.0 * std::log10(amplitude)) : kSilence;
}

// Little-endian, as the wave format stores its numbers and as this machine does.
template <typename T>
void Put(std::ofstream& out, T value) {
    // The size of T is the number of bytes that reach the file, so callers name the type outright
    // instead of leaving it to the argument.
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    out.write(bytes, sizeof(T));
}
}  // namespace

Recorder::Recorder(engine::Engine& engine) : engine_(engine) {
    // The hook captures this, so it must not outlive the recorder; the destructor takes it out by
    // the id kept here.
    hook_ = engine_.AddHook(
        engine::Phase::LateUpdate, [this] { Capture(); }, kCaptureOrder);
}

Recorder::~Recorder() {
    // The hook goes first, so no frame is captured while the recorder is being torn down. Write
    // still asks the engine for its sample rate, so the recorder must be destroyed before the
    // engine, as Relaunch does.
    engine_.RemoveHook(hook_);
    Write();
}

void Recorder::Start(const std::filesystem::path& file) {
    // The previous recording is saved while file_ and samples_ still belong to it. On the first
    // call file_ is empty and nothing is written.
    Write();
    file_ = file;
    samples_.clear();
    started_ = engine::Time::unscaledTime();
}

void Recorder::Capture() {
    auto& audio = engine_.Get<engine::Audio>();
    // The mixer runs whether or not the mix is kept, so that voices play on in step with the game.
    owed_frames_ += double(engine::Time::unscaledDelta()) * audio.sampleRate();
    // Whole frames are rendered and the fraction is carried over, so the sound does not drift from
    // the clock. At 44100 Hz and a delta of 1/64 s, 689.0625 frames are owed: 689 are rendered
    // now, and the remainders add up to one more after 16 frames.
    int frames = int(owed_frames_);
    owed_frames_ -= frames;
    std::vector<float> rendered = audio.Render(frames);
    if (recording()) samples_.insert(samples_.end(), rendered.begin(), rendered.end());
}

Levels Recorder::Measure(double since) const {
    auto& audio = engine_.Get<engine::Audio>();
    const double rate = audio.sampleRate();
    const auto total = std::int64_t(samples_.size() / kStereo);
    // Times become frame numbers counted from the start of the recording: at 48000 Hz, a time 2.5
    // s after the start is frame 120000. The clamp turns an earlier time into frame 0 and one past
    // the end into an empty stretch.
    auto first = std::clamp(std::int64_t(std::llround((since - started_) * rate)), std::int64_t(0), total);
    double left = 0;
    double right = 0;
    float peak = 0;
    int clipped = 0;
    for (std::int64_t frame = first; frame < total; ++frame) {
        float l = samples_[std::size_t(frame * kStereo)];
        float r = samples_[std::size_t(frame * kStereo + 1)];
        left += double(l) * l;
        right += double(r) * r;
        float loudest = std::max(std::abs(l), std::abs(r));
        peak = std::max(peak, loudest);
        // A frame counts once, even when both channels reach full scale in it.
        if (loudest >= kFullScale) ++clipped;
    }
    Levels levels;
    const auto count = double(total - first);
    levels.seconds = count / rate;
    // With no frames the means below would divide by zero. The clipped count and the balance keep
    // their zeros.
    if (count == 0) {
        levels.rms = levels.peak = kSilence;
        return levels;
    }
    // The mean is taken over both channels. A constant 0.5 on the left with a silent right gives
    // sqrt(0.125), about -9.0 dBFS, although the left alone is at -6.0.
    levels.rms = Decibels(std::sqrt((left + right) / (count * kStereo)));
    levels.peak = Decibels(peak);
    levels.clipped = clipped;
    // Both silent, or one of them: a full-scale difference stands for "only this side".
    levels.balance = Decibels(std::sqrt(left / count)) - Decibels(std::sqrt(right / count));
    return levels;
}

void Recorder::Write() const {
    if (!recording()) return;
    std::ofstream out(file_, std::ios::binary);
    if (!out) {
        fmt::print(stderr, "playtest: cannot write {}\n", file_.string());
        return;
    }
    const auto rate = std::uint32_t(engine_.Get<engine::Audio>().sampleRate());
    const auto bytes = std::uint32_t(samples_.size() * sizeof(std::int16_t));
    const std::uint16_t block = kStereo * sizeof(std::int16_t);
    out.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file. The 36 are 4 for "WAVE", 24 for the
    // format chunk with its header and 8 for the header of the data chunk.
    Put<std::uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, kFormatChunkSize);
    Put<std::uint16_t>(out, kPcm);
    Put<std::uint16_t>(out, kStereo);
    Put<std::uint32_t>(out, rate);
    Put<std::uint32_t>(out, rate * block);
    Put<std::uint16_t>(out, block);
    Put<std::uint16_t>(out, kBitsPerSample);
    out.write("data", 4);
    Put<std::uint32_t>(out, bytes);
    std::vector<std::int16_t> shorts(samples_.size());
    // Clamping comes before scaling, since a mix can go beyond ±1: 1.3 would become 42597, which
    // does not fit 16 bits.
    std::transform(samples_.begin(), samples_.end(), shorts.begin(),
                   [](float sample) { return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * kShortMax)); });
    out.write(reinterpret_cast<const char*>(shorts.data()), std::streamsize(bytes));
    Levels levels = Measure(started_);
    fmt::print("playtest: saved {} ({:.1f} s, rms {:.1f} dBFS, peak {:.1f} dBFS, {} frames at full scale)\n",
               file_.string(), levels.seconds, levels.rms, levels.peak, levels.clipped);
}

bool Runner::Loudness(const Condition& condition) const {
    // Without a recording the step fails instead of the condition being false, so a negated
    // condition cannot pass by accident.
    if (!recorder_ || !recorder_->recording())
        throw StepFailed("a loudness condition needs a \"record FILE.wav\" step before it");
    std::optional<double> level = LevelOf(recorder_->Measure(level_since_), condition.args[0]);
    return level && Compare(*level, condition.args[1], std::stod(condition.args[2]));
}

std::string Runner::DescribeLevels() const {
    if (!recorder_ || !recorder_->recording()) return " (nothing is recorded)";
    Levels levels = recorder_->Measure(level_since_);
    return fmt::format(
        " (over {:.1f} s: rms {:.1f} dBFS, peak {:.1f} dBFS, {} frames at full scale, balance {:.1f} dB)",
        levels.seconds, levels.rms, levels.peak, levels.clipped, levels.balance);
}

void Runner::Record(const std::string& file) {
    if (!recorder_ || !engine_->Get<engine::Audio>().loopback())
        throw StepFailed("this machine's sound library cannot render the mix into memory");
    recorder_->Start(file);
    // Set at the same moment as the recorder's own start, so conditions that follow do not measure
    // from a time that belongs to an earlier recording.
    level_since_ = engine::Time::unscaledTime();
}

std::optional<double> LevelOf(const Levels& levels, const std::string& measure) {
    if (measure == "rms") return levels.rms;
    if (measure == "peak") return levels.peak;
    if (measure == "clipped") return levels.clipped;
    if (measure == "balance") return levels.balance;
    return std::nullopt;
}

}  // namespace playtest
