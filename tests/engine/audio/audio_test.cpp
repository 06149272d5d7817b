// Sound playback: clips by name, the time a source keeps with or without a sound card, one-shots, pitch, position,
// roll-off and streamed music. Levels are measured on samples rendered into memory where the library can.
#include "engine/audio/audio_source.hpp"

#include "engine/audio/audio_reverb_zone.hpp"

#include "audio_fixture.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"

using namespace engine;
using namespace audio_testing;
using testing_support::Tone;

TEST_F(AudioTest, ClipsByNameWithTheirLength) {
    Audio& audio = Open(AudioBackend::Silent);
    Clip tone = audio.Load("QV-tone");
    ASSERT_TRUE(tone);
    // The fixture writes QV-tone as 0.5 s of mono sound at 44100 Hz, so these values check what
    // the decoder reads back from a real file.
    EXPECT_NEAR(tone->length(), 0.5f, 0.01f);
    EXPECT_EQ(tone->channels(), 1);
    EXPECT_EQ(tone->frequency(), 44100);
    EXPECT_FALSE(tone->streamed());
    EXPECT_EQ(audio.Load("QV-tone"), tone) << "clips are loaded once";
    EXPECT_TRUE(audio.Exists("QV-low"));
    // Seen from the sounds folder this path leads back to a clip that does exist, so the refusal
    // is about the form of the name and not about a missing file.
    EXPECT_FALSE(audio.Exists("../sounds/QV-tone"));
    // The count matches the two failing loads below, one for the unknown name and one for the
    // path. Keep it in step when a failing call is added or removed.
    ExpectErrors(2);
    log::SetQuiet(true);
    EXPECT_FALSE(audio.Load("QV-nothing"));
    EXPECT_FALSE(audio.Load("../sounds/QV-tone"));
    log::SetQuiet(false);
}

// Without a sound card a source keeps the time a real one would: play, pitch, loop, pause, seek and the end.
TEST_F(AudioTest, SilentSourcesKeepTime) {
    Audio& audio = Open(AudioBackend::Silent);
    ASSERT_TRUE(audio.silent());
    AudioSource& source = MakeSource();
    source.SetClip(audio.Load("QV-low"));
    source.Play();
    Run(0.25);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.25f, 0.02f);
    // QV-low lasts one second. A quarter second at pitch 1 gives 0.25, and another quarter at
    // pitch 2 adds 0.5, hence 0.75. The tolerance doubles with the pitch.
    source.SetPitch(2);
    Run(0.25);
    EXPECT_NEAR(source.time(), 0.75f, 0.04f);
    source.Pause();
    Run(0.5);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.75f, 0.04f);
    source.UnPause();
    // The pitch is still 2, so 0.75 + 0.2 * 2 = 1.15 runs past the one-second clip. A source that
    // has ended reports time 0, not the clip's length.
    Run(0.2);
    EXPECT_FALSE(source.isPlaying()) << "the clip has ended";
    EXPECT_EQ(source.time(), 0.0f);

    source.SetPitch(1);
    source.loop = true;
    // The position is set while the source is stopped, and Play must start from it: 0.9 + 0.2 =
    // 1.1 wraps to 0.1. The two pauses that follow have to leave exactly this value standing.
    source.SetTime(0.9f);
    source.Play();
    Run(0.2);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_NEAR(source.time(), 0.1f, 0.03f) << "a loop wraps around";
    AudioListener::SetPause(true);
    Run(0.3);
    EXPECT_NEAR(source.time(), 0.1f, 0.03f) << "the listener's pause holds every source";
    AudioListener::SetPause(false);
    engine().Pause(true);
    Run(0.3);
    EXPECT_NEAR(source.time(), 0.1f, 0.03f) << "so does the system's pause";
    engine().Pause(false);
    // Only this 0.1 s counts after both pauses are lifted, so 0.1 becomes 0.2. Time caught up from
    // the pauses would show here as a jump.
    Run(0.1);
    EXPECT_NEAR(source.time(), 0.2f, 0.03f);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAndAreHeard) {
    Audio& audio = Open(AudioBackend::Silent);
    AudioSource& source = MakeSource();
    Clip tone = audio.Load("QV-tone");
    source.PlayOneShot(tone);
    // The gap puts the two one-shots on different frames. A clip starts once per frame, so without
    // it the second call would be dropped and heard() would hold one entry.
    Run(0.1);
    source.PlayOneShot(tone, 0.5f);
    EXPECT_FALSE(source.isPlaying()) << "one-shots are not the source's clip";
    EXPECT_TRUE(audio.WasHeard("QV-tone"));
    EXPECT_EQ(audio.heard().size(), 2u);
    EXPECT_FALSE(audio.WasHeard("QV-low"));
    // The second argument is the earliest time that counts. One second ahead of now leaves out
    // both starts, although the clip was heard.
    EXPECT_FALSE(audio.WasHeard("QV-tone", Time::unscaledTime() + 1));
    // A disabled source plays nothing.
    source.SetEnabled(false);
    source.PlayOneShot(tone);
    EXPECT_EQ(audio.heard().size(), 2u);
}

