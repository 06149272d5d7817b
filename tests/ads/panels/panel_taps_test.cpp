// The panels as the scenes build them, drawn off screen and driven by real taps through the pointer path. With
// NORVALE_SHOTS set to a folder, each look is also written there as a picture.
#include "ads/panels/fake_browser.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "ads/privacy/parental_gate.hpp"
#include "ads/privacy/privacy_policy_controller.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/io/files.hpp"
#include "engine/io/network.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/browser/norva_in_app_browser.hpp"
#include "platform/browser/browser_library.hpp"
#include "scenes/prefabs/ad_panels.hpp"
#include "scenes/prefabs/saving_failed_notice.hpp"
#include "support/engine_test.hpp"

#include <cstdlib>

namespace {

// Gives each test a fresh off-screen scene with a panel canvas, a recording browser in place of
// the real one, and helpers that find objects by name or path and tap their centres.
class PanelTapsTest : public testing_support::EngineTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::Sprites::Clear();
        auto& render = engine().Get<engine::RenderService>();
        render.Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
        render.background = engine::Color::Hex(0xfde7ef);
        engine().Get<engine::EventSystem>();
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        browser = std::make_shared<ads_testing::FakeBrowser>();
        Norvale::PrivacyPolicyController::SetBrowser(browser);
        engine().RegisterScene("Panels", 0, [](engine::Scene&) {});
        engine().LoadScene("Panels");
        canvas = &scenes::prefabs::CreatePanelCanvas(scene(), 100);
    }
    void TearDown() override {
        // The controller's browser and the forced network state are set through static calls and
        // outlive the fixture, so both are taken back here; otherwise the next test would start
        // with them.
        Norvale::PrivacyPolicyController::SetBrowser(nullptr);
        engine::io::SetNetworkReachable(std::nullopt);
        engine::Input::Reset();
        EngineTest::TearDown();
        engine::Sprites::Clear();
    }

    engine::Object& Named(std::string_view name) {
        engine::Object* found = engine().Find(name, true);
        // Throwing stops the test with the missing name in the message, where a null result would
        // be dereferenced by the caller.
        if (!found) throw std::logic_error("nothing is named " + std::string(name));
        return *found;
    }
    glm::vec2 Centre(std::string_view name) {
        return Named(name).GetComponent<engine::RectTransform>()->screenRect().center();
    }
    void TapAt(glm::vec2 point) {
        engine::Input::FeedPointer(0, point, true);
        Frames(2);
        engine::Input::FeedPointer(0, point, false);
        Frames(2);
    }
    void Tap(std::string_view name) { TapAt(Centre(name)); }
    // Looks only from since onwards, so a test sets since right before the tap it wants to check.
    // Left at 0, it would take in sounds from the whole test.
    bool Heard(std::string_view clip) { return engine::Audio::Current().WasHeard(clip, since); }
    void Shot(const char* file) {
        auto& render = engine().Get<engine::RenderService>();
        // The frame is drawn even when no folder is set, so drawing each panel is exercised on
        // ordinary runs as well; only the saving depends on the variable.
        render.DrawFrame();
        if (const char* folder = std::getenv("NORVALE_SHOTS")) render.SavePng(std::filesystem::path(folder) / file);
    }
    engine::Button& AddGatedButton(std::function<void()> on_correct) {
        engine::RectTransform& element =
            engine::CreateElement(*canvas, "Settings", glm::vec2(128.0f), glm::vec2(-540.0f, 270.0f));
        element.object().AddComponent<engine::Image>().sprite = engine::Sprites::Find("button_purple");
        auto& button = element.object().AddComponent<engine::Button>();
        // The caller's function goes to the lock and not to the button: a tap opens the gate, and
        // the function runs after a right answer.
        scenes::prefabs::LockBehindGate(button, std::move(on_correct));
        return button;
    }

    std::shared_ptr<ads_testing::FakeBrowser> browser;
    engine::Canvas* canvas = nullptr;
    double since = 0;
};

