// Recipes: sound effects made by shaped synthesis, as layers of simple voices mixed together.
//
//   # A soft pop: a round tone that drops quickly, with a breath of filtered noise.
//   reverb 0.15                     share of a small room's echo in the mix, 0..1 (default 0)
//   level -30                       how loud the clip is made, in dB of full scale: quieter than the effects' usual
//                                   level for a sound that plays often in the background, such as a footstep
//   layer sine                      sine, triangle, saw, square or noise
//     length 0.05                   seconds held before the release (default 0.1)
//     pitch g5 -> c5 0.04           Hz or a note name; `-> TO [SECONDS]` glides there (default: over what is left of
//                                   the length); further `-> TO [SECONDS]` glide on from there, one after another
//     envelope 0.002 0.03 0.4 0.06  attack, decay, sustain level and release
//   layer noise
//     start 0.005                   seconds after the clip begins (default 0)
//     filter lowpass 5000 -> 900 q 0.8   lowpass, highpass or bandpass; the cut-off may glide like the pitch
//     gain -12                      in dB (default 0)
//
// A layer may also have `fm RATIO DEPTH [-> DEPTH [SECONDS]]`, a sine modulator at RATIO times the pitch whose index
// glides like the pitch, and `vibrato RATE CENTS`. Glides of pitch and cut-off are exponential, of FM depth linear.
#pragma once

#include "bake/steps/sound.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

enum class Wave { Sine, Triangle, Saw, Square, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

// One stretch of a glide: on to `to` over `seconds` (a negative time means over what is left of the layer's length).
struct GlideStep {
    double to = 0;
    double seconds = -1;
};

// A value that starts at `from` and may move through its steps one after another.
struct Glide {
    double from = 0;
    std::vector<GlideStep> steps;
};

struct Layer {
    Wave wave = Wave::Sine;
    double start = 0;
    double length = 0.1;
    Glide pitch{440, {}};
    double attack = 0.005;
    double decay = 0.05;
    double sustain = 0.6;
    double release = 0.1;
    double fm_ratio = 0;
    Glide fm_depth{0, {}};
    FilterKind filter = FilterKind::None;
    Glide cutoff{1000, {}};
    double resonance = 0.707;
    double vibrato_rate = 0;
    double vibrato_cents = 0;
    double gain_db = 0;
    int line = 0;
};

// The quietest level a recipe may ask for.
inline constexpr double kQuietestLevelDb = -48;

struct Recipe {
    double reverb = 0;
    double level_db = kEffectLoudnessDb;
    std::vector<Layer> layers;
};

// Throws BakeError naming the file and line of a fault.
Recipe ParseRecipe(const std::filesystem::path& file, const std::string& text);

}  // namespace bake
