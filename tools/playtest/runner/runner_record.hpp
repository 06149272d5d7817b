// What a scripted run hears: with a `record` step in the script the run plays through the in-memory loopback mixer,
// one frame of sound for every frame of the virtual clock, so a journey can keep the mix as a wave file and compare
// the level of a stretch of it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace playtest {

// Levels of a stretch of the mix: RMS and peak in dBFS over both channels, how many frames reached full scale, and
// how much louder the left channel is than the right, in dB.
struct Levels {
    double rms = 0;
    double peak = 0;
    double clipped = 0;
    double balance = 0;
    double seconds = 0;
};

class Recorder {
public:
    // Renders the loopback mixer after every frame of the engine from now on; the mix is kept once `Start` is called.
    explicit Recorder(engine::Engine& engine);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    // Keeps the mix from now on, to be written to `file` when the run ends or the next recording starts.
    void Start(const std::filesystem::path& file);
    bool recording() const { return !file_.empty(); }
    // The levels of what was kept since the given unscaled time (from the start of the recording at the earliest).
    Levels Measure(double since) const;
    // Writes what was kept so far as 16-bit stereo PCM.
    void Write() const;

private:
    void Capture();

    engine::Engine& engine_;
    std::uint64_t hook_ = 0;
    std::filesystem::path file_;
    double started_ = 0;
    double owed_frames_ = 0;
    std::vector<float> samples_;
};

// The number a `loudness MEASURE` condition compares: rms, peak, clipped or balance; none for another word.
std::optional<double> LevelOf(const Levels& levels, const std::string& measure);

}  // namespace playtest
