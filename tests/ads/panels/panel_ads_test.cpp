/*
 * Checks the panel ad controller, the no-ads panel and the countdown bar by running engine frames
 * against a scripted ad service. The first fixture plugs callbacks into the shared PanelAds
 * object: they answer from can_show and show_starts, and note each request in asked, shown and
 * hides, which the tests then compare. Because that object outlives a single test, TearDown
 * replaces it with an empty one. The second fixture needs no ad service; it builds a slider with a
 * timer on it and counts the finish events.
 */
#include "ads/panels/panel_ads.hpp"
#include "ads/panels/ad_timer.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "ads/panels/panel_ad_controller.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

#include <string>
#include <vector>

namespace {

// The ad service as the panels see it, scripted by the test.
class PanelAdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The controller reads the ad network's test-mode switch from the saved data.
        data_ = std::filesystem::temp_directory_path() / ("norvale-panels-" + std::to_string(::getpid()));
        // The folder is emptied before it is created, so that leftovers from an earlier process
        // with the same id can't reach this test. Preferences are reloaded only after the data
        // folder has been changed, otherwise they would still hold values read from the previous
        // place.
        std::filesystem::remove_all(data_);
        std::filesystem::create_directories(data_);
        engine::io::SetDataFolder(data_);
        engine::io::Preferences::Reload();
        Norvale::PanelAds& ads = Norvale::PanelAds::current();
        // The callbacks capture this fixture, so they must not stay in the shared object after the
        // test has ended.
        ads.can_show_ad = [this](std::string_view keyword) {
            asked.emplace_back(keyword);
            return can_show;
        };
        // The finish callback is dropped, so a show in these tests starts or fails but never
        // reports its end.
        ads.show_ad = [this](std::string_view keyword, Norvale::PanelAds::FinishCallback) {
            shown.emplace_back(keyword);
            return show_starts;
        };
        ads.hide_panel_ad = [this](bool animated) { hides.push_back(animated); };
    }
    void TearDown() override {
        Norvale::PanelAds::current() = {};
        EngineTest::TearDown();
        std::filesystem::remove_all(data_);
    }

    std::filesystem::path data_;

    bool can_show = false;
    bool show_starts = true;
    std::vector<std::string> asked;
    std::vector<std::string> shown;
    std::vector<bool> hides;
};

TEST_F(PanelAdsTest, StartPanelWaitsAskingEachFrameThenShowsOnce) {
    auto& controller = scene().Create("StartScreen").AddComponent<PanelAdController>();
    engine().FlushWakes();
    Frames(5);
    EXPECT_EQ(controller.state, PanelAdController::STATE_WAITING);
    // Five frames must bring at least five questions: the controller asks again on each frame
    // while the answer is no.
    EXPECT_GE(asked.size(), 5u);
    EXPECT_TRUE(shown.empty());

    can_show = true;
    // The own network answers false to a panel show; the panel is up all the same.
    show_starts = false;
    // Several more frames run after the refused show, so a controller that took the false for a
    // failure and tried again would leave more than one entry in the shown list.
    Frames(5);
    EXPECT_EQ(controller.state, PanelAdController::STATE_SHOWING);
    EXPECT_EQ(shown, (std::vector<std::string>{"start_panel"}));
    for (const std::string& keyword : asked)
        EXPECT_EQ(keyword, "start_panel");
}

TEST_F(PanelAdsTest, HideStopsTheRetriesAndDestroyHidesOnlyWithAutoClose) {
    engine::Object& screen = scene().Create("StartScreen");
    auto& controller = screen.AddComponent<PanelAdController>();
    controller.animationOnClose = true;
    engine().FlushWakes();
    Frames(2);
    controller.Hide();
    // The count is taken after Hide, so any later question, even one in the next three frames,
    // makes the comparison fail.
    std::size_t asked_before = asked.size();
    Frames(3);
    EXPECT_EQ(asked.size(), asked_before);
    // The single entry is the value of animationOnClose, handed through to the service.
    EXPECT_EQ(hides, (std::vector<bool>{true}));

    engine::Object& kept = scene().Create("Kept");
    kept.AddComponent<PanelAdController>().autoClose = false;
    engine::Destroy(kept);
    Frames(1);
    EXPECT_EQ(hides.size(), 1u) << "a panel without auto-close stays on screen";
    // This controller keeps the default autoClose, and its destruction hides the panel again
    // although Hide was already called. That makes the second entry, after the one from Hide.
    engine::Destroy(screen);
    Frames(1);
    EXPECT_EQ(hides.size(), 2u);
}