TEST_F(AudioTest, RolloffCurves) {
    Open(AudioBackend::Silent);
    AudioSource& source = MakeSource();
    source.minDistance = 2;
    source.maxDistance = 10;
    struct Case {
        AudioRolloff mode;
        float distance;
        float gain;
    };
    // Logarithmic gain is the near distance over the distance, held at both ends: 2 / 4 = 0.5, and
    // 40 counts as 10, giving 2 / 10 = 0.2. Linear gain falls between the two distances: (10 - 6)
    // / (10 - 2) = 0.5. Custom curves are read at distance over far distance, without the near
    // one: 2.5 / 10 = 0.25 lies half-way between the first two keys and gives 0.75.
    const Case cases[] = {{AudioRolloff::Logarithmic, 1, 1},     {AudioRolloff::Logarithmic, 4, 0.5f},
                          {AudioRolloff::Logarithmic, 40, 0.2f}, {AudioRolloff::Linear, 2, 1},
                          {AudioRolloff::Linear, 6, 0.5f},       {AudioRolloff::Linear, 12, 0},
                          {AudioRolloff::Custom, 2.5f, 0.75f},   {AudioRolloff::Custom, 8, 0.2f},
                          {AudioRolloff::Custom, 20, 0}};
    source.rolloffKeys = {{0, 1}, {0.5f, 0.5f}, {1, 0}};
    for (const auto& c : cases) {
        source.rolloffMode = c.mode;
        EXPECT_NEAR(source.Attenuation(c.distance), c.gain, 1e-4f) << int(c.mode) << " at " << c.distance;
    }
    // The mode is still Custom from the last case, and the keys are still set. The function must
    // win over them: at 5 / 10 = 0.5 it gives 1 - 0.25 = 0.75, where the keys would give 0.5.
    source.rolloffFunction = [](float x) { return 1 - x * x; };
    EXPECT_NEAR(source.Attenuation(5), 0.75f, 1e-4f);
}

TEST_F(AudioTest, RenderedOneShotsAddUp) {
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    AudioSource& source = MakeSource();
    Clip tone = audio->Load("QV-tone");
    source.PlayOneShot(tone);
    Frames(1);
    float one = Measure(audio->Render(kMeasure)).left;
    EXPECT_GT(one, 0.05f);
    source.Stop();
    Frames(1);
    // These samples are thrown away so that the fade of the stopped one-shot cannot leak into the
    // next measurement.
    audio->Render(kSettle);
    source.PlayOneShot(tone);
    Frames(1);
    // The second start needs a frame of its own, but nothing is rendered between the two. The
    // tones therefore begin together and add in phase, which doubles the level. Half a period
    // apart, about 1.1 ms at 440 Hz, they would cancel out instead.
    source.PlayOneShot(tone);
    Frames(1);
    float two = Measure(audio->Render(kMeasure)).left;
    EXPECT_NEAR(two / one, 2.0f, 0.15f) << "two overlapping one-shots of one clip sound twice as loud";
    source.Stop();
    Frames(1);
    EXPECT_LT(Measure(audio->Render(kMeasure)).left, 0.01f);
}

