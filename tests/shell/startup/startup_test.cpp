// From launch into play: the scene a launch opens, the loader that waits for both the animation's loop and the full
// bar, and the start screen's pause and play with their saves and the time given to the pets.
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/game_fixture.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/startup/loader.hpp"
#include "shell/startup/progress_bar.hpp"
#include "shell/startup/scene_selector.hpp"
#include "shell/startup/start_screen_controller.hpp"

#include <gtest/gtest.h>

#include <fmt/format.h>

namespace {

using game_testing::GameTest;

class StartupTest : public GameTest {
protected:
    void TearDown() override {
        GameTest::TearDown();
        engine::Rigs::Forget();
    }

    // An intro rig whose first animation lasts `seconds` and calls for the bar at once, before the load has reached
    // its ready point: the bar then eases up to full over a second.
    void IntroRig(float seconds) {
        std::string text = fmt::format(
            "bone root\nbone logo parent=root\nanim intro {0}\n  scale logo 0:0.5 {0}:1\n  event 0.05 sound\n"
            "  event 0.01 loader\nanim introLoop 1\n  scale logo 0:1 0.5:1.1 1:1\n",
            seconds);
        auto rig = engine::rig::Parse(engine::rig::Split(text, "intro.rig"), "introTest").rig;
        engine::Rigs::Add(rig);
    }

    Loader& PlaceLoader() {
        Open(Scenes::Norvale_Intro);
        engine::Object& figure = scene().Create("Intro");
        auto& animation = figure.AddComponent<engine::SkeletonAnimation>("introTest");
        animation.initialAnimation = "intro";
        animation.loop = false;
        engine::Object& holder = scene().Create("Bar");
        auto& bar = holder.AddComponent<ProgressBar>();
        engine::Object& loading = scene().Create("Loader");
        auto& selector = loading.AddComponent<SceneSelector>();
        auto& loader = loading.AddComponent<Loader>();
        selector.loader = loader;
        loader.intro_animation = animation;
        loader.progressBar = bar;
        loader.progressBarHolder = engine::Ref<engine::Object>(&holder);
        engine().FlushWakes();
        return loader;
    }

    // A game scene's start screen, with the game state and the save orchestration of the run.
    StartScreenController& StartScreen() {
        scene().Create("DataHandler").AddComponent<DataHandler>();
        scene().Create("GameManager").AddComponent<GameManager>();
        engine::Object& screen = scene().Create("StartScreen");
        engine::Object& fade = scene().Create("Fade");
        auto& controller = scene().Create("StartScreenController").AddComponent<StartScreenController>();
        controller.startScreen = engine::Ref<engine::Object>(&screen);
        controller.fadeScreen = fade.AddComponent<engine::CanvasGroup>();
        controller.fadeScreen->alpha = 0;
        engine().FlushWakes();
        Frames(1);
        return controller;
    }
};

TEST_F(StartupTest, ALaunchOpensTheStoredSceneWhenTheGameHasItElseTheDefault) {
    struct Case {
        const char* stored;
        const char* opens;
    } cases[] = {
        {nullptr, "MainMap"}, {"HorsesRoom", "HorsesRoom"}, {"OddOneOut", "MainMap"}, {"Norvale_Intro", "MainMap"},
        {"", "MainMap"},
    };
    for (const Case& c : cases) {
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
        if (c.stored) SavedStats::SetStringStat("last_scene", c.stored);
        EXPECT_EQ(SceneSelector::SceneToOpen(), c.opens) << (c.stored ? c.stored : "nothing stored");
    }
}

TEST_F(StartupTest, TheIntroHandsOverOnlyOnceItLoopsAndTheBarIsFull) {
    // A short intro loops long before the bar has eased to full; a long one is still playing when the bar is full.
    struct Case {
        float intro;
        double stillIntroAt;
        double handedOverBy;
    } cases[] = {{0.3f, 0.55, 0.8}, {2.5f, 2.4, 2.7}};
    for (const Case& c : cases) {
        engine::Rigs::Forget();
        IntroRig(c.intro);
        Loader& loader = PlaceLoader();
        engine::Ref<Loader> held(&loader);
        EXPECT_FALSE(loader.progressBarHolder->activeSelf()) << "the bar waits for the animation";
        Run(c.stillIntroAt);
        ASSERT_EQ(Active(), "Norvale_Intro") << c.intro;
        EXPECT_TRUE(held->progressBarHolder->activeSelf());
        Run(c.handedOverBy - c.stillIntroAt);
        EXPECT_EQ(Active(), "MainMap") << c.intro;
    }
}

TEST_F(StartupTest, TheFirstSceneOfTheRunStartsPausedAndALaterOneDoesNot) {
    Open(Scenes::CatsRoom);
    StartScreenController& first = StartScreen();
    EXPECT_TRUE(first.IsStartScreenActive());
    EXPECT_TRUE(GameManager::IsGamePaused());
    EXPECT_TRUE(first.startScreen->activeSelf());

    ScenesManagement& changer = Changer();
    changer.LoadScene(Scenes::HorsesRoom, false);
    Frames(1);
    StartScreenController& later = StartScreen();
    EXPECT_FALSE(later.IsStartScreenActive());
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_FALSE(later.startScreen->activeSelf());
}

TEST_F(StartupTest, PausingSavesAtBothEndsAndGivesThePetsTheTimeOnce) {
    Open(Scenes::CatsRoom);
    StartScreenController& start = StartScreen();
    std::vector<double> given;
    int saves = 0;
    RoomHooks::updatePetTimersBy = [&](double seconds) { given.push_back(seconds); };
    RoomHooks::savePets = [&] { ++saves; };
    start.UnpauseGame();
    Run(1.1);
    ASSERT_EQ(given.size(), 1u) << "the first start screen counts from the scene's start";
    EXPECT_FALSE(GameManager::IsGamePaused());
    EXPECT_FALSE(start.startScreen->activeSelf());
    given.clear();
    saves = 0;

    start.PauseGame();
    start.UnpauseGame();
    Run(0.6);
    EXPECT_TRUE(start.startScreen->activeSelf()) << "the play request during the fade was ignored";
    EXPECT_TRUE(GameManager::IsGamePaused());
    Run(59.4);
    // A system pause while the start screen is up is the start screen's time too.
    engine().Pause(true);
    engine::WallClock::Advance(30);
    engine().Pause(false);
    start.UnpauseGame();
    Run(1.1);
    EXPECT_EQ(saves, 3) << "the pause, the system pause and the play each save";
    ASSERT_EQ(given.size(), 1u);
    // From the screen's coming up, after its fade, to the fade of play.
    EXPECT_NEAR(given[0], 90.0, 0.1);
    EXPECT_FLOAT_EQ(start.fadeScreen->alpha, 0.0f);
}

}  // namespace