TEST_F(PanelAdsTest, RewardedOfferOpensTheNoAdsPanelWhenNoAdCanShowOrTheShowFails) {
    engine::Object& holder = scene().Create("NoAds");
    auto& no_ads = holder.AddComponent<NoAdsPanel>();
    engine::Object& panel = holder.CreateChild("Panel");
    panel.SetActive(false);
    no_ads.panel = engine::Ref<engine::Object>(&panel);
    // A second copy gives itself up.
    engine::Object& copy = scene().Create("Copy");
    copy.AddComponent<NoAdsPanel>();
    engine().FlushWakes();
    Frames(1);
    EXPECT_EQ(NoAdsPanel::instance(), &no_ads);
    EXPECT_EQ(engine().Find("Copy"), nullptr);

    struct Case {
        bool can_show;
        bool show_starts;
        bool opens;
    };
    // No ad available opens the panel whatever the show would answer; an available ad whose show
    // fails opens it too. Only when both succeed does it stay shut, and ShowRewardedAd then
    // returns true.
    for (Case c : {Case{false, true, true}, Case{true, false, true}, Case{true, true, false}}) {
        panel.SetActive(false);
        can_show = c.can_show;
        show_starts = c.show_starts;
        bool started = NoAdsPanel::ShowRewardedAd("reward_coins", [](bool) {});
        EXPECT_EQ(started, !c.opens);
        EXPECT_EQ(panel.activeSelf(), c.opens) << c.can_show << c.show_starts;
    }

    // With nothing plugged in no ad can show.
    Norvale::PanelAds::current() = {};
    panel.SetActive(false);
    EXPECT_FALSE(NoAdsPanel::ShowRewardedAd("reward_coins", nullptr));
    EXPECT_TRUE(panel.activeSelf());
}

class AdTimerTest : public testing_support::EngineTest {
protected:
    AdTimer& MakeTimer() {
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
        engine::RectTransform& bar = engine::CreateElement(canvas, "Bar", glm::vec2(300.0f, 40.0f));
        // The bar is switched off before the slider and timer are added, so the countdown can't
        // begin until a test has called StartTimer and switched the bar on.
        bar.object().SetActive(false);
        auto& slider = bar.object().AddComponent<engine::Slider>();
        auto& timer = bar.object().AddComponent<AdTimer>();
        timer.slider = engine::Ref<engine::Slider>(&slider);
        timer.onFinishEvent.Connect([this] { ++finished; });
        return timer;
    }
    int finished = 0;
};

TEST_F(AdTimerTest, EmptiesAfterTheDelayAndFinishesOnce) {
    AdTimer& timer = MakeTimer();
    // Two seconds of countdown follow half a second of delay. At 0.4 s the bar is still full; at
    // 1.5 s one of the two seconds is gone, giving 0.5; at 2.6 s the end at 2.5 s has passed.
    timer.StartTimer(2.0f, 0.5f);
    timer.object().SetActive(true);
    Run(0.4);
    EXPECT_FLOAT_EQ(timer.slider->value(), 1.0f);
    Run(1.1);
    EXPECT_NEAR(timer.slider->value(), 0.5f, 0.05f);
    EXPECT_EQ(finished, 0);
    Run(1.1);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(timer.slider->value(), 0.0f);
    EXPECT_FALSE(timer.shouldStart);
    Run(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(AdTimerTest, DisablingStopsAndEnablingRestartsFromFull) {
    AdTimer& timer = MakeTimer();
    timer.StartTimer(1.0f, 0.0f);
    timer.object().SetActive(true);
    Run(0.6);
    EXPECT_LT(timer.slider->value(), 0.5f);
    timer.object().SetActive(false);
    // About 0.4 s was left when the bar was switched off. Two seconds of waiting would show a
    // countdown that went on running while disabled.
    Run(2.0);
    EXPECT_EQ(finished, 0);
    // StartTimer isn't called again: switching the bar on is enough to restart with the same
    // length.
    timer.object().SetActive(true);
    Frames(1);
    EXPECT_GT(timer.slider->value(), 0.9f);
    Run(1.2);
    EXPECT_EQ(finished, 1);

    // A countdown of no length finishes right after its delay.
    timer.object().SetActive(false);
    timer.StartTimer(0.0f, 0.2f);
    timer.object().SetActive(true);
    Run(0.1);
    EXPECT_EQ(finished, 1);
    Run(0.2);
    EXPECT_EQ(finished, 2);
}

}  // namespace
