/*
 * Plays the jumper in its real scene, frame by frame, and checks what the player would see, hear
 * and be paid. A test enters a saved level, then drives the pet either through the scene's own bot
 * or by calling the platform, pet and manager methods directly, and reads the outcome from the
 * manager, the generator and the saved stats. Those singletons belong to the loaded scene, so the
 * helpers that reach them need the scene entered first. The last test loads no scene: it takes the
 * tuned numbers from plain objects and simulates jumps over many generated rows.
 */
#include "../common/frame_fixture.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Jumper/bunny.hpp"
#include "Scripts/MiniGames/Jumper/coin_gain_animation.hpp"
#include "Scripts/MiniGames/Jumper/collectable.hpp"
#include "Scripts/MiniGames/Jumper/decorations.hpp"
#include "Scripts/MiniGames/Jumper/jump_planner.hpp"
#include "Scripts/MiniGames/Jumper/jumper_debug_canvas.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/io/preferences.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/slider.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/jumper/jumper_scene.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"

#include <gtest/gtest.h>

namespace {
namespace jp = MiniGames::Jumper;

// Fetches the manager, generator and pet anew on each call instead of keeping them, because a test
// may enter several levels and each entry loads the scene again.
class JumperFlowTest : public minigames_testing::FrameTest {
protected:
    // The level is zero-based, with 0 the tutorial. It is saved before the scene loads, so the
    // scene starts on it, and two frames then pass before a test looks at anything.
    void Enter(int savedLevel) {
        SavedStats::SetStat(jp::LevelManager::LEVEL_STAT, savedLevel);
        std::string name(SceneName(Scenes::Jumper));
        engine().RegisterScene(name, int(Scenes::Jumper), scenes::jumper::BuildJumperScene);
        engine().LoadScene(name);
        Frames(2);
    }
    jp::LevelManager& Manager() const { return *jp::LevelManager::instance(); }
    jp::LevelGenerator& Generator() const { return *jp::LevelGenerator::instance(); }
    jp::Bunny& Pet() const { return *Manager().bunny; }
    // The goal is the last platform of the topmost row. The rows must already be generated, since
    // back() on an empty list is undefined.
    jp::PlatformBase& Goal() const { return *Generator().GetPlatformRows().back().platforms.back(); }
    std::size_t Boxes() const { return GiftBoxProgressHandler::instance()->coinGiftBoxes.giftBoxes.size(); }
    // Plays with the bot's eye: a jump whenever it would land, until the level ends or time runs out.
    bool PlayWell(double seconds) {
        // Time is counted in steps of a sixtieth of a second, one per frame, so 60 seconds are
        // about 3600 frames. True means that the level has left the playing phase, which a fall
        // does as well as a win, so callers check for Won themselves.
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (Manager().frame->phase != MiniGames::MiniGameFrame::Phase::Playing) return true;
            if (scenes::jumper::BotTap(false)) Pet().OnJumpPressed(true);
            Frames(1);
        }
        return false;
    }
};

TEST_F(JumperFlowTest, TheGoalWinsOnceHoweverOftenThePetLandsOnIt) {
    Enter(3);
    Run(0.5);
    // Gift boxes are compared with this count, not with zero, as the handler may already hold
    // some.
    std::size_t boxes = Boxes();
    jp::PlatformBase& goal = Goal();
    goal.OnPlatformTouched();
    EXPECT_FALSE(Manager().InputAllowed()) << "touching the goal ends the jumping";
    goal.OnPlatformJumped({goal.transform().position().x, goal.Top()});
    // With the platform's own mark cleared, the second landing is not stopped by it; neither that
    // landing nor the direct call to GameWon may advance the level or pay again.
    goal.wasJumped = false;
    goal.OnPlatformJumped({goal.transform().position().x, goal.Top()});
    Manager().GameWon();
    Run(1.0);
    EXPECT_EQ(SavedStats::GetStat(jp::LevelManager::LEVEL_STAT, 0), 4);
    EXPECT_EQ(Boxes(), boxes + 1);
    EXPECT_TRUE(Heard("QV-match2-win"));
}

