// The scripted runner against the engine's test room and a few controls of its own: a run fails on what a player
// would not have done or seen, and says why.
#include "playtest/runner/runner.hpp"
#include "scene/parts/engine_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

using namespace playtest;

namespace {
constexpr glm::vec2 kControlSize{120.0f, 120.0f};
constexpr float kHalfFaded = 0.5f;

engine::Button& AddButton(engine::Object& parent, const std::string& name, glm::vec2 at) {
    engine::RectTransform& element = engine::CreateElement(parent, name, kControlSize, at);
    element.object().AddComponent<engine::Image>().sprite = engine::Sprites::Find("button");
    return element.object().AddComponent<engine::Button>();
}

// The test room with a row of controls: one that logs an error when tapped, one that is switched off, one half
// faded in, and one wholly faded out.
void BuildControls(engine::Scene& scene) {
    scene::BuildEngineScene(scene);
    engine::Canvas& canvas = engine::CreateCanvas(scene, "Controls");
    AddButton(canvas.object(), "Broken", {-450.0f, 0.0f}).onClick.Connect([] {
        engine::log::Error("the broken button broke");
    });
    AddButton(canvas.object(), "Locked", {-300.0f, 0.0f}).interactable = false;
    engine::RectTransform& fading = engine::CreateElement(canvas.object(), "Fading", kControlSize, {-150.0f, 0.0f});
    fading.object().AddComponent<engine::CanvasGroup>().alpha = kHalfFaded;
    AddButton(fading.object(), "Half", {0.0f, 0.0f});
    engine::RectTransform& gone = engine::CreateElement(canvas.object(), "Gone", kControlSize, {0.0f, -150.0f});
    gone.object().AddComponent<engine::CanvasGroup>().alpha = 0.0f;
    AddButton(gone.object(), "Unseen", {0.0f, 0.0f});
}

struct Outcome {
    int code = 0;
    std::string output;
    bool closed = false;
    // The wall clock as the game found it at its start, in seconds since the epoch.
    double startClock = 0;
};

// Plays the script against the controls, keeping its files in `data` when one is given, and tells whether the game
// was closed as a window is.
Outcome Play(const std::string& text, const std::filesystem::path& data = {}) {
    Outcome outcome;
    Game game;
    game.start = [&outcome](engine::Engine& engine, const Options& options) {
        outcome.startClock = engine::WallClock::NowSeconds();
        if (!options.dataDir.empty()) engine::io::SetDataFolder(options.dataDir);
        scene::UseTestAssets();
        engine.applicationQuitting.Connect([&outcome] { outcome.closed = true; });
        engine.RegisterScene("Controls", 0, BuildControls);
        engine.LoadScene("Controls");
    };
    // The controls take their places in the first frames.
    std::vector<Step> steps = ParseScript("wait 0.1\n" + text);
    Options options;
    options.dataDir = data;
    options.allowedErrors = AllowedErrors(steps);
    testing::internal::CaptureStderr();
    {
        Runner runner(options, std::move(game));
        outcome.code = runner.Run(steps);
    }
    outcome.output = testing::internal::GetCapturedStderr();
    return outcome;
}

struct Case {
    const char* script;
    // Empty when the run passes.
    const char* failure;
};

void ExpectOutcomes(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        Outcome outcome = Play(c.script);
        if (std::string(c.failure).empty()) {
            EXPECT_EQ(outcome.code, 0) << c.script << "\n" << outcome.output;
        } else {
            EXPECT_EQ(outcome.code, 1) << c.script;
            EXPECT_NE(outcome.output.find(c.failure), std::string::npos) << c.script << "\n" << outcome.output;
        }
    }
}
}  // namespace

TEST(PlaytestRunner, AnErrorFailsTheRunUnlessTheScriptAllowsIt) {
    ExpectOutcomes({
        {"wait 0.2\ntap Broken\nwait 0.2\n",
         "line 3: 1 error(s) were logged that the script does not allow, the "
         "first: \"the broken button broke\""},
        {"allow error \"button broke\"\ntap Broken\n", ""},
        // Declared anywhere, it holds for the whole run.
        {"tap Broken\nallow error broken\n", ""},
        {"allow error \"something else\"\ntap Broken\n", "the broken button broke"},
    });
}

