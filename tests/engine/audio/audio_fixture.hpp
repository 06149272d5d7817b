// The sound tests' room: a few tone clips in a folder of their own, the sound service opened on the backend a test
// asks for, and the levels of what the loopback mixer renders.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"
#include "sine_clips.hpp"
#include "support/engine_test.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cmath>
#include <vector>

namespace audio_testing {

using namespace engine;
using testing_support::Tone;

inline constexpr float kTone = 440;
// The first samples after a start are skipped: the mixer fades gain changes in.
inline constexpr int kSettle = 2048;
inline constexpr int kMeasure = 8192;

struct Levels {
    float left = 0;
    float right = 0;
    int crossings = 0;
};

inline Levels Measure(const std::vector<float>& stereo, int skip = kSettle) {
    Levels levels;
    double left = 0;
    double right = 0;
    int frames = 0;
    for (std::size_t i = std::size_t(skip) * 2; i + 1 < stereo.size(); i += 2, ++frames) {
        left += stereo[i] * stereo[i];
        right += stereo[i + 1] * stereo[i + 1];
        if (i >= 2 && (stereo[i - 2] < 0) != (stereo[i] < 0)) ++levels.crossings;
    }
    levels.left = float(std::sqrt(left / std::max(frames, 1)));
    levels.right = float(std::sqrt(right / std::max(frames, 1)));
    return levels;
}

class AudioTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        folder_ = io::fs::temp_directory_path() / fmt::format("audio-test-{}", ::getpid());
        io::fs::remove_all(folder_);
        testing_support::WriteToneClip(folder_ / "sounds" / "QV-tone.ogg", Tone{kTone, 0.5f});
        testing_support::WriteToneClip(folder_ / "sounds" / "QV-low.ogg", Tone{kTone / 2, 1.0f});
        testing_support::WriteToneClip(folder_ / "sounds" / "QV-blip.ogg", Tone{kTone, 0.1f});
        io::SetAssetsFolder(folder_);
        EngineTest::SetUp();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Audio::UseBackend(AudioBackend::Device);
        io::fs::remove_all(folder_);
    }

    // Opens the sound service with the given backend.
    Audio& Open(AudioBackend backend) {
        Audio::UseBackend(backend);
        return engine().Get<Audio>();
    }
    // The loopback service, or a skip where the library cannot render into memory.
    Audio* Loopback() {
        Audio& audio = Open(AudioBackend::Loopback);
        return audio.loopback() ? &audio : nullptr;
    }

    AudioSource& MakeSource(glm::vec3 at = glm::vec3(0)) {
        Object& object = scene().Create("speaker");
        object.transform().SetPosition(at);
        return object.AddComponent<AudioSource>();
    }

    io::fs::path folder_;
};
}  // namespace audio_testing
