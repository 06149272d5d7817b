// The cheats of a scene: what is made when, what the switches and the hide-UI button show, the settings views'
// stored switches, the frame-rate tools' time scale and lists, and the age changer's ranges.
#include "scenes/prefabs/cheats.hpp"
#include "diagnostics/cheats/cheats_controller.hpp"
#include "diagnostics/cheats/frame_rate_counter.hpp"
#include "diagnostics/cheats/settings_views.hpp"
#include "diagnostics/cheats/test_canvases.hpp"
#include "diagnostics/cheats/tool_canvases.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "diagnostics/perf/agent_walk_tester.hpp"
#include "diagnostics_fixture.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"

#include <gtest/gtest.h>

namespace {
using Norvale::SavedData;
using Norvale::Utils::Debug::Console::DebugConsole;

// Places a mini-game's cheats in a scene beside a console that is open or closed. A test that
// needs a stored switch writes it before calling Place, so that the controller finds it when it
// starts.
class Cheats : public diagnostics_testing::DiagnosticsTest {
protected:
    void SetUp() override {
        DiagnosticsTest::SetUp();
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
    }
    void TearDown() override {
        // The time scale and the two ad flags are static and outlive the scene. Without this, the
        // 0.25 left by the time scale test would slow the tests that follow.
        engine::Time::SetScale(1);
        GameManager::showInterstitials = GameManager::showRewarded = true;
        DiagnosticsTest::TearDown();
        SavedStats::ResetForNewRun();
    }
    // The console, open from the start when `open`; a mini-game's cheats and one UI element to hide.
    CheatsController& Place(bool open) {
        // Written before the console is placed, so the console finds its saved state as it starts.
        if (open) SavedData::SetInt(DebugConsole::KEY_SAVED_STATE, 1);
        PlaceConsole();
        engine().Guard({}, [&] {
            // Stands for the game's own interface, the element that the hide-UI button is expected
            // to switch off and on.
            ui = &scene().Create("HudCanvas");
            ui->AddComponent<engine::Canvas>();
            scenes::prefabs::PlaceMiniGameCheats(scene(), scenes::prefabs::MiniGameCheats::Match2);
        });
        // The controller instance is dereferenced unchecked below, so the frames that let the
        // placed objects start have to come first.
        Frames(2);
        return *CheatsController::instance();
    }
    // An empty reference counts as not shown. A false result therefore fits both a tool that was
    // never made and one that is merely hidden; tests that care about the difference check
    // CheatsInstantiated first.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->activeInHierarchy(); }
    static bool Shown(engine::Component* component) { return component && component->object().activeInHierarchy(); }
    // Goes through focus, change and leaving the field, as a person's edit would, then runs a
    // frame so the tool can react before the test reads its values.
    void Type(engine::InputField& field, const std::string& text) {
        field.ActivateInputField();
        field.SetText(text);
        field.DeactivateInputField();
        Frames(1);
    }
    // Searches hidden children too, since tools may be inactive. Both the tool and the component
    // are dereferenced unchecked, so call it only once the tools are made.
    template <class T>
    static T& Tool(const engine::Ref<engine::Object>& tool) {
        return *tool->GetComponentInChildren<T>(true);
    }

