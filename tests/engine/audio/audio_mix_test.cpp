// The mix as a whole: buses that a switch sets for sources made later too, one start per clip and frame with a cap of
// voices per clip, a limiter on the master mix, and the gentle placement of flat sources.
#include "audio_fixture.hpp"

#include <algorithm>

using namespace engine;
using namespace audio_testing;

namespace {
constexpr float kFullScale = 1.001f;

float Peak(const std::vector<float>& stereo) {
    float peak = 0;
    for (float sample : stereo)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

long Starts(const Audio& audio, const std::string& clip) {
    return std::count_if(audio.heard().begin(), audio.heard().end(),
                         [&](const Audio::Heard& heard) { return heard.clip == clip; });
}
}  // namespace

TEST_F(AudioTest, ACrowdOfOneClipIsHeardAsOne) {
    Audio& audio = Open(AudioBackend::Silent);
    Clip blip = audio.Load("QV-blip");
    Clip low = audio.Load("QV-low");
    std::vector<AudioSource*> crowd;
    for (int i = 0; i < 6; ++i)
        crowd.push_back(&MakeSource());
    // Six pets step on one frame: one step sounds, and another clip on that frame still starts.
    for (AudioSource* source : crowd)
        source->PlayOneShot(blip);
    crowd[1]->PlayOneShot(low);
    EXPECT_EQ(Starts(audio, "QV-blip"), 1);
    EXPECT_EQ(Starts(audio, "QV-low"), 1);
    // Frame after frame, the clip keeps at most its cap of voices at once, and starts again once one has ended.
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        crowd[std::size_t(frame)]->PlayOneShot(blip);
    }
    EXPECT_EQ(Starts(audio, "QV-blip"), Audio::kVoicesPerClip);
    Run(0.2);
    crowd[0]->PlayOneShot(blip);
    EXPECT_EQ(Starts(audio, "QV-blip"), Audio::kVoicesPerClip + 1);
    // A looping clip is no crowd: music starts whatever else plays it.
    AudioSource& music = MakeSource();
    music.loop = true;
    music.SetClip(blip);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(AudioTest, BusesHoldForSourcesMadeLater) {
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    constexpr int kMusicBus = 1;
    audio->SetBusGain(0, 0.0f);
    AudioSource& late = MakeSource();
    late.SetClip(audio->Load("QV-low"));
    late.Play();
    Frames(1);
    EXPECT_LT(Measure(audio->Render(kMeasure)).left, 1e-4f) << "a source made after its bus was silenced";
    AudioSource& music = MakeSource();
    music.bus = kMusicBus;
    music.SetClip(audio->Load("QV-low"));
    music.Play();
    Frames(1);
    float full = Measure(audio->Render(kMeasure)).left;
    EXPECT_GT(full, 0.05f) << "another bus plays on";
    // A slide over a second is half-way after half of it, in unscaled time.
    audio->SetBusGain(kMusicBus, 0.0f, 1.0f);
    Time::SetScale(0);
    Run(0.5);
    Time::SetScale(1);
    EXPECT_NEAR(audio->busGain(kMusicBus), 0.5f, 0.05f);
    Run(0.6);
    EXPECT_EQ(audio->busGain(kMusicBus), 0.0f);
}

TEST_F(AudioTest, TheMasterMixNeverPassesFullScale) {
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    // Eight loud tones of their own on one frame add up to four times full scale before the limiter.
    for (int i = 0; i < 8; ++i) {
        std::string name = fmt::format("QV-loud-{}", i);
        testing_support::WriteToneClip(folder_ / "sounds" / (name + ".ogg"), Tone{kTone, 0.5f, 1, 0.5f});
        MakeSource().PlayOneShot(audio->Load(name));
    }
    Frames(1);
    std::vector<float> mix = audio->Render(kMeasure * 2);
    // As close to full scale as the limiter's own rounding comes.
    EXPECT_LE(Peak(mix), kFullScale);
    EXPECT_GT(Measure(mix).left, 0.2f) << "the limiter holds the peaks, not the whole mix down";
}

TEST_F(AudioTest, FlatSourcesArePlacedGently) {
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    AudioSource& source = MakeSource();
    source.loop = true;
    source.SetClip(audio->Load("QV-low"));
    source.Play();
    Frames(1);
    Levels centred = Measure(audio->Render(kMeasure));
    EXPECT_NEAR(centred.left / centred.right, 1.0f, 0.01f);
    source.pan = 0.3f;
    Frames(1);
    Levels right = Measure(audio->Render(kMeasure));
    EXPECT_GT(right.right / right.left, 1.2f);
    EXPECT_GT(right.left, 0.3f * right.right) << "still heard with the other ear";
}
