/*
 * Measures a sound's peak, loudness and clipping, and scales it to a wanted loudness. Level relies
 * on Peak and LoudnessDb, and changes the samples in place.
 */
#include "bake/steps/sound.hpp"

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

constexpr double kWindowSeconds = 0.4;
constexpr double kHopSeconds = 0.1;
// Floor for the logarithm: an amplitude of zero gives -180 dB, not minus infinity.
constexpr double kSilence = 1e-9;

double ToDb(double amplitude) {
    return 20 * std::log10(std::max(amplitude, kSilence));
}
double FromDb(double db) {
    return std::pow(10.0, db / 20);
}

}  // namespace

double Peak(const Sound& sound) {
    double peak = 0;
    for (float sample : sound.samples)
        peak = std::max(peak, double(std::abs(sample)));
    return peak;
}

// Returns the RMS level of the loudest window, so quiet stretches do not pull the result down. A
// sound shorter than a window is measured whole.
double LoudnessDb(const Sound& sound) {
    std::size_t frames = sound.Frames();
    if (frames == 0) return ToDb(0);
    std::size_t window = std::min(frames, std::size_t(kWindowSeconds * kSampleRate));
    std::size_t hop = std::max<std::size_t>(1, std::size_t(kHopSeconds * kSampleRate));
    // Running sums of squares make every window cheap.
    std::vector<double> sums(frames + 1, 0);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        double square = 0;
        for (int channel = 0; channel < sound.channels; ++channel) {
            double sample = sound.samples[frame * std::size_t(sound.channels) + std::size_t(channel)];
            square += sample * sample;
        }
        // sums[n] covers the first n frames, averaged over the channels, so a window's total is
        // one subtraction.
        sums[frame + 1] = sums[frame] + square / sound.channels;
    }
    double loudest = 0;
    for (std::size_t start = 0; start + window <= frames; start += hop) {
        loudest = std::max(loudest, (sums[start + window] - sums[start]) / double(window));
    }
    return ToDb(std::sqrt(loudest));
}

std::size_t LongestClippedRun(const Sound& sound) {
    std::size_t longest = 0;
    auto channels = std::size_t(sound.channels);
    for (std::size_t channel = 0; channel < channels; ++channel) {
        std::size_t run = 0;
        float held = 0;
        for (std::size_t i = channel; i < sound.samples.size(); i += channels) {
            float sample = sound.samples[i];
            bool full = std::abs(sample) >= 1.0f;
            // Only equal full-scale neighbours extend a run: 1, 1, 1, 0.5 gives 3, while 1, -1
            // starts again at 1.
            run = !full ? 0 : (run > 0 && sample == held ? run + 1 : 1);
            held = sample;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

void Level(Sound& sound, double loudness_db, double ceiling_db) {
    double peak = Peak(sound);
    // Near silence there is nothing to raise, and the division by peak below would blow up.
    if (peak < kSilence) return;
    double gain = FromDb(loudness_db - LoudnessDb(sound));
    // The ceiling wins over the loudness. Going from -26 to -20 dB asks for a gain of about 2, but
    // a peak of 0.8 under a -1 dB ceiling allows only 0.891 / 0.8, about 1.11.
    gain = std::min(gain, FromDb(ceiling_db) / peak);
    for (float& sample : sound.samples)
        sample = float(sample * gain);
}

}  // namespace bake
