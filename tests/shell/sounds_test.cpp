// The sound manager: variant names, play rules, the rate limit, the switches and the silence of a scene change.
#include "engine/ui/selectable.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/sound/sound_players.hpp"
#include "shell/startup/start_screen_controller.hpp"
#include "shell_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using Sounds::SoundsController;

TEST(SoundNames, VariantSuffixesAreDroppedOnlyWhenTheyStartWithZero) {
    struct Case {
        const char* name;
        const char* base;
    };
    // The part after the last hyphen goes only if its first character is 0, so "-01" and "-0" are
    // dropped while "-12" and a bare "-" stay. "0123" starts with a zero but has no hyphen, and
    // "laugh1" has no separate suffix, so both names come back whole.
    for (Case c : {Case{"QV-balloon-pop-01", "QV-balloon-pop"}, Case{"JQV-cat-happy-03", "JQV-cat-happy"},
                   Case{"QV-x-0", "QV-x"}, Case{"QV-x-12", "QV-x-12"}, Case{"QV-x-", "QV-x-"},
                   Case{"QV-racoon-laugh1", "QV-racoon-laugh1"}, Case{"0123", "0123"}, Case{"Click", "Click"}})
        EXPECT_EQ(SoundsController::GetBaseSoundName(c.name), c.base) << c.name;
}

class SoundsTest : public shell_testing::ShellTest {};

TEST_F(SoundsTest, GroupsVariantsAndPlaysOnlyExactNamesOnce) {
    auto& sounds = Sounds({"QV-balloon-pop-01", "QV-balloon-pop-02", "QV-balloon-pop-03", "Click", "music-map"});
    EXPECT_EQ(sounds.GetEligibleRandomSounds("QV-balloon-pop").size(), 3u);
    // The base name finds the group of three variants but is no clip name itself, which is why the
    // PlayOnce below, given only the base name, leaves the source silent.
    EXPECT_FALSE(sounds.SoundExists("QV-balloon-pop"));

    engine::AudioSource& source = *sounds.mainSource;
    sounds.PlayOnce("QV-balloon-pop");
    EXPECT_FALSE(source.isPlaying());
    sounds.PlayOnce("music-map", false, &source, 1.0f);
    Run(0.5);
    // Half a second in, the position is well away from 0, so a restart by the next call would show
    // as a jump back.
    float position = source.time();
    sounds.PlayOnce("music-map", false, &source, 0.0f);
    EXPECT_FLOAT_EQ(source.time(), position) << "the same clip is not restarted";
    sounds.PlayOnce("Click", false, &source, 0.0f);
    EXPECT_EQ(source.clip()->name(), "Click") << "another clip switches at once";
    sounds.StopPlaying("Click");
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(SoundsTest, LimitedRandomPlayAllowsThreeWithinTheThreshold) {
    auto& sounds = Sounds({"QV-heart-pop-01", "QV-heart-pop-02"});
    auto& audio = engine::Audio::Current();
    // Only clips logged from here on are counted at the end, so earlier entries in the mixer's log
    // cannot add to the three.
    double since = engine::Time::unscaledTime();
    // A frame apart, since the mixer starts one clip once a frame.
    for (int i = 0; i < 3; ++i) {
        sounds.PlayRandom("QV-heart-pop", false, nullptr, 1, true);
        Frames(1);
    }
    // The three plays are a frame apart, about 0.05 s in all, so none of their timers has run out
    // yet.
    EXPECT_FALSE(sounds.TimerAvailable()) << "three timers taken";
    sounds.PlayRandom("QV-nothing", false, nullptr, 1, true);
    Run(0.41);
    EXPECT_TRUE(sounds.TimerAvailable());
    sounds.PlayRandom("QV-nothing", false, nullptr, 1, true);
    EXPECT_EQ(sounds.availableTimerIndex, 0);
    // A timer above 0 is still running. The group has no clips, so the request plays nothing, yet
    // it holds slot 0, and the count of heard clips stays at 3.
    EXPECT_FALSE(sounds.timersList[0] <= 0) << "an empty group still uses up a timer";
    int heard = 0;
    for (const auto& entry : audio.heard())
        if (entry.time >= since && entry.clip.starts_with("QV-heart-pop")) ++heard;
    EXPECT_EQ(heard, 3);
}

TEST_F(SoundsTest, MutingMusicFadesOutThenMutesAndIsStored) {
    engine::AudioSource& music = Source("Music");
    auto& sounds = Sounds({"music-cats-room"});
    sounds.soundtracksSources.emplace_back(music);
    sounds.UpdateSoundsStates(true);
    Run(1.0);
    // The fade checks below are measured down from full volume, so the test stops here if the
    // music has not reached it.
    ASSERT_FLOAT_EQ(music.volume(), 1.0f);
    sounds.MuteMusic();
    EXPECT_EQ(SavedStats::GetStat("music_muted", 0), 1);
    // At 0.35 s the fade is under way: the volume lies between its ends and the mute flag is still
    // off, since setting it now would cut the sound short. By 0.85 s the flag is on. The stored
    // switch, in contrast, changed within the call itself.
    Run(0.35);
    EXPECT_GT(music.volume(), 0.05f);
    EXPECT_LT(music.volume(), 0.95f);
    EXPECT_FALSE(music.mute);
    Run(0.5);
    EXPECT_TRUE(music.mute);
    // The same call switches back. The flag clears at once, before the volume has risen, so that
    // the fade in can be heard.
    sounds.MuteMusic();
    EXPECT_FALSE(music.mute);
    Run(0.8);
    EXPECT_FLOAT_EQ(music.volume(), 1.0f);
}

TEST_F(SoundsTest, StartScreenHearsOnlyItsOwnMusicAndNewEffectSourcesFollowTheSwitch) {
    engine::AudioSource& game = Source("Game music");
    engine::AudioSource& intro = Source("Start music");
    // The scene's start screen is up.
    scene().Create("StartScreen").AddComponent<StartScreenController>();
    Frames(1);
    ASSERT_TRUE(StartScreenController::StartScreenShown());
    // Stored before the controller wakes, so it starts with effects off. This test sets no music
    // switch: the game music's mute below comes from the start screen being up.
    SavedStats::SetStat("sounds_muted", 1);
    engine::Object& holder = scene().Create("Sounds");
    // The holder stays inactive while the component is added and its source lists are filled;
    // activating it and flushing the wakes then lets the controller wake with both lists complete.
    holder.SetActive(false);
    auto& sounds = holder.AddComponent<SoundsController>();
    sounds.soundtracksSources.emplace_back(game);
    sounds.introSoundtrackSources.emplace_back(intro);
    holder.SetActive(true);
    engine().FlushWakes();
    EXPECT_TRUE(game.mute) << "muted at once at wake";
    EXPECT_FALSE(intro.mute);

    engine::AudioSource& effect = Source("Effect");
    // This source joins after the wake, so the controller has to apply the stored switch to it on
    // its own.
    sounds.AddEffectAudioSource(effect);
    Run(0.8);
    EXPECT_TRUE(effect.mute);
    EXPECT_FLOAT_EQ(effect.volume(), 0.0f);
}

TEST_F(SoundsTest, AfterTheSceneFadeEveryRequestIsIgnored) {
    auto& sounds = Sounds({"Click"});
    sounds.FadeOutAllSourcesIn(0.5f);
    // No frame runs between the start of the fade and these requests, so they are refused from the
    // call on, not just once the volume has reached 0.
    sounds.PlayOneShot("Click");
    sounds.PlayOnce("Click");
    Run(0.6);
    EXPECT_FALSE(engine::Audio::Current().WasHeard("Click"));
    EXPECT_FLOAT_EQ(sounds.mainSource->volume(), 0.0f);
}

TEST_F(SoundsTest, EveryButtonClicks) {
    auto& sounds = Sounds({"Click"});
    auto& button = scene().Create("Button").AddComponent<engine::Button>();
    engine::PointerEventData event;
    // Nothing here connects the button to the controller; the click is heard without any setup on
    // the button, and before another frame runs.
    button.OnPointerClick(event);
    EXPECT_TRUE(engine::Audio::Current().WasHeard("Click"));
    (void)sounds;
}

TEST_F(SoundsTest, BumpsGrowQuieterUntilATapAndLeaveNothingOutOfRange) {
    engine::AudioSource& source = Source("Ball");
    Sounds({"QV-heart-pop-01"});
    auto& bumps = scene().Create("Bumper").AddComponent<CollisionSoundsController>();
    bumps.source = source;
    bumps.soundName = "QV-heart-pop-01";
    bumps.hitVolumeReduce = 0.25f;
    engine().FlushWakes();
    engine::Collision hit;
    // Each hit takes 0.25 off the last volume, starting from 1: the fifth reaches 0, and the sixth
    // stays there where plain subtraction would give -0.25.
    for (float volume : {1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f}) {
        bumps.OnCollisionEnter(hit);
        EXPECT_FLOAT_EQ(source.volume(), volume) << "hit " << bumps.consecutiveHits;
    }
    engine::PointerEventData tap;
    bumps.OnPointerDown(tap);
    bumps.OnCollisionEnter(hit);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f) << "a tap starts the count again";
}

