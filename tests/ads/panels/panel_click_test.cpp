// In a game scene the sound manager clicks every button, so the panels' buttons add no click of their own.
#include "ads/panels/no_ads_panel.hpp"
#include "engine/audio/audio.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/io/files.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/prefabs/ad_panels.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "support/engine_test.hpp"

#include <algorithm>

namespace {

// Drives a panel through the pointer path in an otherwise empty scene, once without a sound
// manager and once with one, and counts the clicks heard.
class PanelClickTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Input::Reset();
        engine::Sprites::Clear();
        engine().Get<engine::RenderService>().Open({.width = 1280, .height = 720, .vsync = false, .offscreen = true});
        engine().Get<engine::EventSystem>();
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        engine().RegisterScene("Room", 1, [](engine::Scene&) {});
        engine().LoadScene("Room");
        scenes::prefabs::ClickPanelsOnce();
        // The sound manager reads its switches from the stats.
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
    }
    void TearDown() override {
        SavedStats::ResetForNewRun();
        engine::Input::Reset();
        EngineTest::TearDown();
        engine::Sprites::Clear();
    }
    // Counts entries instead of asking whether the clip was heard at all, since a doubled click is
    // exactly what must be noticed. Entries at the very moment of since are included.
    int ClicksSince(double since) {
        const auto& heard = engine::Audio::Current().heard();
        return int(std::count_if(heard.begin(), heard.end(),
                                 [since](const auto& entry) { return entry.clip == "Click" && entry.time >= since; }));
    }
    void Tap(std::string_view path) {
        glm::vec2 at = engine().Find(path)->GetComponent<engine::RectTransform>()->screenRect().center();
        // The press and the release each get two frames, so that the event system sees the pointer
        // down before it sees it up.
        engine::Input::FeedPointer(0, at, true);
        Frames(2);
        engine::Input::FeedPointer(0, at, false);
        Frames(2);
    }
};

TEST_F(PanelClickTest, APanelButtonClicksOnceWithTheSoundManagerAndStillClicksWithoutOne) {
    NoAdsPanel& no_ads = scenes::prefabs::BuildNoAdsPanel(scenes::prefabs::CreatePanelCanvas(scene(), 100));
    engine().FlushWakes();
    constexpr const char* kClose = "PanelCanvas/NoAdsPanel/NoAdsPanelRoot/Window/Close";

    no_ads.OpenPanel();
    // The panel grows in when it opens. Half a second lets it reach its full size before the
    // centre of the button is worked out.
    Run(0.5);
    double since = engine::Time::unscaledTime();
    Tap(kClose);
    EXPECT_EQ(ClicksSince(since), 1) << "without a sound manager the panel clicks itself";

    engine::Object& holder = scene().Create("Sounds");
    // The holder stays off until the source and the clips are set, so the controller doesn't start
    // without them.
    holder.SetActive(false);
    auto& sounds = holder.AddComponent<Sounds::SoundsController>();
    sounds.mainSource = holder.AddComponent<engine::AudioSource>();
    sounds.allClips = Sounds::SoundsController::LoadClips({"Click"});
    holder.SetActive(true);
    engine().FlushWakes();
    no_ads.OpenPanel();
    Run(0.5);
    // Taken anew, so that the click from the first tap isn't counted with the second. A count of 2
    // here would mean that the panel and the sound manager both played.
    since = engine::Time::unscaledTime();
    Tap(kClose);
    EXPECT_EQ(ClicksSince(since), 1);
    // The button must still close the panel when its own click is left to the sound manager.
    EXPECT_FALSE(no_ads.panel->activeSelf());
}

}  // namespace