// As the win pop-up opens, its coin swells to half as big again with a burst of coins, then settles back to its
// own size showing the level's reward.
TEST_F(JumperFlowTest, TheWinPopUpsCoinSwellsAndSettlesOnTheReward) {
    Enter(3);
    Run(0.5);
    Manager().GameWon();
    // The pop-up is still closed at this point, so the search has to include inactive objects.
    auto* gain = engine().FindFirst<jp::CoinGainAnimation>(true);
    ASSERT_NE(gain, nullptr);
    ASSERT_TRUE(gain->coinVisual && gain->coinGainText && gain->coinParticles);
    // The resting size is read before the pop-up opens, while the animation has not yet touched
    // it.
    glm::vec3 resting = gain->coinVisual->transform().localScale();
    float largest = 0.0f;
    for (int frame = 0; frame < 240 && !gain->object().activeInHierarchy(); ++frame)
        Frames(1);
    ASSERT_TRUE(gain->object().activeInHierarchy()) << "the win pop-up opened";
    // Sixty frames take in both the swelling and the settling. The largest scale is sampled once a
    // frame and the true peak can fall between two frames, hence the five percent of slack below.
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        largest = std::max(largest, gain->coinVisual->transform().localScale().x);
    }
    EXPECT_NEAR(largest, resting.x * jp::CoinGainAnimation::POP_SCALE, resting.x * 0.05f);
    EXPECT_FLOAT_EQ(gain->coinVisual->transform().localScale().x, resting.x);
    EXPECT_EQ(gain->coinGainText->text, std::to_string(Manager().rewardAmount));
}

TEST_F(JumperFlowTest, ResumingGivesBackOnlyTheInputTheGameAllowed) {
    Enter(0);
    // Before the tutorial platform has arrived the tap is shut, and a pause does not open it.
    EXPECT_FALSE(Manager().InputAllowed());
    // A resume that simply opened the tap would fail here, because the input was already shut when
    // the pause began.
    Manager().Pause();
    Manager().Resume();
    EXPECT_FALSE(Manager().InputAllowed());
    // Six seconds are enough for the tutorial platform to arrive and the hints to appear.
    Run(6.0);
    EXPECT_TRUE(Manager().InputAllowed()) << "the hints open the tap";
    Manager().Pause();
    EXPECT_FALSE(Manager().InputAllowed());
    Manager().Resume();
    EXPECT_TRUE(Manager().InputAllowed());
    // After the win, neither a pause nor a resume lets the pet jump off the goal.
    Goal().OnPlatformTouched();
    Goal().OnPlatformJumped({0.0f, Goal().Top()});
    Manager().Pause();
    Manager().Resume();
    EXPECT_FALSE(Manager().InputAllowed());
}

TEST_F(JumperFlowTest, TheFirstLevelIsWonWithTheTutorialAndPaysTenAsAGift) {
    Enter(0);
    // The tap stays shut until the hints open it, so the bot starts after that.
    Run(6.0);
    std::size_t boxes = Boxes();
    ASSERT_TRUE(PlayWell(60.0));
    // PlayWell returning true says that the level ended, not how, so the win is checked on its
    // own.
    EXPECT_EQ(Manager().frame->phase, MiniGames::MiniGameFrame::Phase::Won);
    EXPECT_EQ(SavedStats::GetStat(jp::LevelManager::LEVEL_STAT, 0), 1);
    EXPECT_EQ(Boxes(), boxes + 1);
    EXPECT_EQ(Manager().rewardAmount, 10);
}

TEST_F(JumperFlowTest, EveryAuthoredLevelAndTheGeneratedOnesAreWonByTheBot) {
    int authored = int(jp::JumperLevels::Packaged().levels.size());
    // Level 0 has its own test. With N authored levels the indices N, N + 1 and N + 2 are past the
    // list, which makes three generated levels.
    for (int level = 1; level < authored + 3; ++level) {
        // Seeding comes before the scene loads, so the draws made while it is built repeat too and
        // a failing level can be played again exactly.
        engine::random::Seed(std::uint64_t(level) * 7919u);
        Enter(level);
        ASSERT_TRUE(PlayWell(150.0)) << "level " << level + 1 << " did not end";
        EXPECT_EQ(Manager().frame->phase, MiniGames::MiniGameFrame::Phase::Won) << "level " << level + 1;
    }
}

