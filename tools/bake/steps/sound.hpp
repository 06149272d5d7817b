// Sound as the bake handles it before encoding: interleaved float samples at the game's one sample rate, and the
// levelling that makes every clip about as loud as the others without ever reaching full scale.
#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;

struct Sound {
    int channels = 1;
    std::vector<float> samples;  // interleaved

    std::size_t Frames() const { return samples.size() / std::size_t(channels); }
};

// Effects are brought to a louder level than music, so that music sits under them.
inline constexpr double kEffectLoudnessDb = -16;
inline constexpr double kMusicLoudnessDb = -21;
inline constexpr double kCeilingDb = -1.5;
// A clip whose loudest stretch, before levelling, is quieter than this is a mistake rather than a quiet sound.
inline constexpr double kSilenceFloorDb = -60;
// A source clips when one channel holds one value at or beyond full scale for this many samples in a row: levelling
// cannot round off a top that was cut flat.
inline constexpr std::size_t kClippedRunFrames = 16;

double Peak(const Sound& sound);
// The loudest stretch: root mean square over windows of 0.4 s (or the whole clip when shorter), in dB of full scale.
double LoudnessDb(const Sound& sound);

// The longest run of samples of one channel that stay at one value at or beyond full scale.
std::size_t LongestClippedRun(const Sound& sound);

// Scales the clip to `loudness_db`, or less where its peak would pass `ceiling_db`.
void Level(Sound& sound, double loudness_db, double ceiling_db = kCeilingDb);

// Ogg Vorbis at kSampleRate, written through a temporary file.
void WriteOgg(const Sound& sound, const std::filesystem::path& file);

}  // namespace bake
