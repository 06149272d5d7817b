// Frame-rate reports: the session's averages after one and five minutes, later minutes only when analytics is quiet,
// and a scene's ten-second measurement reported once per install or shown on screen while the console is open.
#include "framework/fps/fps_tracker.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/fps/scene_fps_tracker.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/support/framework_fixture.hpp"

#include <gtest/gtest.h>

using namespace framework_testing;
using Norvale::SceneFPSTracker;

namespace {
// The root ticks the session tracker; here a small component does.
struct Ticker : engine::Component {
    Norvale::FPSTracker tracker;
    void Awake() override { tracker.Init(); }
    void Update() override { tracker.Update(); }
};

class FpsTest : public FrameworkTest {
protected:
    std::vector<std::string> Actions() const {
        // Each event becomes "action=value", and a missing action leaves the part before the sign
        // empty.
        std::vector<std::string> actions;
        for (const SentEvent& event : Events())
            actions.push_back(event.action.value_or("") + "=" + std::to_string(event.value));
        return actions;
    }
};

TEST_F(FpsTest, SessionReportsAfterOneAndFiveMinutesThenWhenQuiet) {
    // Nothing is sent here, so the time since the last hit stays where the test puts it.
    Norvale::GoogleAnalytics::time_from_last_call = 0;
    scene().Create("ticker").AddComponent<Ticker>();
    // One second more than a minute, so the first report is certainly due; the step of 1/50 s
    // makes its average 50.
    Run(61.0, 1.0 / 50.0);
    ASSERT_EQ(Actions(), std::vector<std::string>{"After 1 min=50"});
    Run(120.0, 1.0 / 30.0);
    EXPECT_EQ(Events().size(), 1u) << "minutes 2 and 3 are not reported while analytics is busy";
    // Stands for a long silence since the last hit, which lets the report for minute 4 through in
    // the next run.
    Norvale::GoogleAnalytics::time_from_last_call = 400;
    Run(120.0, 1.0 / 30.0);
    // Minute 4 covers its own frames and gives 30. The five-minute figure covers the whole
    // session: about 61 s at 50 and 239 s at 30 make 10220 frames, and 10220 / 300 is 34.
    EXPECT_EQ(Actions(), (std::vector<std::string>{"After 1 min=50", "Minute 4=30", "After 5 min=34"}));
    EXPECT_EQ(Events().back().category, "FPS");
    EXPECT_FALSE(Events().back().label);
}

TEST_F(FpsTest, ASceneIsMeasuredOncePerInstall) {
    auto& tracker = scene().Create("fps").AddComponent<SceneFPSTracker>();
    // The spaces are ignored and "Default" stands for the scene's own name, as the expected action
    // shows.
    tracker.locationName = " Default ";
    Run(4.9);
    EXPECT_FALSE(tracker.measuring());
    // Ends at 16.9 s, enough for the starting delay and the ten seconds of measuring, all at 40
    // frames per second.
    Run(12.0, 1.0 / 40.0);
    ASSERT_EQ(Events().size(), 1u);
    std::string action = scene().name() + " (Android)";
    EXPECT_EQ(Events()[0].action, action);
    EXPECT_EQ(Events()[0].label, "40");
    EXPECT_EQ(Events()[0].value, 40);
    // This saved mark is what stops the second measurement below, though 12 seconds would be long
    // enough for it.
    EXPECT_EQ(Norvale::SavedData::GetInt("tracked FPS_" + action, 0), 1);

    tracker.StartMeasuring(0.0f);
    Run(12.0);
    EXPECT_EQ(Events().size(), 1u) << "an already reported location is not measured again";
}

TEST_F(FpsTest, ASecondTrackerRemovesItself) {
    auto& first = scene().Create("fps").AddComponent<SceneFPSTracker>();
    engine::Object& other = scene().Create("fps again");
    other.AddComponent<SceneFPSTracker>();
    // The extra tracker goes during this frame. Its object stays, so it can still be asked for the
    // component.
    Frames(1);
    EXPECT_EQ(SceneFPSTracker::instance.get(), &first);
    EXPECT_EQ(other.GetComponent<SceneFPSTracker>(), nullptr);
}

TEST_F(FpsTest, WithTheConsoleOpenTheResultIsShownAndNotSaved) {
    Norvale::Links().console.is_open = [] { return true; };
    auto& tracker = scene().Create("fps").AddComponent<SceneFPSTracker>();
    tracker.StartMeasuring(1.0f, "Room");
    // One second of delay and ten of measuring end at 11 s, inside this run.
    Run(12.0);
    ASSERT_NE(tracker.debugLabel(), nullptr);
    EXPECT_EQ(tracker.debugLabel()->text, "'Room' average FPS: 60. Measure duration: 10s.");
    engine::Object* container = scene().Find("FPS measure container");
    ASSERT_NE(container, nullptr);
    EXPECT_TRUE(Events().empty());
    // A result shown on screen leaves no mark, so the location can still be measured and reported
    // later.
    EXPECT_FALSE(tracker.IsAlreadyTracked());
    // The container is hidden after its time on screen but not destroyed, which is why the pointer
    // can still be used.
    Run(10.5);
    EXPECT_FALSE(container->activeSelf());
}

}  // namespace