    engine::Object* ui = nullptr;
};

TEST_F(Cheats, AFirstLaunchMakesNothingWhileTheConsoleIsClosed) {
    CheatsController& closed = Place(false);
    // Together with the two frames in Place this gives the controller five frames in which it must
    // still make nothing.
    Frames(3);
    EXPECT_FALSE(closed.CheatsInstantiated());
    EXPECT_FALSE(closed.testCanvas);
    EXPECT_FALSE(closed.fpsTrackingController);
    EXPECT_FALSE(closed.ageChangerCanvas);
}

TEST_F(Cheats, AnOpenConsolePreparesTheToolsAllHiddenAndTheSettingsPage) {
    CheatsController& cheats = Place(true);
    ASSERT_TRUE(cheats.CheatsInstantiated());
    EXPECT_FALSE(Shown(cheats.testCanvas.get()));
    EXPECT_FALSE(Shown(cheats.marketingCanvas.get()));
    EXPECT_FALSE(Shown(cheats.fpsTrackingController));
    EXPECT_FALSE(Shown(cheats.ageChangerCanvas));
    // The second argument lets the search reach inactive objects; the settings page exists but
    // need not be the tab on show.
    EXPECT_NE(engine().Find("Tab-Settings", true), nullptr);
    // The panel folds and unfolds, and that is all a mini-game's canvas does.
    cheats.EnableCheats();
    TestCanvasController& canvas = *cheats.testCanvas;
    // Enabling the cheats leaves the panel folded; only the toggle unfolds it.
    EXPECT_FALSE(Shown(canvas.canvas));
    canvas.ToggleEnableCanvas();
    EXPECT_TRUE(Shown(canvas.canvas));
    canvas.ToggleEnableCanvas();
    EXPECT_FALSE(Shown(canvas.canvas));
    // EnableCheats also stores its switch. The default of 0 means that only a written 1 can pass.
    EXPECT_EQ(SavedStats::GetStat(CheatsController::CHEATS_STAT, 0), 1);
}

TEST_F(Cheats, TheAgeChangerSwitchAloneWaitsForTheConsole) {
    SavedStats::SetStat(CheatsController::AGE_CHANGER_STAT, 1);
    CheatsController& cheats = Place(false);
    Frames(3);
    EXPECT_FALSE(cheats.CheatsInstantiated());
    // The stored switch made nothing while the console stayed closed. Once the tools are prepared
    // it takes effect, and only for the age changer: the frame-rate tools stay hidden.
    cheats.PrepareCheats();
    Frames(1);
    EXPECT_TRUE(Shown(cheats.ageChangerCanvas));
    EXPECT_FALSE(Shown(cheats.fpsTrackingController));
}

TEST_F(Cheats, TheHideUiButtonHidesTheUiAndBringsTheCheatCanvasBackOnlyWhileItsSwitchIsOn) {
    SavedStats::SetStat(CheatsController::MARKETING_STAT, 1);
    CheatsController& cheats = Place(false);
    // Unlike the age changer's switch, this one makes the tools at launch even with the console
    // closed.
    ASSERT_TRUE(cheats.CheatsInstantiated());
    ASSERT_TRUE(Shown(cheats.marketingCanvas.get()));
    // Exactly one element is collected although cheat canvases exist as well, so those are not on
    // the list and the button does not hide itself.
    ASSERT_EQ(cheats.elementsToHide.size(), 1u);
    cheats.marketingCanvas->hideButton->onClick.Emit();
    EXPECT_FALSE(ui->activeSelf());
    cheats.marketingCanvas->hideButton->onClick.Emit();
    EXPECT_TRUE(ui->activeSelf());
    // The cheats switch is off: the second press must not bring the cheat canvas up.
    EXPECT_FALSE(Shown(cheats.testCanvas.get()));
    cheats.EnableCheats();
    // With the cheats switch on, the cheat canvas follows the rest of the interface: the first
    // press hides it and the second brings it back.
    cheats.ToggleHideUi();
    EXPECT_FALSE(Shown(cheats.testCanvas.get()));
    cheats.ToggleHideUi();
    EXPECT_TRUE(Shown(cheats.testCanvas.get()));
}

TEST_F(Cheats, AdSwitchesActAtOnceAndAreStored) {
    Place(true);
    engine::Object* page = engine().Find("Tab-Settings", true);
    ASSERT_NE(page, nullptr);
    page->SetActive(true);
    Frames(1);
    auto* interstitials = page->GetComponentInChildren<InterstitialsView>(true);
    auto* rewarded = page->GetComponentInChildren<RewardedsView>(true);
    ASSERT_TRUE(interstitials && rewarded);
    // The toggles mean "show" while the stored values mean "hide", so switching off stores 1 and
    // switching on stores 0.
    interstitials->toggle->SetIsOn(false);
    rewarded->toggle->SetIsOn(false);
    EXPECT_FALSE(GameManager::showInterstitials);
    EXPECT_FALSE(GameManager::showRewarded);
    EXPECT_EQ(SavedStats::GetStat(InterstitialsView::HIDE_STAT, 0), 1);
    EXPECT_EQ(SavedStats::GetStat(RewardedsView::HIDE_STAT, 0), 1);
    interstitials->toggle->SetIsOn(true);
    rewarded->toggle->SetIsOn(true);
    EXPECT_TRUE(GameManager::showInterstitials && GameManager::showRewarded);
    // The default is 1 here, so the check passes only if a 0 was really stored; the earlier checks
    // use a default of 0 for the same reason.
    EXPECT_EQ(SavedStats::GetStat(InterstitialsView::HIDE_STAT, 1), 0);
}

TEST_F(Cheats, TheTimeScaleIsClampedStoredAndAppliedWhenTheToolsStart) {
    // Stored before the tools exist: the scale must be applied by their start alone, without any
    // typing.
    SavedData::SetDouble(FpsTrackingTestCanvasController::TIME_SCALE_KEY, 0.5);
    SavedStats::SetStat(CheatsController::FPS_TRACKING_STAT, 1);
    CheatsController& cheats = Place(false);
    Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::scale(), 0.5f);
    auto& tools = Tool<FpsTrackingTestCanvasController>(cheats.fpsTrackingController);
    struct Case {
        const char* typed;
        float scale;
        const char* shown;
    };
    // The scale is held between 0.05 and 1: 3 becomes 1.00 and 0.01 becomes 0.05. A decimal comma
    // is accepted, so "0,25" reads as 0.25 and is shown with a point. Time, field and slider must
    // agree after each edit.
    for (Case c : {Case{"3", 1.0f, "1.00"}, Case{"0.01", 0.05f, "0.05"}, Case{"0,25", 0.25f, "0.25"}}) {
        Type(*tools.timeScaleInput, c.typed);
        EXPECT_FLOAT_EQ(engine::Time::scale(), c.scale) << c.typed;
        EXPECT_EQ(tools.timeScaleInput->text(), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(tools.timeScaleSlider->value(), c.scale) << c.typed;
    }
    EXPECT_DOUBLE_EQ(SavedData::GetDouble(FpsTrackingTestCanvasController::TIME_SCALE_KEY, 0), 0.25);
    // Text that is not a number changes nothing, so the 0.25 from the last case stays in force.
    Type(*tools.timeScaleInput, "fast");
    EXPECT_FLOAT_EQ(engine::Time::scale(), 0.25f);
}

TEST_F(Cheats, ListEntriesHandTheirNumberToTheCounterAndAnEntryWithoutOneOnlyItsIndex) {
    SavedStats::SetStat(CheatsController::FPS_TRACKING_STAT, 1);
    CheatsController& cheats = Place(false);
    auto& tools = Tool<FpsTrackingTestCanvasController>(cheats.fpsTrackingController);
    ASSERT_TRUE(FrameRateCounter::instance);
    // The entries are out of numeric order, so an index cannot pass for a rate: index 2 must give
    // 30, taken from its text.
    tools.forcedFPSDropdown->options = {"60 FPS", "Off", "30 FPS"};
    tools.forcedFPSToggle->SetIsOn(true);
    tools.forcedFPSDropdown->SetValue(2);
    EXPECT_EQ(FrameRateCounter::instance->forcedFrameRate(), 30);
    EXPECT_EQ(engine().targetFrameRate(), 30);
    tools.forcedFPSDropdown->SetValue(1);
    // "Off" holds no number, so the counter keeps the 30 it had, while the chosen index 1 is still
    // stored.
    EXPECT_EQ(FrameRateCounter::instance->forcedFrameRate(), 30);
    EXPECT_EQ(SavedData::GetInt(FpsTrackingTestCanvasController::FORCE_FPS_DROPDOWN_KEY, 0), 1);
    // Hidden tools leave the game at its own pace.
    cheats.DisableFpsTracking();
    EXPECT_EQ(engine().targetFrameRate(), 0);
}

TEST_F(Cheats, AfterTheChildButtonTheAgeRunsToTheChildsBorder) {
    SavedStats::SetStat(CheatsController::AGE_CHANGER_STAT, 1);
    // The age changer's switch makes nothing by itself while the console is closed, so a second
    // switch is set to have the tools made at launch.
    SavedStats::SetStat(CheatsController::CHEATS_STAT, 1);
    CheatsController& cheats = Place(false);
    auto& changer = Tool<AgeChangerCanvasController>(cheats.ageChangerCanvas);
    EXPECT_EQ(changer.ageAlphaInput->text(), "1.00");
    changer.childButton->onClick.Emit();
    // The child's range ends at 0.5 and the adult's begins there. Each button also moves the age
    // to the far end of its range, 0.00 for the child and 1.00 for the adult.
    EXPECT_FLOAT_EQ(changer.ageAlphaSlider->maxValue, 0.5f);
    EXPECT_EQ(changer.ageAlphaInput->text(), "0.00");
    // 0.8 lies outside the child's range and is pulled back to its upper border, 0.50.
    Type(*changer.ageAlphaInput, "0.8");
    EXPECT_EQ(changer.ageAlphaInput->text(), "0.50");
    changer.adultButton->onClick.Emit();
    EXPECT_FLOAT_EQ(changer.ageAlphaSlider->minValue, 0.5f);
    EXPECT_EQ(changer.ageAlphaInput->text(), "1.00");
}

TEST_F(Cheats, AWalkerThatCannotMoveIsStuckAndAfterFourTimesStopsAvoiding) {
    engine::Object& walker = scene().Create("Walker");
    auto& agent = walker.AddComponent<engine::NavMeshAgent>();
    auto& tester = walker.AddComponent<AgentWalkTester>();
    tester.agent = &agent;
    float radius = agent.radius;
    // The test gives the walker no destination, so it stays where it is. The three runs add up:
    // stuck by 0.35, a smaller radius by 0.45, and avoidance off by 1.65, once the count has
    // passed 3. The order matters, because avoidance must still be on after the second run.
    Run(0.35);
    EXPECT_TRUE(tester.isStuck);
    Run(0.1);
    EXPECT_LT(agent.radius, radius);
    EXPECT_NE(agent.obstacleAvoidanceType, engine::ObstacleAvoidanceType::None);
    Run(1.2);
    EXPECT_GT(tester.stuckCount, 3);
    EXPECT_EQ(agent.obstacleAvoidanceType, engine::ObstacleAvoidanceType::None);
    // Each shrinking step must stop at the minimum, however often the walker gets stuck.
    EXPECT_GE(agent.radius, AgentWalkTester::MIN_RADIUS);
}

TEST_F(Cheats, RenamedContentKeepsItsNumberedNamesWhateverItIsCalledInBetween) {
    auto& renamer = scene().Create("Renamer").AddComponent<ContentRenamer>();
    renamer.renameTo = "Item";
    std::vector<engine::Object*> items;
    for (const char* name : {"a", "b", "c"}) {
        items.push_back(&scene().Create(name));
        // The number comes from the place in this list, counted from 1, and not from the object's
        // current name.
        renamer.contentToRename.emplace_back(items.back());
    }
    Frames(1);
    EXPECT_EQ(items[0]->name(), "Item 1");
    EXPECT_EQ(items[2]->name(), "Item 3");
    // The renamer works again on later frames, so a name given from outside lasts only until the
    // next one.
    items[1]->SetName("moved");
    Frames(1);
    EXPECT_EQ(items[1]->name(), "Item 2");
}

}  // namespace