TEST_F(PanelTapsTest, NoAdsPanelPopsInAndItsGreenButtonClosesIt) {
    NoAdsPanel& no_ads = scenes::prefabs::BuildNoAdsPanel(*canvas);
    engine().FlushWakes();
    Frames(1);
    EXPECT_FALSE(no_ads.panel->activeSelf());
    // No ad service is plugged in for this fixture, so no ad can show and the offer opens the
    // panel instead.
    EXPECT_FALSE(NoAdsPanel::ShowRewardedAd("reward_coins", nullptr));
    Frames(3);
    // Three frames after opening the window must still be below full size, and half a second later
    // it must have settled at 1.
    float popping = Named("PanelCanvas/NoAdsPanel/NoAdsPanelRoot/Window").transform().localScale().x;
    EXPECT_LT(popping, 1.0f) << "the panel grows in";
    Run(0.5);
    EXPECT_NEAR(Named("PanelCanvas/NoAdsPanel/NoAdsPanelRoot/Window").transform().localScale().x, 1.0f, 0.001f);
    Shot("no_ads_panel.png");

    // A tap beside the panel lands on the dim and does nothing.
    TapAt({60.0f, 60.0f});
    EXPECT_TRUE(no_ads.panel->activeSelf());
    since = engine::Time::unscaledTime();
    Tap("PanelCanvas/NoAdsPanel/NoAdsPanelRoot/Window/Close");
    EXPECT_FALSE(no_ads.panel->activeSelf());
    EXPECT_TRUE(Heard("Click"));
}

TEST_F(PanelTapsTest, NoAdsPanelClosesByItselfOnceItsBarHasEmptiedAndOpensFull) {
    NoAdsPanel& no_ads = scenes::prefabs::BuildNoAdsPanel(*canvas);
    engine().FlushWakes();
    Frames(1);
    auto bar = [&] {
        return Named("PanelCanvas/NoAdsPanel/NoAdsPanelRoot/Window/Countdown").GetComponent<engine::Slider>()->value();
    };
    no_ads.OpenPanel();
    // The bar is checked near the middle of its run, with a wide margin: after 3 s it must lie
    // between 0.3 and 0.7, and by 6 s the panel must have closed itself.
    Run(3.0);
    ASSERT_TRUE(no_ads.panel->activeSelf());
    EXPECT_GT(bar(), 0.3f);
    EXPECT_LT(bar(), 0.7f);
    Run(3.0);
    EXPECT_FALSE(no_ads.panel->activeSelf()) << "the panel closes once its bar is empty";

    // A panel closed by its button half-way opens again with a full bar that empties again.
    no_ads.OpenPanel();
    Run(2.0);
    Tap("PanelCanvas/NoAdsPanel/NoAdsPanelRoot/Window/Close");
    no_ads.OpenPanel();
    Frames(2);
    // Exactly full two frames after reopening: whatever the first opening used up has to be given
    // back.
    EXPECT_FLOAT_EQ(bar(), 1.0f);
    Run(6.0);
    EXPECT_FALSE(no_ads.panel->activeSelf());
}

TEST_F(PanelTapsTest, ParentalGateLetsTheRightAnswerThroughAndShutsOnAWrongOne) {
    ParentalGate& gate = scenes::prefabs::BuildParentalGate(*canvas);
    int passed = 0;
    AddGatedButton([&passed] { ++passed; });
    engine().FlushWakes();
    Frames(2);
    EXPECT_FALSE(gate.childrenObj->activeSelf());

    Tap("Settings");
    ASSERT_TRUE(gate.childrenObj->activeSelf());
    // The gate grows from nothing, so its buttons have no useful place on the screen at first. The
    // wait lets them reach their final positions before a tap is aimed at one.
    Run(0.6);
    EXPECT_EQ(gate.answers.size(), 10u);
    Shot("parental_gate.png");

    // Ten different answers: a child tapping at random gets through one time in ten at most.
    auto button_for = [&](int value) -> std::string {
        // The answers change with each question, so a button is found by the number on its label
        // and returned as the path that Tap needs.
        for (auto& answer : gate.answersObj)
            if (answer->object().GetComponentInChildren<engine::Text>(true)->text == std::to_string(value))
                return answer->object().path();
        return {};
    };
    // The answers are all different, so when the first one is the result the second can't be. With
    // answers 4, 6, 9 and result 6 this picks 4; with result 4 it picks 6.
    int wrong_value = gate.answers[0] == gate.result ? gate.answers[1] : gate.answers[0];
    since = engine::Time::unscaledTime();
    Tap(button_for(wrong_value));
    EXPECT_EQ(passed, 0);
    EXPECT_FALSE(gate.childrenObj->activeSelf());
    EXPECT_TRUE(Heard("Click"));

    Tap("Settings");
    Run(0.6);
    // The result is read after the gate has been opened again, because each opening asks a new
    // question.
    Tap(button_for(gate.result));
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(gate.childrenObj->activeSelf());

    Tap("Settings");
    Run(0.6);
    Tap("PanelCanvas/ParentalGate/Content/Window/Close");
    // Closing the gate by its own button is not a pass, so the count stays at 1 from the right
    // answer.
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(gate.childrenObj->activeSelf());
}

