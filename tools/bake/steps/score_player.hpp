// Plays a score through FluidSynth, faster than real time, into samples.
#pragma once

#include "bake/steps/score.hpp"
#include "bake/steps/sound.hpp"

#include <filesystem>

namespace bake {

// The General MIDI soundfont that the system's package installs; throws BakeError naming `needed_by` if there is none.
std::filesystem::path FindSoundfont(const std::filesystem::path& needed_by);

// A looping score comes back exactly as long as the score, with the notes still ringing at its end mixed into its
// start, so that it repeats without a seam. Any other score keeps its tail until it falls silent.
Sound PlayScore(const Score& score, int channels, const std::filesystem::path& soundfont);

}  // namespace bake