TEST_F(JumperFlowTest, ATapHeldInTheDropIsCarriedOutOnLandingAndThePetRisesThroughTheNextPlatformOntoIt) {
    Enter(3);
    // Just before the pet comes down on the starting platform, a tap is held and carried out as it lands.
    for (int i = 0; i < 120 && Pet().Velocity().y > -3.0f; ++i)
        Frames(1);
    ASSERT_FALSE(Pet().isTouchingGround);
    Pet().OnJumpPressed(true);
    EXPECT_TRUE(Pet().queuedJumpInput);
    // The loop has a limit, so a pet that misses the platform fails the check below it and does
    // not hang the test.
    for (int i = 0; i < 30 && !Pet().landedPlatform; ++i)
        Frames(1);
    ASSERT_TRUE(Pet().landedPlatform);
    jp::PlatformBase& base = *Pet().landedPlatform;
    EXPECT_TRUE(base.isBase);
    // The held tap needs a few frames after the landing to be used up and to show as upward speed.
    Frames(3);
    EXPECT_FALSE(Pet().queuedJumpInput);
    EXPECT_GT(Pet().Velocity().y, 5.0f) << "the held tap jumped";

    // The platform above is held over the pet: rising, the pet touches it from below (it stops and is now the one
    // to fall past), goes up through it and comes down on it; the starting platform then goes.
    jp::PlatformBase& above = *Generator().GetPlatformRows().at(1).platforms.front();
    // The platform is stopped before it is moved, or it would slide away from the pet during the
    // jump. Its height is kept, so the jump is still the tuned one.
    above.SetMoveState(false);
    glm::vec3 at = above.transform().position();
    above.transform().SetPosition({Pet().Position().x, at.y, at.z});
    for (int i = 0; i < 30 && Pet().touchedPlatform.get() != &above; ++i)
        Frames(1);
    EXPECT_EQ(Pet().touchedPlatform.get(), &above);
    EXPECT_EQ(Pet().respawnPlatformReference.get(), &above);
    EXPECT_TRUE(above.wasTouched);
    EXPECT_FALSE(above.wasJumped) << "touched from below is no landing";
    EXPECT_GT(Pet().Velocity().y, 0.0f);
    Run(1.0);
    EXPECT_EQ(Pet().landedPlatform.get(), &above);
    EXPECT_TRUE(Pet().isTouchingGround);
    EXPECT_NEAR(Pet().Position().y, above.Top(), 0.03f);
    // The starting platform is switched off, not destroyed, so the reference taken earlier can
    // still be asked.
    EXPECT_FALSE(base.object().activeSelf());
    EXPECT_FALSE(Pet().gameOver);
}

TEST_F(JumperFlowTest, AFallOpensTheContinueOfferAndTheAdRespawnsThePetWhereItFell) {
    Enter(2);
    // Off the starting platform, the pet jumps just when it would miss, and comes down past its platform.
    for (int i = 0; i < 600 && !Pet().gameOver; ++i) {
        // With true the bot taps when the jump would miss, the opposite of its use in PlayWell.
        if (scenes::jumper::BotTap(true)) Pet().OnJumpPressed(true);
        Frames(1);
    }
    ASSERT_TRUE(Pet().gameOver);
    // The height is read before the respawn, because the pet may refer to another platform
    // afterwards.
    float fellFrom = Pet().respawnPlatformReference->Top();
    // The offer does not open in the frame of the fall; the wait covers the delay.
    Run(3.5);
    EXPECT_EQ(Manager().frame->phase, MiniGames::MiniGameFrame::Phase::Offer);
    EXPECT_EQ(Manager().rewardAmount, 5);
    GameManager::showRewarded = false;
    Manager().OnWatchAdClicked();
    Run(1.5);
    EXPECT_TRUE(Manager().InputAllowed());
    EXPECT_TRUE(Pet().isTouchingGround);
    // It stands on the new platform's top, up to the physics' skin of a couple of hundredths.
    EXPECT_NEAR(Pet().Position().y, fellFrom, 0.03);
    EXPECT_TRUE(Pet().landedPlatform->isBase);
}