TEST_F(PanelTapsTest, PrivacyPopupOfflineOpensThePackagedPageAfterTheTryAgainPress) {
    // Set before the popup is built, so that it finds itself offline from its first frame.
    engine::io::SetNetworkReachable(false);
    scenes::prefabs::BuildPrivacyPopup(scene());
    engine().FlushWakes();
    Run(0.5);
    Shot("privacy_popup_offline.png");
    // The popup says what happens: nothing opens on its own, the button opens the copy kept in the game.
    engine::Object* status = engine().Find("Status");
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetComponent<engine::Text>()->text,
              "No internet connection. Tap the green button to read the copy kept in the game.");
    // Ten seconds without a tap, to catch a page that opens by itself after a delay.
    Run(10);
    EXPECT_TRUE(browser->opened.empty());

    // A tap on the background closes the popup, so a tap on the panel itself must be shown not to
    // fall through to it.
    Tap("PrivacyPolicyPopupMain");
    ASSERT_NE(engine().Find("PrivacyPolicyPopup"), nullptr) << "a tap on the panel keeps it";
    since = engine::Time::unscaledTime();
    Tap("PrivacyPolicyPopupBtnTryAgain");
    EXPECT_TRUE(Heard("Click"));
    // Tap runs four frames in all, too few for the press to finish playing. The page opens during
    // the half second that follows.
    EXPECT_TRUE(browser->opened.empty()) << "the button acts when its press has played";
    Run(0.5);
    ASSERT_EQ(browser->opened.size(), 1u);
    EXPECT_TRUE(browser->opened[0].local);
    EXPECT_EQ(engine().Find("PrivacyPolicyPopup"), nullptr);
}

TEST_F(PanelTapsTest, OfflineThePackagedPageOpensInTheInAppBrowser) {
    // Replaces the recording browser with the real in-app one, so this test reads the text of the
    // shown page and not the fake's list.
    Norvale::PrivacyPolicyController::SetBrowser(Norvale::PrivacyPolicyController::InAppBrowser());
    engine::io::SetNetworkReachable(false);
    scenes::prefabs::BuildPrivacyPopup(scene());
    engine().FlushWakes();
    Run(0.5);
    Tap("PrivacyPolicyPopupBtnTryAgain");
    Run(0.5);
    // Engine frames and the browser's own work take turns, so that each side gets several chances
    // to act on what the other has done before the page is read.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        platform::browser::Settle();
    }
    Run(0.5);
    EXPECT_NE(platform::browser::ShownText().find("With its default settings the game sends nothing"),
              std::string::npos);
    EXPECT_TRUE(platform::browser::NavigationEnabled());
    // The controller keeps its loading handlers while the page is open.
    EXPECT_TRUE(Norvale::PrivacyPolicyController::subscribed());
    Shot("privacy_policy_offline_page.png");
    // The page is closed and both sides get their turns again before TearDown takes the browser
    // away from the controller.
    Norvale::IABrowser::NorvaInAppBrowser::instance().CloseBrowser();
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        platform::browser::Settle();
    }
}

TEST_F(PanelTapsTest, TheSavingFailedNoticeClosesByItsButton) {
    scenes::prefabs::ShowSavingFailedNotice(scene());
    engine().FlushWakes();
    Run(0.5);
    Shot("saving_failed_notice.png");
    // The scene holds no other panel here, so the plain name is enough to find the button.
    Tap("Close");
    EXPECT_TRUE(Heard("Click"));
    Run(0.5);
    EXPECT_EQ(engine().Find(scenes::prefabs::SAVING_FAILED_NOTICE_NAME), nullptr);
}

TEST_F(PanelTapsTest, PrivacyPopupOnlineClosesByItsButtonOrTheBackground) {
    engine::io::SetNetworkReachable(true);
    scenes::prefabs::BuildPrivacyPopup(scene());
    engine().FlushWakes();
    Run(0.5);
    Shot("privacy_popup_online.png");
    since = engine::Time::unscaledTime();
    Tap("PrivacyPolicyPopupBtnClose");
    EXPECT_TRUE(Heard("Click"));
    Run(0.5);
    EXPECT_EQ(engine().Find("PrivacyPolicyPopup"), nullptr);
    // When online, closing the popup must not open the policy as the offline button does.
    EXPECT_TRUE(browser->opened.empty());

    scenes::prefabs::BuildPrivacyPopup(scene());
    engine().FlushWakes();
    Run(0.5);
    // A point near the corner, outside the window. One frame is enough here, while closing by the
    // button is given half a second for its press to play.
    TapAt({40.0f, 40.0f});
    Frames(1);
    EXPECT_EQ(engine().Find("PrivacyPolicyPopup"), nullptr);
}

}  // namespace
