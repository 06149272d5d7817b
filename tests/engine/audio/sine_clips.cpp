/*
 * Synthesises a sine wave and encodes it as an Ogg Vorbis file through libvorbis and libogg.
 * Samples go in blocks into the Vorbis analysis, which yields packets; the packets enter an Ogg
 * stream, and WritePages moves its finished pages to the file. The three header packets must come
 * first, and the end has to be signalled to the encoder before the last packets come out.
 */
#include "sine_clips.hpp"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

namespace testing_support {
namespace {
constexpr int kRate = 44100;
constexpr float kQuality = 0.4f;
constexpr int kBlock = 1024;

// Without flush only pages that libogg considers full are written; with it, whatever is waiting
// goes out as well.
void WritePages(ogg_stream_state& stream, std::ofstream& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}
}  // namespace

void WriteToneClip(const std::filesystem::path& file, Tone tone) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, tone.channels, kRate, kQuality) != 0) throw std::runtime_error("encoder");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, header_comment, header_code;
    vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &header_comment);
    ogg_stream_packetin(&stream, &header_code);
    // Flushing here makes the audio begin on a fresh page, as Vorbis in Ogg requires.
    WritePages(stream, out, true);

    long total = long(tone.seconds * kRate);
    long done = 0;
    bool ended = false;
    bool closed = false;
    while (!ended) {
        long count = std::min<long>(kBlock, total - done);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, int(count));
            for (long i = 0; i < count; ++i) {
                // The phase comes from the position in the whole clip, so the wave runs on
                // smoothly from one block to the next.
                float value =
                    tone.amplitude * std::sin(2 * std::numbers::pi_v<float> * tone.frequency * float(done + i) / kRate);
                for (int c = 0; c < tone.channels; ++c)
                    buffer[c][i] = value;
            }
            vorbis_analysis_wrote(&dsp, int(count));
            done += count;
        } else if (!closed) {
            // Zero samples mark the end of input. It is said once; the loop then runs until a
            // packet carries the end-of-stream flag.
            vorbis_analysis_wrote(&dsp, 0);
            closed = true;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                WritePages(stream, out, false);
                ended = ended || packet.e_o_s;
            }
        }
    }
    WritePages(stream, out, true);
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

}  // namespace testing_support
