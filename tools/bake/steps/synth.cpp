/*
 * Synthesises a recipe's layers sample by sample and mixes them into one mono buffer. For each
 * sample AddLayer works out the pitch, bends the phase, runs the oscillator and the optional
 * filter, then applies envelope and gain. PlayRecipe sums the layers first, adds the echo over the
 * whole mix, and trims last, because the echo lengthens the buffer with a tail that may end in
 * silence. Phase, filter and noise state belong to one layer and start afresh for the next.
 */
#include "bake/steps/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace bake {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kReverbSeconds = 1.5;
// As an amplitude this is -80 dB of full scale.
constexpr float kSilent = 1e-4f;
constexpr double kEndFadeSeconds = 0.005;
constexpr double kMaxCutoffShare = 0.45;  // of the sample rate, to keep the filter stable
constexpr std::uint32_t kNoiseSeed = 0x9e3779b9u;

// A smoothed step that removes most of the aliasing of a sharp edge (phase and step in cycles).
double PolyBlep(double phase, double step) {
    // Just after the jump the correction runs from -1 to 0 over one step, and just before it from
    // 0 to 1. Subtracted from a saw, it makes both sides meet at 0: at phase 0 the saw gives -1 +
    // 1 = 0.
    if (phase < step) {
        double t = phase / step;
        return t + t - t * t - 1;
    }
    if (phase > 1 - step) {
        double t = (phase - 1) / step;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillator(Wave wave, double phase, double step, std::uint32_t& noise) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw:
            return 2 * phase - 1 - PolyBlep(phase, step);
        case Wave::Square: {
            double square = phase < 0.5 ? 1 : -1;
            // A square jumps up at phase 0 and down at 0.5, so the second correction is shifted by
            // half a cycle and has the opposite sign.
            return square + PolyBlep(phase, step) - PolyBlep(std::fmod(phase + 0.5, 1.0), step);
        }
        case Wave::Noise:
            // The state wraps at 32 bits and goes back to the caller through the reference. Its
            // top 24 bits are scaled to the range from -1 up to just under 1.
            noise = noise * 1664525u + 1013904223u;
            return double(noise >> 8) / double(1u << 23) - 1;
    }
    return 0;
}

// Walks the steps to the one that holds t; past the last step it stays on the final value, as
// during a release. A step with negative seconds takes whatever is left of length. An exponential
// glide needs non-zero ends of the same sign: from 440 to 880 over 0.5 s, t = 0.25 gives 440 *
// 2^0.5, about 622.
double Along(const Glide& glide, double t, double length, bool exponential) {
    double from = glide.from;
    double begun = 0;
    for (const GlideStep& step : glide.steps) {
        double seconds = step.seconds < 0 ? std::max(0.0, length - begun) : step.seconds;
        // A step of zero seconds never passes this test, so the division below cannot be by zero;
        // its target simply becomes the next starting value.
        if (t < begun + seconds) {
            double x = (t - begun) / seconds;
            if (exponential) return from * std::pow(step.to / from, x);
            return from + (step.to - from) * x;
        }
        begun += seconds;
        from = step.to;
    }
    return from;
}

// The attack is a straight line, while decay and release are squared curves that fall fast and
// settle slowly. With a sustain of 0.5, halfway through the decay gives 0.5 + 0.5 * 0.25 = 0.625.
double Envelope(const Layer& layer, double t) {
    auto level_before_release = [&](double at) {
        if (at < layer.attack) return at / layer.attack;
        double x = layer.decay <= 0 ? 1 : std::min(1.0, (at - layer.attack) / layer.decay);
        return layer.sustain + (1 - layer.sustain) * (1 - x) * (1 - x);
    };
    if (t < layer.length) return level_before_release(t);
    // The release starts from the level actually reached, so a layer shorter than its attack or
    // decay does not jump.
    double held = level_before_release(layer.length);
    double x = layer.release <= 0 ? 1 : std::min(1.0, (t - layer.length) / layer.release);
    return held * (1 - x) * (1 - x);
}

// A state-variable filter whose cut-off may change every sample.
struct Filter {
    // The filter's memory, carried from one sample to the next; one Filter must serve one
    // continuous signal.
    double low = 0;
    double band = 0;

    double Run(FilterKind kind, double input, double cutoff, double resonance) {
        // The tangent grows without bound towards half the sample rate, so the cut-off is held at
        // 0.45 * 44100 = 19845 Hz.
        double g = std::tan(std::numbers::pi * std::min(cutoff, kMaxCutoffShare * kSampleRate) / kSampleRate);
        double k = 1 / resonance;
        double a1 = 1 / (1 + g * (g + k));
        double v3 = input - low;
        double v1 = a1 * band + g * a1 * v3;
        double v2 = low + g * v1;
        band = 2 * v1 - band;
        low = 2 * v2 - low;
        if (kind == FilterKind::Lowpass) return v2;
        if (kind == FilterKind::Bandpass) return v1;
        return input - k * v1 - v2;
    }
};

