/*
 * Decodes Ogg Vorbis through vorbisfile into interleaved 16-bit samples, either a whole clip at
 * once or in chunks that feed an OpenAL source. A stream owns its open decoder, its buffers and
 * one scratch chunk, while the source belongs to the caller and is passed to each call. Begin
 * seeks and fills the queue, Pump recycles the buffers the source has played, and End empties the
 * queue. Begin and Pump share Fill, which continues from the decoder's current position and sets
 * finished_ when nothing is left.
 */
#include "engine/audio/audio_stream.hpp"

#include <AL/al.h>
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <stdexcept>

namespace engine {
namespace {
// Four chunks of 8192 frames are 32768 frames, about 0.74 s at 44100 Hz: the longest gap between
// Pump calls before the source runs dry.
constexpr int kStreamBuffers = 4;
constexpr int kChunkFrames = 8192;
constexpr int kWordBytes = 2;
constexpr int kLittleEndian = 0;
constexpr int kSigned = 1;

// The caller owns the result and must release it with CloseFile. After a failed open only the
// struct itself is left to free.
OggVorbis_File* OpenFile(const std::string& path) {
    auto* file = new OggVorbis_File;
    if (ov_fopen(path.c_str(), file) != 0) {
        delete file;
        throw std::runtime_error(fmt::format("{}: not a readable Ogg Vorbis file", path));
    }
    return file;
}

void CloseFile(OggVorbis_File* file) {
    ov_clear(file);
    delete file;
}

// Fills `samples` from the file; returns the frames read, 0 at the end.
long ReadFrames(OggVorbis_File* file, std::int16_t* samples, long frames, int channels) {
    long wanted = frames * channels * kWordBytes;
    long got = 0;
    // ov_read may return far fewer bytes than asked for, so one call is not enough to fill the
    // chunk.
    while (got < wanted) {
        int section = 0;
        long read = ov_read(file, reinterpret_cast<char*>(samples) + got, int(wanted - got), kLittleEndian, kWordBytes,
                            kSigned, &section);
        if (read <= 0) break;
        got += read;
    }
    return got / (channels * kWordBytes);
}

ALenum Format(int channels) {
    return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}
}  // namespace

ClipInfo ReadClipInfo(const std::string& path) {
    OggVorbis_File* file = OpenFile(path);
    vorbis_info* info = ov_info(file, -1);
    // The info belongs to the decoder, so its values are copied out before the file is closed.
    ClipInfo clip{info->channels, int(info->rate), std::int64_t(ov_pcm_total(file, -1)), ov_time_total(file, -1)};
    CloseFile(file);
    // Checked after closing, so the throw leaves no decoder open.
    if (clip.channels < 1 || clip.channels > 2)
        throw std::runtime_error(fmt::format("{}: {} channels", path, clip.channels));
    return clip;
}

std::vector<std::int16_t> DecodeClip(const std::string& path) {
    OggVorbis_File* file = OpenFile(path);
    int channels = ov_info(file, -1)->channels;
    // ov_pcm_total counts frames, not samples: 1000 stereo frames need 2000 entries.
    std::vector<std::int16_t> samples(std::size_t(ov_pcm_total(file, -1) * channels));
    long frames = ReadFrames(file, samples.data(), long(samples.size() / std::size_t(channels)), channels);
    samples.resize(std::size_t(frames * channels));
    CloseFile(file);
    return samples;
}

AudioStream::AudioStream(const AudioClip& clip) {
    auto* file = OpenFile(clip.path_);
    file_ = file;
    channels_ = ov_info(file, -1)->channels;
    frequency_ = int(ov_info(file, -1)->rate);
    buffers_.resize(kStreamBuffers);
    alGenBuffers(kStreamBuffers, buffers_.data());
    scratch_.resize(std::size_t(kChunkFrames * channels_));
}

AudioStream::~AudioStream() {
    // OpenAL refuses to delete buffers still queued on a source, so End must have run on it first.
    alDeleteBuffers(ALsizei(buffers_.size()), buffers_.data());
    CloseFile(static_cast<OggVorbis_File*>(file_));
}

bool AudioStream::Fill(unsigned buffer, bool loop) {
    auto* file = static_cast<OggVorbis_File*>(file_);
    long frames = ReadFrames(file, scratch_.data(), kChunkFrames, channels_);
    if (frames < kChunkFrames && loop) {
        // With 3000 frames left before the end, the other 5192 come from the clip's start in the
        // same buffer, so the loop has no gap.
        ov_pcm_seek(file, 0);
        frames += ReadFrames(file, scratch_.data() + frames * channels_, kChunkFrames - frames, channels_);
    }
    if (frames == 0) {
        finished_ = true;
        return false;
    }
    alBufferData(buffer, Format(channels_), scratch_.data(), ALsizei(frames * channels_ * kWordBytes), frequency_);
    return true;
}

void AudioStream::Begin(unsigned source, double seconds, bool loop) {
    // Buffers queued by an earlier Begin must be detached before they can be given new data.
    End(source);
    finished_ = false;
    ov_time_seek(static_cast<OggVorbis_File*>(file_), seconds);
    for (unsigned buffer : buffers_) {
        // A clip of 20000 frames without looping fills 8192, 8192 and 3616, and the fourth buffer
        // stays unqueued.
        if (!Fill(buffer, loop)) break;
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

void AudioStream::Pump(unsigned source, bool loop, bool should_play) {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (ALint i = 0; i < processed; ++i) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        if (!finished_ && Fill(buffer, loop)) alSourceQueueBuffers(source, 1, &buffer);
    }
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    ALint queued = 0;
    alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
    // A source that played its whole queue has stopped by itself and ignores new buffers until it
    // is played again. An empty queue means the clip is over.
    if (should_play && state == AL_STOPPED && queued > 0) alSourcePlay(source);
}

void AudioStream::End(unsigned source) {
    alSourceStop(source);
    // Clearing AL_BUFFER detaches the whole queue, but is allowed only on a source that is not
    // playing or paused, hence the stop first.
    alSourcei(source, AL_BUFFER, 0);
}

}  // namespace engine