TEST_F(JumperFlowTest, AScreenWiderThanTwentyTwoByNineShrinksTheViewAndNarrowerRestoresIt) {
    Enter(1);
    float initial = Manager().initialCameraSize;
    // Past 22:9 the size shrinks by 2.4444 / 2.6667 = 0.9167. Since the visible width is size
    // times aspect, it stays as wide as at 22:9.
    Manager().SetupCamSize(2.6666667f);
    EXPECT_NEAR(Manager().vCam->orthographicSize, initial * 0.9167f, 1e-3);
    Manager().SetupCamSize(2.4444444f);
    EXPECT_FLOAT_EQ(Manager().vCam->orthographicSize, initial);
    // The size is worked out from the initial one, not from the current one, so earlier changes
    // leave no trace.
    Manager().SetupCamSize(16.0f / 9.0f);
    EXPECT_FLOAT_EQ(Manager().vCam->orthographicSize, initial);
    // A resized window reaches the camera through the shell's aspect listener, which the game makes itself.
    ASSERT_TRUE(AspectRatioListener::instance);
    // 1920 by 720 is the same 2.6667 as above, so the listener must lead to the same size as the
    // direct call.
    engine::Screen::SetSize(1920, 720);
    Frames(2);
    EXPECT_NEAR(Manager().vCam->orthographicSize, initial * 0.9167f, 1e-3);
    engine::Screen::SetSize(1280, 720);
    Frames(2);
    EXPECT_FLOAT_EQ(Manager().vCam->orthographicSize, initial);
}

TEST_F(JumperFlowTest, AnOutgoingAmbienceFadesFromWhereItIs) {
    Enter(1);
    // The pet lands on the starting platform first, in its own environment.
    Run(1.0);
    engine::Object& quiet = engine().activeScene().Create("Quiet");
    engine::Object& loud = engine().activeScene().Create("Loud");
    auto& outgoing = quiet.AddComponent<engine::AudioSource>();
    auto& incoming = loud.AddComponent<engine::AudioSource>();
    outgoing.SetVolume(0.3f);
    // Replaces the scene's table with two sources the test controls; each entry pairs an
    // environment with its source and its full volume.
    Generator().environmentsAmbiences = {{jp::Environment::Dirt, outgoing, 0.3f},
                                         {jp::Environment::Sand, incoming, 0.6f}};
    Generator().SetEnvironmentAmbience(jp::Environment::Sand);
    // A fade that started from some fixed higher volume would show as a jump above 0.3 in the
    // first frames, so the highest value is recorded and not just the last.
    float highest = 0;
    for (int i = 0; i < 30; ++i) {
        Frames(1);
        highest = std::max(highest, outgoing.volume());
    }
    EXPECT_LE(highest, 0.3f + 1e-4f);
    Run(5.0);
    EXPECT_FLOAT_EQ(outgoing.volume(), 0.0f);
    EXPECT_FLOAT_EQ(incoming.volume(), 0.6f);
}

