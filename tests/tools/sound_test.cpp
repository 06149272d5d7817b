// Scores play as written, loops repeat without a seam, and every baked clip is levelled below full scale.
#include "bake/steps/sound.hpp"
#include "bake/steps/recipe.hpp"
#include "bake/steps/score.hpp"
#include "bake/steps/score_player.hpp"
#include "bake/steps/sound_step.hpp"
#include "bake/steps/synth.hpp"
#include "tools/bake_folder.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>

using namespace bake;

namespace {

class Sounds : public testing_support::BakeFolder {};

// Strings hold their last chord to the very end of the loop, so the seam is where they ring loudest.
constexpr const char* kLoop = R"(tempo 120
time 3/4
loop
track tune program 13
  v100 c5:8 e5 g5:4 c6 | a5:2. |
track pad program 49 volume 120
  repeat 2
    c4+e4+g4:2.
  end
)";

double Db(double amplitude) {
    return 20 * std::log10(amplitude);
}

Sound Decode(const std::filesystem::path& file, long& rate) {
    OggVorbis_File vorbis;
    EXPECT_EQ(ov_fopen(file.c_str(), &vorbis), 0);
    vorbis_info* info = ov_info(&vorbis, -1);
    rate = info->rate;
    Sound sound{info->channels, {}};
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        long frames = ov_read_float(&vorbis, &channels, 1024, &section);
        if (frames <= 0) break;
        for (long i = 0; i < frames; ++i) {
            for (int c = 0; c < sound.channels; ++c)
                sound.samples.push_back(channels[c][i]);
        }
    }
    ov_clear(&vorbis);
    return sound;
}

TEST(Score, NotesChordsRestsAndRepeatsFallInTime) {
    Score score = ParseScore("s.score",
                             "tempo 90\ntime 3/4\ntrack a program 13 pan -20\n"
                             "  v70 c4:8 d#4 e4+g4:4. r:8 |  # a sharp, then a comment\nrepeat 2\n  bb3:2. |\nend\n"
                             "track b drums\n  c2:1\n");
    ASSERT_EQ(score.tracks.size(), 2u);
    const ScoreTrack& a = score.tracks[0];
    EXPECT_EQ(a.program, 12);
    EXPECT_EQ(a.pan, -20);
    struct Expected {
        double start;
        double length;
        int key;
    };
    const Expected expected[] = {{0, 0.5, 60}, {0.5, 0.5, 63}, {1, 1.5, 64}, {1, 1.5, 67}, {3, 3, 58}, {6, 3, 58}};
    ASSERT_EQ(a.notes.size(), std::size(expected));
    for (std::size_t i = 0; i < a.notes.size(); ++i) {
        EXPECT_DOUBLE_EQ(a.notes[i].start, expected[i].start) << i;
        EXPECT_DOUBLE_EQ(a.notes[i].length, expected[i].length) << i;
        EXPECT_EQ(a.notes[i].key, expected[i].key) << i;
        EXPECT_EQ(a.notes[i].velocity, 70);
    }
    EXPECT_TRUE(score.tracks[1].drums);
    // Seven quarter notes make three bars of 3/4.
    EXPECT_DOUBLE_EQ(score.LengthInQuarters(), 9);
}

// A jingle's last chord rings out to nothing, however much levelling will raise it, instead of stopping mid-ring.
TEST(Score, AJingleDiesAwayToNothing) {
    Score score = ParseScore("jingle.score", "tempo 120\ntrack t program 10\n  v40 c6:8 e6 g6+c7:4 r:2 |\n");
    Sound sound = PlayScore(score, 1, FindSoundfont("jingle.score"));
    ASSERT_GT(sound.Frames(), std::size_t(kSampleRate));
    const double loudest = Peak(sound);
    ASSERT_GT(loudest, 0.001);
    double last = 0;
    const std::size_t window = kSampleRate / 100;
    for (std::size_t i = sound.samples.size() - window; i < sound.samples.size(); ++i)
        last = std::max(last, double(std::abs(sound.samples[i])));
    EXPECT_LT(Db(last / loudest), -70) << "the tail is cut while still ringing";
    EXPECT_EQ(sound.samples.back(), 0.0f);
}

TEST(Score, LoopIsExactlyTheScoreLongAndSeamless) {
    Score score = ParseScore("loop.score", kLoop);
    Sound sound = PlayScore(score, 2, FindSoundfont("loop.score"));
    ASSERT_EQ(sound.channels, 2);
    // Two bars of 3/4 at 120 quarters a minute: three seconds.
    ASSERT_EQ(sound.Frames(), std::size_t(3 * kSampleRate));
    ASSERT_GT(Peak(sound), 0.01);
    // Across the loop point the wave moves no more than it does from one sample to the next within the clip.
    std::vector<double> steps;
    for (std::size_t i = 2; i < sound.samples.size(); i += 2)
        steps.push_back(std::abs(sound.samples[i] - sound.samples[i - 2]));
    std::sort(steps.begin(), steps.end());
    double usual = steps[steps.size() * 99 / 100];
    for (int channel = 0; channel < 2; ++channel) {
        double jump = std::abs(sound.samples[std::size_t(channel)] - sound.samples[sound.samples.size() - 2 + channel]);
        EXPECT_LE(jump, usual) << "channel " << channel;
    }
    // The ringing chord carries on over the seam rather than starting from silence.
    double start = 0;
    double end = 0;
    std::size_t window = kSampleRate / 20;
    for (std::size_t i = 0; i < window * 2; ++i) {
        start += std::abs(sound.samples[i]);
        end += std::abs(sound.samples[sound.samples.size() - 1 - i]);
    }
    EXPECT_GT(start, end * 0.5);
}

