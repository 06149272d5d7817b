// Decoding of Ogg Vorbis clips: whole for short clips, and in pieces queued on an output voice for long ones.
#pragma once

#include "engine/audio/audio.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ClipInfo {
    int channels = 0;
    int frequency = 0;
    std::int64_t frames = 0;
    double seconds = 0;
};

// Reads the header; throws std::runtime_error naming the file when it is not a readable clip.
ClipInfo ReadClipInfo(const std::string& path);
// Every sample, 16-bit, channels interleaved.
std::vector<std::int16_t> DecodeClip(const std::string& path);

// A long clip played from its file: a few buffers decoded ahead and refilled as the voice plays them.
struct AudioStream {
    explicit AudioStream(const AudioClip& clip);
    ~AudioStream();
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;

    // Queues the first pieces from `seconds` on the output voice.
    void Begin(unsigned source, double seconds, bool loop);
    // Refills what the voice has played; restarts it when it ran dry while it should play.
    void Pump(unsigned source, bool loop, bool should_play);
    // Unqueues everything from the voice.
    void End(unsigned source);

private:
    bool Fill(unsigned buffer, bool loop);

    void* file_ = nullptr;
    int channels_ = 0;
    int frequency_ = 0;
    std::vector<unsigned> buffers_;
    std::vector<std::int16_t> scratch_;
    bool finished_ = false;
};

}  // namespace engine