TEST_F(JumperFlowTest, TheDebugCanvasIgnoresTextThatIsNoNumberAndAnswersOnlyWithCheatsOn) {
    Enter(1);
    engine::Object& holder = engine().activeScene().Create("DebugCanvas");
    auto& canvas = holder.AddComponent<jp::JumperDebugCanvas>();
    // The canvas is built by hand here and gets its sliders from the test. The second one sits on
    // a child, so that each slider has an object of its own.
    canvas.parallaxStrengthSlider = holder.AddComponent<engine::Slider>();
    canvas.parallaxIncrementSlider = holder.CreateChild("Increment").AddComponent<engine::Slider>();
    Frames(1);
    float before = Generator().parallax;
    // The text is a valid number, so the missing cheats are the one reason for nothing to change.
    canvas.OnStrengthEdited("0.0");
    EXPECT_FLOAT_EQ(Generator().parallax, before) << "cheats off: nothing changes";
    SavedStats::SetStat(jp::JumperDebugCanvas::CHEATS_STAT, 1);
    // Besides empty text and words, these are a number with a letter after it, a value that parses
    // but is no number, and one too large for a float.
    for (const char* text : {"", "abc", "0.5x", "nan", "1e99999"}) {
        canvas.OnStrengthEdited(text);
        canvas.OnIncrementEdited(text);
        EXPECT_FLOAT_EQ(Generator().parallax, before) << text;
    }
    // A full strength of 1 gives the x end of the parallax range, and the resulting parallax, not
    // the typed text, is what the preferences keep.
    canvas.OnStrengthEdited("1");
    EXPECT_FLOAT_EQ(Generator().parallax, Generator().parallaxRange.x);
    EXPECT_FLOAT_EQ(engine::io::Preferences::GetFloat(jp::LevelGenerator::PARALLAX_KEY, -1),
                    Generator().parallaxRange.x);
    // Text that is no integer gives an empty optional, which tells it apart from a real zero.
    EXPECT_FALSE(jp::JumperDebugCanvas::ParseInteger("five"));
    EXPECT_EQ(jp::JumperDebugCanvas::ParseInteger("5").value_or(0), 5);
}

TEST_F(JumperFlowTest, TheSnowAndSpaceLayersEachCarryOneParticleFieldOverTheirBand) {
    Enter(2);
    auto fields = engine().FindAll<jp::ParticleBackgroundObject>();
    ASSERT_EQ(fields.size(), 2u) << "one field for its layer, not one per particle";
    for (jp::ParticleBackgroundObject* field : fields) {
        ASSERT_TRUE(field->particles);
        // A rate of zero would leave the field in place but empty, which the particle count after
        // a second also guards against.
        EXPECT_GT(field->particles->rateOverTime, 0.0f);
        EXPECT_GT(field->particles->shape.scale.y, 0.0f) << "stretched over the band's height";
        EXPECT_NE(field->transform().parent()->object().name().find("Additional Layer"), std::string::npos);
        EXPECT_FLOAT_EQ(field->transform().localPosition().x, 0.0f) << "centred, its emitter spans the width";
    }
    Run(1.0);
    EXPECT_GT(fields.front()->particles->particleCount(), 0);
}

TEST_F(JumperFlowTest, WithCheatsOnAHeldFlyButtonLiftsThePetAndNoFallIsCounted) {
    // Cheats are switched on before the scene is entered, so that it starts with them.
    SavedStats::SetStat(jp::JumperDebugCanvas::CHEATS_STAT, 1);
    Enter(2);
    auto buttons = engine().FindAll<jp::FlyButton>();
    ASSERT_EQ(buttons.size(), 2u);
    // The buttons are told apart by their own direction, because the search promises no order.
    jp::FlyButton& up = *(buttons[0]->up ? buttons[0] : buttons[1]);
    jp::FlyButton& down = *(buttons[0]->up ? buttons[1] : buttons[0]);
    Run(0.5);
    float start = Pet().transform().position().y;
    engine::PointerEventData press;
    up.OnPointerDown(press);
    Run(1.0);
    up.OnPointerUp(press);
    float lifted = Pet().transform().position().y;
    // The button was held for one second, so the distance equals the speed; the tenth of slack
    // covers the frames at either end.
    EXPECT_NEAR(lifted - start, Pet().flySpeed, Pet().flySpeed * 0.1f);
    EXPECT_TRUE(Manager().IsFlyModeEnabled());
    Run(0.5);
    EXPECT_FLOAT_EQ(Pet().transform().position().y, lifted) << "a released button flies no more";
    down.OnPointerDown(press);
    // Three seconds down against one second up takes the pet two seconds' flight below its start,
    // where a fall would otherwise be noticed. The extra second after it leaves time for a late
    // one.
    Run(3.0);
    down.OnPointerUp(press);
    Run(1.0);
    EXPECT_EQ(Manager().frame->phase, MiniGames::MiniGameFrame::Phase::Playing) << "no fall while flying";
}

