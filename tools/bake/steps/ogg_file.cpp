/*
 * Encodes a sound as Ogg Vorbis into a temporary file and renames it when complete. Samples pass
 * through the encoder as blocks, then packets, then pages, and each stage is drained before more
 * samples are fed in.
 */
#include "bake/steps/bake_step.hpp"
#include "bake/steps/sound.hpp"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

namespace bake {

namespace {

constexpr float kQuality = 0.5f;
constexpr int kBlock = 1024;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// libvorbis's encoder state, torn down in reverse order.
struct Encoder {
    // These structs hold pointers to one another (dsp to info, block to dsp), so an Encoder must
    // stay where it was built and not be copied.
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;

    Encoder(int channels) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channels, kSampleRate, kQuality) != 0) {
            // The destructor does not run when the constructor throws, so info is cleared by hand.
            vorbis_info_clear(&info);
            throw std::runtime_error("the Vorbis encoder refused its settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        // A fixed serial number keeps a rebaked clip byte for byte the same.
        ogg_stream_init(&stream, 1);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

void WritePage(std::FILE* file, const ogg_page& page) {
    std::fwrite(page.header, 1, std::size_t(page.header_len), file);
    std::fwrite(page.body, 1, std::size_t(page.body_len), file);
}

}  // namespace

void WriteOgg(const Sound& sound, const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".part";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(temporary.c_str(), "wb"));
    if (!file) throw BakeError(temporary, "", "cannot be written");
    Encoder encoder(sound.channels);

    ogg_packet header;
    ogg_packet comments;
    ogg_packet codebooks;
    // Vorbis wants its three header packets first and in this order.
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&encoder.stream, &header);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    ogg_page page;
    // Flushing forces out a page even when it is not full, so the audio begins on a page of its
    // own, as the format demands.
    while (ogg_stream_flush(&encoder.stream, &page) != 0)
        WritePage(file.get(), page);

    std::size_t frames = sound.Frames();
    // The <= allows one extra pass that ends the stream. 2500 frames go in as 1024, 1024 and 452,
    // then count is 0 and done becomes 2501. A sound without frames goes straight to that last
    // pass.
    for (std::size_t done = 0; done <= frames;) {
        std::size_t count = std::min<std::size_t>(kBlock, frames - done);
        if (count == 0) {
            // No more samples: this tells the encoder to finish the stream.
            vorbis_analysis_wrote(&encoder.dsp, 0);
            done = frames + 1;
        } else {
            float** buffer = vorbis_analysis_buffer(&encoder.dsp, int(count));
            for (std::size_t i = 0; i < count; ++i) {
                for (int channel = 0; channel < sound.channels; ++channel) {
                    // Samples are interleaved, while the encoder wants one array per channel: in
                    // stereo, frame 3 of channel 1 is sample 7.
                    buffer[channel][i] = sound.samples[(done + i) * std::size_t(sound.channels) + std::size_t(channel)];
                }
            }
            vorbis_analysis_wrote(&encoder.dsp, int(count));
            done += count;
        }
        // The encoder holds samples back until it has enough for a block, so a pass may yield none
        // or several.
        while (vorbis_analysis_blockout(&encoder.dsp, &encoder.block) == 1) {
            vorbis_analysis(&encoder.block, nullptr);
            vorbis_bitrate_addblock(&encoder.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&encoder.dsp, &packet) == 1) {
                ogg_stream_packetin(&encoder.stream, &packet);
                // pageout gives only pages that are full enough; the flush after the loop writes
                // what remains.
                while (ogg_stream_pageout(&encoder.stream, &page) != 0)
                    WritePage(file.get(), page);
            }
        }
    }
    while (ogg_stream_flush(&encoder.stream, &page) != 0)
        WritePage(file.get(), page);
    if (std::fflush(file.get()) != 0) throw BakeError(temporary, "", "cannot be written");
    // Closes the file before the rename.
    file.reset();
    std::filesystem::rename(temporary, path);
}

}  // namespace bake
