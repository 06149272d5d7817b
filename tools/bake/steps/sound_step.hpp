// The sounds step: music scores and effect recipes become levelled Ogg Vorbis clips under sounds/.
#pragma once

#include "bake/steps/sound.hpp"

#include <filesystem>

namespace bake {

// Renders one source as the bake would, before encoding: sounds/music/*.score as stereo music, and
// sounds/effects/*.recipe or *.score as mono effects, each levelled.
Sound RenderSoundSource(const std::filesystem::path& source);

// Bakes SOURCES/sounds/{music,effects}/* into OUTPUTS/sounds/<name>.ogg, redoing only clips whose source changed,
// and removes clips whose source is gone. Returns how many clips were baked.
int BakeSounds(const std::filesystem::path& sources, const std::filesystem::path& outputs);

}  // namespace bake