TEST_F(SoundsTest, TheIntroStartsWithItsSceneAndTheRandomPlayerKeepsItsIntervals) {
    Sounds({"QV-heart-pop-01", "QV-heart-pop-02"});
    engine::AudioSource& introSource = Source("Intro");
    auto& intro = scene().Create("IntroSound").AddComponent<IntroSoundController>();
    intro.audioPlayer = introSource;
    intro.intro = engine::Audio::Current().Load("QV-intro-jingle");
    auto& random = scene().Create("Birds").AddComponent<RandomSoundsPlayer>();
    random.source = Source("Birds source");
    random.soundName = "QV-heart-pop";
    // Equal bounds turn the random wait into exactly 1 s, which makes the counts below
    // predictable: none at about 0.92 s, one at 1.12 s and two at 2.12 s.
    random.frequencyRange = {1.0f, 1.0f};
    engine().FlushWakes();
    double since = engine::Time::unscaledTime();
    Frames(1);
    EXPECT_TRUE(introSource.isPlaying());
    EXPECT_EQ(introSource.clip(), intro.intro);
    auto heardSince = [&] {
        int heard = 0;
        for (const auto& entry : engine::Audio::Current().heard())
            if (entry.time >= since && entry.clip.starts_with("QV-heart-pop")) ++heard;
        return heard;
    };
    Run(0.9);
    EXPECT_EQ(heardSince(), 0) << "nothing before the first wait is over";
    Run(0.2);
    EXPECT_EQ(heardSince(), 1);
    Run(1.0);
    EXPECT_EQ(heardSince(), 2) << "one more after each further wait";
}

}  // namespace