TEST_F(AudioTest, RenderedPitchVolumeAndPosition) {
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    Object& ears = scene().Create("camera");
    ears.AddComponent<AudioListener>();
    AudioSource& source = MakeSource();
    source.SetClip(audio->Load("QV-low"));
    source.Play();
    Frames(1);
    Levels plain = Measure(audio->Render(kMeasure));
    source.SetPitch(2);
    Frames(1);
    Levels doubled = Measure(audio->Render(kMeasure));
    // Crossings stand in for frequency. Measure counts sign changes over the 6144 frames left
    // after the settling part, which at 44100 Hz is about 61 for this 220 Hz tone and about 123 an
    // octave up, so one crossing more or less stays within the tolerance.
    EXPECT_NEAR(float(doubled.crossings) / float(plain.crossings), 2.0f, 0.1f);

    source.SetPitch(1);
    AudioListener::SetVolume(0.5f);
    Frames(1);
    Levels half = Measure(audio->Render(kMeasure));
    EXPECT_NEAR(half.left / plain.left, 0.5f, 0.05f);
    AudioListener::SetVolume(1);

    // To the listener's right, in 3D: the right channel is louder. Turning the listener round swaps the sides.
    source.spatialBlend = 1;
    source.transform().SetPosition({3, 0, 0});
    // The clip does not loop, and the three renders so far have used up much of its one second,
    // the one at pitch 2 counting double. Without the rewind it could end during the measurements
    // below.
    source.SetTime(0);
    Frames(1);
    Levels right = Measure(audio->Render(kMeasure));
    EXPECT_GT(right.right, right.left * 1.5f);
    ears.transform().SetEulerAngles({0, 180, 0});
    Frames(1);
    Levels turned = Measure(audio->Render(kMeasure));
    EXPECT_GT(turned.left, turned.right * 1.5f);

    // Linear roll-off half-way between the distances halves the level.
    ears.transform().SetEulerAngles({0, 0, 0});
    source.rolloffMode = AudioRolloff::Linear;
    source.minDistance = 1;
    source.maxDistance = 5;
    // Both places lie on the z axis, so the panning stays the same and only the distance changes
    // the level. At 0.5 the source is inside the near distance and has gain 1; at 3 the gain is (5
    // - 3) / (5 - 1) = 0.5.
    source.transform().SetPosition({0, 0, 0.5f});
    source.SetTime(0);
    Frames(1);
    Levels near = Measure(audio->Render(kMeasure));
    source.transform().SetPosition({0, 0, 3});
    Frames(1);
    Levels middle = Measure(audio->Render(kMeasure));
    EXPECT_NEAR(middle.left / near.left, 0.5f, 0.05f);
}

TEST_F(AudioTest, LongClipsStreamWithoutGaps) {
    // Twelve seconds is long enough for the service to stream the clip, where the half-second
    // QV-tone is loaded whole.
    testing_support::WriteToneClip(folder_ / "sounds" / "music.ogg", Tone{kTone, 12.0f, 2});
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    Clip music = audio->Load("music");
    ASSERT_TRUE(music);
    EXPECT_TRUE(music->streamed());
    EXPECT_NEAR(music->length(), 12.0f, 0.01f);
    AudioSource& source = MakeSource();
    source.SetClip(music);
    source.loop = true;
    source.Play();
    // The start's fade-in is rendered away here because the loop below measures each frame from
    // its first sample.
    audio->Render(kSettle);
    // Two seconds in frames of a sixtieth: far more than the buffers queued at the start.
    const int frame_samples = audio->sampleRate() / 60;
    float quietest = 1;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        // The skip has to be 0. A frame is 735 samples at 44100 Hz, fewer than the default skip of
        // 2048, so nothing would be left to measure and the level would read 0. Keeping the
        // minimum lets a single starved frame fail the test, where an average would hide it.
        quietest = std::min(quietest, Measure(audio->Render(frame_samples), 0).left);
    }
    EXPECT_GT(quietest, 0.05f) << "the stream ran dry";
    EXPECT_NEAR(source.time(), 2.0f, 0.05f);
    // From 11.9 s, half a second more passes the end at 12 and comes out near 0.4. The level check
    // at the end shows that the stream was refilled after the seek and the wrap.
    source.SetTime(11.9f);
    Run(0.5);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.time(), 1.0f) << "looped back to the start";
    EXPECT_GT(Measure(audio->Render(kMeasure)).left, 0.05f);
}