TEST_F(Sounds, BakedClipsAreLevelledAndNeverClip) {
    Write("sounds/music/Loop.score", kLoop);
    Write("sounds/effects/Pop.recipe",
          "reverb 0.2\nlayer sine\n  length 0.03\n  pitch a5 -> d5 0.05\n"
          "  envelope 0.002 0.03 0.3 0.06\nlayer noise\n  filter bandpass 3000 q 2\n"
          "  length 0.01\n  envelope 0.001 0.01 0 0.02\n  gain -12\n");
    Write("sounds/effects/Hum.recipe", "layer saw\n  length 1\n  pitch 110\n  filter lowpass 800\n  gain -30\n");
    Write("sounds/effects/Pluck.score", "tempo 120\ntrack p program 46\n  c5:8 g5\n");
    // A sound for the background asks for a quieter level of its own.
    Write("sounds/effects/Step.recipe", "level -30\nlayer saw\n  length 1\n  pitch 110\n  filter lowpass 800\n");
    ASSERT_EQ(BakeSounds(Sources(), Outputs()), 5);
    struct Expected {
        const char* clip;
        int channels;
        double loudness;
    };
    const Expected clips[] = {{"Loop", 2, kMusicLoudnessDb},
                              {"Pop", 1, kEffectLoudnessDb},
                              {"Hum", 1, kEffectLoudnessDb},
                              {"Pluck", 1, kEffectLoudnessDb},
                              {"Step", 1, -30}};
    for (const Expected& expected : clips) {
        SCOPED_TRACE(expected.clip);
        long rate = 0;
        Sound sound = Decode(Outputs() / "sounds" / (std::string(expected.clip) + ".ogg"), rate);
        EXPECT_EQ(rate, kSampleRate);
        EXPECT_EQ(sound.channels, expected.channels);
        ASSERT_GT(sound.Frames(), 0u);
        // Vorbis may overshoot the levelled peak a little, never up to full scale.
        EXPECT_LT(Db(Peak(sound)), kCeilingDb + 0.5);
        // Either at the common loudness, or as close as the peak ceiling lets a short, spiky clip come.
        double loudness = LoudnessDb(sound);
        EXPECT_LT(loudness, expected.loudness + 0.5);
        if (Db(Peak(sound)) < kCeilingDb - 0.5) {
            EXPECT_GT(loudness, expected.loudness - 0.5);
        }
        if (std::string(expected.clip) == "Loop") {
            EXPECT_EQ(sound.Frames(), std::size_t(3 * kSampleRate));
        }
    }
}

// Rising crossings of zero over a short window, as a pitch in Hz.
double PitchAt(const Sound& sound, double seconds) {
    constexpr double kWindow = 0.01;
    auto first = std::size_t(seconds * kSampleRate);
    auto last = std::size_t((seconds + kWindow) * kSampleRate);
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i)
        crossings += sound.samples[i - 1] < 0 && sound.samples[i] >= 0;
    return crossings / kWindow;
}

TEST(Recipe, GlidesRunThroughTheirStepsInTurn) {
    // Up an octave in 0.1 s, held there (a step of no time jumps), down again over what is left of the length.
    Recipe recipe = ParseRecipe("g.recipe",
                                "layer sine\n  length 0.4\n  pitch a4 -> a5 0.1 -> a5 0.1 -> 220 0 -> a4\n"
                                "  envelope 0.001 0 1 0.01\n");
    ASSERT_EQ(recipe.layers[0].pitch.steps.size(), 4u);
    Sound sound = PlayRecipe(recipe);
    EXPECT_NEAR(PitchAt(sound, 0.0), 460, 60);
    EXPECT_NEAR(PitchAt(sound, 0.12), 880, 110);
    EXPECT_NEAR(PitchAt(sound, 0.205), 230, 60);
    EXPECT_NEAR(PitchAt(sound, 0.385), 430, 60);
}

TEST(Level, LoudnessMeetsTheTargetUnderTheCeiling) {
    Sound quiet{1, std::vector<float>(kSampleRate)};
    for (std::size_t i = 0; i < quiet.samples.size(); ++i)
        quiet.samples[i] = float(0.01 * std::sin(i * 0.05));
    Sound spike = quiet;
    spike.samples[kSampleRate / 2] = 0.9f;
    Level(quiet, -20);
    Level(spike, -20);
    EXPECT_NEAR(LoudnessDb(quiet), -20, 0.1);
    EXPECT_NEAR(Db(Peak(spike)), kCeilingDb, 0.01);
    EXPECT_LT(LoudnessDb(spike), -20);
}

}  // namespace
