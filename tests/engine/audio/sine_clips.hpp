// Writes small Ogg Vorbis clips of pure tones into a folder, as test fixtures for the sound player.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

struct Tone {
    float frequency = 440;
    float seconds = 0.5f;
    int channels = 1;
    float amplitude = 0.25f;
};

void WriteToneClip(const std::filesystem::path& file, Tone tone);

}  // namespace testing_support