TEST_F(JumperFlowTest, AMagnetLineRunsThroughItsPicturesAndOverTheSeaIsAStringOfBubbles) {
    Enter(2);
    // Both lines are kept inactive as models, so the search includes inactive objects and the test
    // wakes a copy.
    auto lines = engine().FindAll<jp::MagnetLineController>(true);
    ASSERT_EQ(lines.size(), 2u) << "the line and the line over the sea";
    EXPECT_NE(lines[0]->lineTextures.front(), lines[1]->lineTextures.front());
    engine::Object& copy = engine::Instantiate(lines.front()->object());
    copy.SetActive(true);
    auto& line = *copy.GetComponent<jp::MagnetLineController>();
    ASSERT_EQ(line.lineTextures.size(), 3u);
    for (const engine::Sprite* frame : line.lineTextures)
        EXPECT_TRUE(frame);
    EXPECT_EQ(line.lineRend->sprite, line.lineTextures[0]);
    // The checks fall in the middle of a picture's time, where a frame more or less does not
    // matter: 1.5 durations show picture 1, and 3.5 in all show 3 % 3 = 0.
    Run(line.durationForTextureChange * 1.5);
    EXPECT_EQ(line.lineRend->sprite, line.lineTextures[1]);
    Run(line.durationForTextureChange * 2.0);
    EXPECT_EQ(line.lineRend->sprite, line.lineTextures[0]) << "after the last picture, the first again";
}

// A cracked platform, once landed on, shows its countdown bubble emptying with the timer's ticking, and both stop
// before it crumbles.
TEST_F(JumperFlowTest, ACrackedPlatformCountsDownInItsBubbleWithItsTicking) {
    Enter(2);
    const engine::Object* original = nullptr;
    for (const jp::PlatformTemplate& entry : Generator().platformsTemplates)
        if (entry.type == jp::PlatformType::Cracked) original = entry.platformTemplate.get();
    ASSERT_NE(original, nullptr);
    // A copy of the template is used, so the test need not wait for a level that happens to spawn
    // a cracked platform.
    engine::Object& made = engine::Instantiate(*original);
    made.transform().SetPosition({0.0f, 1.0f, 0.0f});
    made.SetActive(true);
    Frames(1);
    auto& cracked = *made.GetComponent<jp::CrackedPlatform>();
    ASSERT_TRUE(cracked.timePopup && cracked.timeFillImage && cracked.audioSource);
    EXPECT_FALSE(cracked.timePopup->activeInHierarchy());
    // The landing is reported directly, without a pet on the platform; this call is what starts
    // the countdown.
    cracked.OnPlatformJumped({0.0f, 1.0f});
    Run(cracked.destroyTimer * 0.5);
    EXPECT_TRUE(cracked.timePopup->activeInHierarchy());
    // Halfway through the timer the fill should be near one half; the wide limits leave room for
    // frame steps.
    EXPECT_LT(cracked.timeFillImage->fillAmount, 0.7f);
    EXPECT_GT(cracked.timeFillImage->fillAmount, 0.3f);
    EXPECT_TRUE(Heard(jp::CrackedPlatform::TIMER_SOUND));
    EXPECT_TRUE(cracked.audioSource->isPlaying());
    Run(cracked.destroyTimer * 0.5);
    EXPECT_FALSE(cracked.timePopup->activeInHierarchy());
    EXPECT_FALSE(cracked.audioSource->isPlaying());
}

// A coin that lands on the wallet's coin showers small coins there.
TEST_F(JumperFlowTest, ALandingCoinShowersSmallCoinsOnTheWallet) {
    Enter(2);
    ASSERT_TRUE(Manager().coinUI && Manager().coinParticles);
    // The shower is counted as a new particle system under the wallet's coin, so the ones already
    // there are counted first.
    std::size_t before = Manager().coinUI->GetComponentsInChildren<engine::ParticleSystem>().size();
    Manager().AddMoney(1);
    Frames(1);
    EXPECT_EQ(Manager().coinUI->GetComponentsInChildren<engine::ParticleSystem>().size(), before + 1);
}