void AddLayer(const Layer& layer, std::vector<float>& out) {
    auto first = std::size_t(layer.start * kSampleRate);
    auto frames = std::size_t((layer.length + layer.release) * kSampleRate) + 1;
    // Only ever grows the buffer, because an earlier layer may end later than this one; the
    // samples are then added, not overwritten.
    if (out.size() < first + frames) out.resize(first + frames, 0);
    double gain = std::pow(10.0, layer.gain_db / 20);
    double phase = 0;
    double modulator = 0;
    Filter filter;
    // A fixed seed makes every bake of a recipe give the same noise; each noise layer starts on
    // the same sequence.
    std::uint32_t noise = kNoiseSeed;
    for (std::size_t i = 0; i < frames; ++i) {
        double t = double(i) / kSampleRate;
        double hz = Along(layer.pitch, t, layer.length, true);
        // 1200 cents make an octave, so a vibrato of 50 cents at 440 Hz peaks near 453 Hz.
        if (layer.vibrato_rate > 0)
            hz *= std::pow(2.0, layer.vibrato_cents / 1200 * std::sin(kTwoPi * layer.vibrato_rate * t));
        double step = hz / kSampleRate;
        double modulated = phase;
        if (layer.fm_ratio > 0) {
            double depth = Along(layer.fm_depth, t, layer.length, false);
            // The depth is in radians, hence the division into cycles. The result may be negative
            // or above 1, so it is wrapped below before the oscillator sees it.
            modulated = phase + depth * std::sin(kTwoPi * modulator) / kTwoPi;
            modulator = std::fmod(modulator + step * layer.fm_ratio, 1.0);
        }
        modulated -= std::floor(modulated);
        double sample = Oscillator(layer.wave, modulated, step, noise);
        if (layer.filter != FilterKind::None) {
            sample = filter.Run(layer.filter, sample, Along(layer.cutoff, t, layer.length, true), layer.resonance);
        }
        out[first + i] += float(sample * Envelope(layer, t) * gain);
        // The phase is accumulated rather than computed from t, so a gliding pitch changes without
        // a jump in the wave.
        phase = std::fmod(phase + step, 1.0);
    }
}

// Four damped echoes in parallel, then two diffusers in a row: a small soft room.
void AddReverb(std::vector<float>& dry, double wet) {
    static constexpr std::array<int, 4> kCombs = {1116, 1188, 1277, 1356};
    static constexpr std::array<int, 2> kDiffusers = {556, 441};
    constexpr double kFeedback = 0.78;
    constexpr double kDamping = 0.3;
    constexpr double kDiffusion = 0.5;
    // Makes room for the echo to ring on after the last layer: 1.5 s is 66150 more samples.
    dry.resize(dry.size() + std::size_t(kReverbSeconds * kSampleRate), 0);
    std::vector<float> room(dry.size(), 0);
    for (int delay : kCombs) {
        std::vector<double> line(std::size_t(delay), 0);
        double damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring: this slot holds what was stored one full delay ago, and must be
            // read before it is overwritten.
            double& slot = line[i % line.size()];
            // Smoothing what is fed back makes high frequencies die away sooner than low ones with
            // each pass.
            damped = slot * (1 - kDamping) + damped * kDamping;
            room[i] += float(slot / kCombs.size());
            slot = dry[i] + damped * kFeedback;
        }
    }
    for (int delay : kDiffusers) {
        std::vector<double> line(std::size_t(delay), 0);
        for (std::size_t i = 0; i < room.size(); ++i) {
            double& slot = line[i % line.size()];
            double input = room[i];
            room[i] = float(slot - input * kDiffusion);
            slot = input + slot * kDiffusion;
        }
    }
    for (std::size_t i = 0; i < dry.size(); ++i)
        dry[i] = float(dry[i] * (1 - wet) + room[i] * wet);
}

// Drops what is silent at the end and fades the last few milliseconds, so the clip stops without a click.
void Trim(std::vector<float>& samples) {
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < kSilent)
        --end;
    samples.resize(end);
    // At most 220 samples at 44100 Hz, fewer for a very short clip. The last sample is multiplied
    // by 0 and earlier ones by steadily more; an all-silent buffer is empty by now and skips the
    // loop.
    auto fade = std::min(samples.size(), std::size_t(kEndFadeSeconds * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= float(i) / float(fade);
}

}  // namespace

Sound PlayRecipe(const Recipe& recipe) {
    Sound sound;
    for (const Layer& layer : recipe.layers)
        AddLayer(layer, sound.samples);
    if (recipe.reverb > 0) AddReverb(sound.samples, recipe.reverb);
    Trim(sound.samples);
    return sound;
}

}  // namespace bake