TEST(PlaytestRunner, APointerStepOnATargetThatCannotTakeItFailsWithTheReason) {
    ExpectOutcomes({
        {"tap PlayButton\n", ""},
        {"tap Locked\n", "\"Locked\" is not interactable"},
        {"press Half\n", "\"Half\" is still fading in: its alpha is 0.50"},
        {"drag Unseen PlayButton\n", "\"Unseen\" is not shown yet"},
        {"until tappable Half within 0.5\n", "waited 0.5 s for tappable Half"},
        {"expect not tappable Locked\nexpect tappable Broken\n", ""},
    });
}

TEST(PlaytestRunner, HeardLooksSinceThePreviousStepAndTakesTheClipItMatched) {
    ExpectOutcomes({
        {"tap PlayButton\nexpect heard TestClick\n", ""},
        // A condition that only looks plays no time: the window stays where the tap began.
        {"tap PlayButton\nexpect visible Title\nexpect heard TestClick\n", ""},
        // A wait belongs to the step before it; another step that plays time moves the window on.
        {"tap PlayButton\nwait 1\nexpect heard TestClick\n", ""},
        {"tap PlayButton\nmove 10,10\nexpect heard TestClick\n", "expected heard TestClick"},
        {"tap PlayButton\nexpect heard TestClick\nexpect not heard TestClick\n", ""},
        {"tap PlayButton\nuntil heard TestClick within 1\nuntil heard TestClick within 1\n", "waited 1.0 s"},
        {"tap PlayButton\nexpect not heard TestClick\n", "expected not heard TestClick"},
    });
}

TEST(PlaytestRunner, AFailedRunStillClosesTheGameAsAWindowIs) {
    Outcome outcome = Play("wait 0.2\nexpect visible Nowhere\nwait 5\n");
    EXPECT_EQ(outcome.code, 1);
    EXPECT_NE(outcome.output.find("line 3: expected visible Nowhere"), std::string::npos) << outcome.output;
    EXPECT_TRUE(outcome.closed);
}

TEST(PlaytestRunner, EveryLineCarriesTheTimeOfTheRun) {
    Outcome outcome = Play("allow error broke\nwait 2\ntap Broken\n");
    EXPECT_EQ(outcome.code, 0) << outcome.output;
    EXPECT_NE(outcome.output.find("[error] @2.1"), std::string::npos) << outcome.output;
}

TEST(PlaytestRunner, TheNextRunOnAFolderGoesOnWithTheClockWhereTheLastLeftIt) {
    // Ten minutes of play take a moment of the machine's time: a next run that started at the real time would find
    // what the first one saved ten minutes in its future.
    constexpr double kPlayed = 600;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("norvale-playtest-clock-" + std::to_string(::getpid()));
    std::filesystem::create_directories(data);
    Outcome first = Play("wait 600\n", data);
    Outcome next = Play("wait 0.1\n", data);
    std::filesystem::remove_all(data);
    ASSERT_EQ(first.code, 0) << first.output;
    EXPECT_GE(next.startClock, first.startClock + kPlayed);
}

TEST(PlaytestRunner, ValuesAndAnimationsAreReadAndAFailingOneSaysWhatItIs) {
    ExpectOutcomes({
        {"expect value time scale == 1\nexpect value position Ball.y > 0\nexpect value position PlayButton.sx > 640\n",
         ""},
        {"expect value position Ball.x > 100\n", "expected value position Ball.x > 100 (it is -"},
        {"expect value position Nowhere.x == 0\n", "this game has no position Nowhere.x"},
        {"expect plays Figure 0 fly\n", "expected plays Figure 0 fly (it plays "},
        {"expect text Title Hello\n", "(it reads \"Engine Test Room\")"},
    });
}