// The magnet hums while it pulls and closes with its end sound, on the pet's own power-up source.
TEST_F(JumperFlowTest, TheMagnetSoundsWhileActiveAndAtItsEnd) {
    Enter(2);
    ASSERT_TRUE(Pet().powerupAudioSource);
    // The power-up may be inactive in the scene, so the search includes such objects; the pet gets
    // it directly and need not collect it.
    jp::MagnetPowerup* magnet = engine().FindFirst<jp::MagnetPowerup>(true);
    ASSERT_NE(magnet, nullptr);
    Pet().EnableMagnetPowerup(*magnet);
    Frames(1);
    EXPECT_TRUE(Heard(jp::Bunny::MAGNET_ACTIVE_SOUND));
    Pet().SetMagnetFadingAnimation();
    Frames(1);
    EXPECT_TRUE(Heard(jp::Bunny::MAGNET_END_SOUND));
}

// Three presets with 200 seeds each give 600 generated levels. For each row the test looks for a
// moment at which a jump lands, and stops at the first row without one, naming the seed that
// brings it back.
TEST(JumperRows, GeneratedRowsCanBeClearedWithTheJumpAsTunedOnManySeeds) {
    // The scene's tuning: the pet's jump, the rows' spacing and the bounds that the level's speed gives.
    jp::Bunny pet;
    jp::LevelGenerator generator;
    jp::JumpModel model{pet.force, scenes::jumper::kPetGravity, pet.footHalfWidth, scenes::jumper::kPetFeetHeight};
    const jp::JumperLevels& levels = jp::JumperLevels::Packaged();
    // If the jump could not clear the spacing with some room to spare, the rows below would fail
    // for that reason whatever the generator did.
    ASSERT_GT(jp::JumpHeight(model), generator.heightDistance + 0.3f);
    constexpr float kStep = 1.0f / 60.0f;
    constexpr float kPatience = 8.0f;
    for (const jp::LevelData* preset :
         {&levels.easyLevelDynamicPreset, &levels.mediumLevelDynamicPreset, &levels.hardLevelDynamicPreset}) {
        float speed = preset->levelParams.platformSpeed;
        // Faster levels swing their platforms wider, up to the generator's limit.
        float bounds = std::min(speed * generator.platformSpeedToBoundsMult, generator.maxBoundsDistance);
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            engine::random::Seed(seed);
            std::vector<jp::SpawnPlatform> rows = preset->levelParams.GetPlatforms();
            float petX = 0;
            for (std::size_t r = 0; r < rows.size(); ++r) {
                jp::PlatformMotion next;
                next.kind = jp::PlatformMotion::Kind::PingPong;
                next.x = engine::random::Range(-bounds, bounds);
                // Heights are measured from the platform the pet stands on, which is why the pet
                // jumps from 0 and the next top is one row spacing up.
                next.top = generator.heightDistance;
                next.halfWidth = rows[r].type == jp::PlatformType::Spaceship ? 1.25f : 1.0f;
                // A row with the magnet is tried at 1.6 times the speed, which shortens the
                // moments at which a jump lands.
                next.speed = speed * (rows[r].Has(jp::SpawnModifier::MagnetPowerup) ? 1.6f : 1.0f);
                next.left = -bounds;
                next.right = bounds;
                next.target = engine::random::Value() < 0.5f ? -bounds : bounds;
                bool cleared = false;
                // Tries a jump at each sixtieth of a second for up to eight seconds, about 480
                // moments. The platform moves on only after a failed try, so the wait is the
                // player's waiting for the right time.
                for (float waited = 0; waited < kPatience && !cleared; waited += kStep) {
                    cleared = jp::JumpLands(model, {petX, 0.0f}, {next}, kStep, 0.35f);
                    if (!cleared) next.Step(kStep);
                }
                ASSERT_TRUE(cleared) << "seed " << seed << " row " << r;
                // The pet walks to the middle of the platform it landed on before the next jump.
                petX = engine::random::Range(-bounds, bounds);
            }
        }
    }
}

}  // namespace