// When every output voice is busy, an important sound takes one from a less important source, which plays on unheard
// and keeps its time.
TEST_F(AudioTest, ImportantSoundsTakeBusyVoices) {
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    Clip low = audio->Load("QV-low");
    std::vector<AudioSource*> background;
    for (int i = 0; i < 40; ++i) {
        AudioSource& source = MakeSource();
        source.SetClip(low);
        // Looping matters twice: looping clips are exempt from the one start per clip and frame,
        // so all forty can play, and none of them ends before the final check.
        source.loop = true;
        // The background is muted so that the level measured below can come only from the alarm.
        source.mute = true;
        source.priority = 200;
        source.Play();
        background.push_back(&source);
    }
    AudioSource& alarm = MakeSource();
    // Lower numbers are more important: 0 takes a voice from the sources at 200.
    alarm.priority = 0;
    alarm.PlayOneShot(audio->Load("QV-tone"));
    Frames(1);
    EXPECT_GT(Measure(audio->Render(kMeasure)).left, 0.05f);
    Run(0.5);
    for (AudioSource* source : background) {
        EXPECT_TRUE(source->isPlaying());
        // This holds for every source, including those without an output voice. At 0.5 s the
        // one-second clip has not wrapped yet, so the time compares directly.
        EXPECT_NEAR(source->time(), 0.5f, 0.05f);
    }
}

// A zone's reverb follows the listener: full inside its near radius, fading to none at its far one, off with the zone;
// where zones overlap the strongest decides.
TEST_F(AudioTest, ReverbZonesWeighByTheListenersPlace) {
    Audio& audio = Open(AudioBackend::Silent);
    Object& ears = scene().Create("ears");
    ears.AddComponent<AudioListener>();
    Object& hall = scene().Create("hall");
    auto& zone = hall.AddComponent<AudioReverbZone>();
    zone.minDistance = 2;
    zone.maxDistance = 6;
    struct Case {
        float x;
        float mix;
    };
    // Between the radii the mix falls in a straight line: at x 4 it is (6 - 4) / (6 - 2) = 0.5.
    // The cases at 2 and 6 pin the edges themselves.
    for (Case at : {Case{0, 1}, Case{2, 1}, Case{4, 0.5f}, Case{6, 0}, Case{9, 0}}) {
        ears.transform().SetPosition({at.x, 0, 0});
        Frames(1);
        EXPECT_NEAR(audio.reverbMix(), at.mix, 1e-4f) << "listener at x " << at.x;
    }
    // Here the hall alone gives 0.5 and the cave, centred on the listener, gives 1. Averaging the
    // two would give 0.75.
    ears.transform().SetPosition({4, 0, 0});
    Object& cave = scene().Create("cave");
    cave.transform().SetPosition({4, 0, 0});
    cave.AddComponent<AudioReverbZone>().minDistance = 1;
    Frames(1);
    EXPECT_FLOAT_EQ(audio.reverbMix(), 1.0f) << "the zone the listener stands in wins";
    // The two zones are switched off in different ways, one through its object and one through the
    // component, and both must count. When the hall returns, the listener still stands at x 4 and
    // the cave is still off, so the mix is 0.5 again.
    cave.SetActive(false);
    zone.SetEnabled(false);
    Frames(1);
    EXPECT_FLOAT_EQ(audio.reverbMix(), 0.0f);
    zone.SetEnabled(true);
    Frames(1);
    EXPECT_NEAR(audio.reverbMix(), 0.5f, 1e-4f);
}

// Inside a zone a short sound rings on after it has ended; outside it stops dead.
TEST_F(AudioTest, RenderedReverbLeavesATail) {
    Audio* audio = Loopback();
    if (!audio) GTEST_SKIP() << "no loopback rendering here";
    if (!audio->reverbAvailable()) GTEST_SKIP() << "no effect extension here";
    // The length of QV-blip in samples: 0.1 s at 44100 Hz.
    constexpr int kBlip = 4410;
    Object& hall = scene().Create("hall");
    auto& zone = hall.AddComponent<AudioReverbZone>();
    zone.decayTime = 2.0f;
    zone.wetLevel = 1.0f;
    AudioSource& source = MakeSource();
    auto tail = [&] {
        source.PlayOneShot(audio->Load("QV-blip"));
        Frames(1);
        // Rendering the blip's length plus the settling part moves past the sound itself, so what
        // is measured next, with no skip, is only what rings on.
        audio->Render(kBlip + kSettle);
        return Measure(audio->Render(kMeasure), 0).left;
    };
    float wet = tail();
    zone.SetEnabled(false);
    Frames(1);
    // Four seconds are rendered away, twice the zone's decay time, so that the echo of the first
    // blip has died down before the dry tail is measured.
    audio->Render(4 * audio->sampleRate());
    float dry = tail();
    EXPECT_GT(wet, 0.003f) << "the echo goes on after the sound";
    EXPECT_LT(dry, 0.0005f);
    EXPECT_GT(wet, 10 * dry);
}
