// A rewarded ad as the running game sees it: the game starts as its program does (the packaged settings and
// configuration, no hosts, so nothing leaves the machine), the intro scene's framework root starts the ad services
// and the own network, and a rewarded offer goes through AdServices::ShowAd. The house card covers the still game and
// holds its sound; the caller hears once, in a later frame, whether the ad was watched. With NORVALE_SHOTS set to a
// folder, the card over the game is also written there as a picture.
#include "ads/ad_reporting.hpp"
#include "ads/ad_services.hpp"
#include "ads/adapters/soomla_wrapper.hpp"
#include "ads/norva/norva_ads.hpp"
#include "ads/norva/norva_ads_bridges.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/routine.hpp"
#include "engine/input/input.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/tasks.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/persistence/saved_data.hpp"
#include "platform/ads/ad_quality_sdk.hpp"
#include "platform/norva_ads/ads_library.hpp"
#include "scenes/game.hpp"
#include "scenes/prefabs/ad_panels.hpp"
#include "support/engine_test.hpp"

#include <nlohmann/json.hpp>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

namespace {
using namespace Norvale;
namespace lib = platform::norva_ads;
namespace fs = std::filesystem;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// A rewarded keyword of the packaged configuration.
constexpr const char* kRewarded = "reward_coins";
// Real seconds within which the configuration and the first loads are there.
constexpr double kStartSeconds = 10;
// The first samples after a change are skipped: the mixer fades gain changes in.
constexpr int kSettle = 2048;
constexpr int kMeasure = 8192;
constexpr float kAudible = 0.01f;
constexpr float kSilent = 0.001f;
constexpr float kPlayerVolume = 0.6f;

float Level(const std::vector<float>& stereo) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = std::size_t(kSettle) * 2; i < stereo.size(); ++i, ++count)
        sum += stereo[i] * stereo[i];
    return float(std::sqrt(sum / std::max(count, 1)));
}

// A routine of the game that counts the frames it runs in.
engine::Routine CountFrames(int* ticks) {
    while (true) {
        ++*ticks;
        co_await engine::NextFrame();
    }
}

// What the caller of a show hears: how often, with what, and in which frame.
struct Heard {
    int calls = 0;
    bool success = false;
    int frame = -1;
};

class RewardedRoad : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data_ = fs::temp_directory_path() / ("norvale-rewarded-road-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(data_);
        fs::create_directories(data_);
        engine::io::SetDataFolder(data_);
        engine::io::Preferences::Reload();
        ResetServices();
        engine::Audio::UseBackend(engine::AudioBackend::Loopback);
        engine().Get<engine::Audio>();
        auto& render = engine().Get<engine::RenderService>();
        render.Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
    }
    void TearDown() override {
        SavedData::WaitForPendingSaves();
        engine::io::Tasks::WaitIdle();
        engine::Input::Reset();
        EngineTest::TearDown();
        ResetServices();
        engine::Audio::UseBackend(engine::AudioBackend::Device);
        fs::remove_all(data_);
    }
    static void ResetServices() {
        AdServices::Reset();
        AdReporting::Reset();
        SoomlaWrapper::Reset();
        platform::ads::AdQualitySdk::Get().Reset();
        lib::ResetLibrary();
        NorvaAds::ResetClient(std::make_unique<NorvaAdsAndroid>());
        ResetLinks();
        GoogleAnalytics::ResetForTests();
        Utils::TimeUtils::SetUnscaledDeltaTimeCap(std::nullopt);
        AppConfig::state = AppConfig::STATE_LOADING;
    }

    // The game's own start, then frames until the configuration is read and the rewarded unit is loaded.
    void StartTheGame() {
        scenes::StartGame(engine(), engine().Get<engine::RenderService>(), {});
        ASSERT_TRUE(FramesUntil([] { return AppConfig::state.load() == AppConfig::STATE_LOADED; }));
        ASSERT_TRUE(FramesUntil([] { return AdServices::state != AdServices::STATE_LOADING_CONFIG; }));
    }
    bool RewardedLoaded() {
        return FramesUntil([] { return AdServices::CanShowAd(AdLocationKeyword(kRewarded)); });
    }
    // Frames of the game's length, with the real time the library's thread needs to answer.
    bool FramesUntil(const std::function<bool()>& done, double seconds = kStartSeconds) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void Frame() {
        Frames(1);
        ++frame_;
    }
    void Play(double seconds) {
        for (double passed = 0; passed < seconds; passed += kFrame)
            Frame();
    }
    // A looping sound of the game, playing.
    engine::AudioSource& Music() {
        engine::AudioSource& source = scene().Create("Music").AddComponent<engine::AudioSource>();
        source.SetClip(engine::Audio::Current().Load("music-cats-room"));
        source.loop = true;
        source.Play();
        return source;
    }
    float Loudness() {
        engine::Audio& audio = engine::Audio::Current();
        return Level(audio.Render(kMeasure));
    }
    AdServices::OnAdFinished Listen(Heard& heard) {
        return [this, &heard](bool success) {
            ++heard.calls;
            heard.success = success;
            heard.frame = frame_;
        };
    }
    glm::vec2 Centre(std::string_view path) {
        engine::Object* object = engine().Find(path, true);
        if (!object) throw std::logic_error("nothing is named " + std::string(path));
        return object->GetComponent<engine::RectTransform>()->screenRect().center();
    }
    void Shot(const char* file) {
        auto& render = engine().Get<engine::RenderService>();
        render.DrawFrame();
        if (const char* folder = std::getenv("NORVALE_SHOTS")) render.SavePng(fs::path(folder) / file);
    }
    // A cached configuration of an earlier run, as the packaged one with some settings changed.
    void CacheConfiguration(const nlohmann::json& settings) {
        auto config = nlohmann::json::parse(engine::io::ReadFile(AppConfig::PackagedPath()));
        for (auto& [key, value] : settings.items())
            config["settings"][key] = value;
        engine::io::AtomicWrite(data_ / AppConfig::CONFIG_FILE_NAME_JSON, config.dump());
    }

    fs::path data_;
    int frame_ = 0;
};

// Watched to the end, the ad rewards: the game's time, routines and sound stand still under the card, and the caller
// hears true once, in a later frame, with the sound and the time back.
TEST_F(RewardedRoad, AWatchedAdHoldsTheGameAndRewardsInALaterFrame) {
    ASSERT_NO_FATAL_FAILURE(StartTheGame());
    ASSERT_EQ(AdServices::state, AdServices::STATE_ENABLED);
    ASSERT_TRUE(RewardedLoaded()) << "the own network's rewarded unit never loaded";
    engine::AudioSource& music = Music();
    int ticks = 0;
    engine::StartRoutine(CountFrames(&ticks), scene().Create("Ticker").id());
    // The player's own volume, which the ad must give back as it found it.
    engine::Audio::Current().SetVolume(kPlayerVolume);
    Play(0.2);
    ASSERT_GT(Loudness(), kAudible) << "the game's sound plays before the ad";

    Heard heard;
    int shown_in = frame_;
    ASSERT_TRUE(AdServices::ShowAd(AdLocationKeyword(kRewarded), Listen(heard)));
    EXPECT_EQ(heard.calls, 0) << "the callback never runs inside ShowAd";
    Frame();
    ASSERT_TRUE(engine().covered());
    ASSERT_TRUE(lib::CardShowing());
    double game_time = engine::Time::time();
    int ticks_then = ticks;
    Play(lib::ShowSeconds(lib::Format::RewardedVideo) / 2);
    EXPECT_EQ(engine::Time::time(), game_time) << "game time stands still under the card";
    EXPECT_EQ(ticks, ticks_then) << "routines stand still under the card";
    EXPECT_LT(Loudness(), kSilent) << "the game's sound is held under the card";
    Shot("rewarded_card.png");

    ASSERT_TRUE(FramesUntil([&] { return heard.calls > 0; }));
    EXPECT_EQ(heard.calls, 1);
    EXPECT_TRUE(heard.success);
    EXPECT_GT(heard.frame, shown_in);
    EXPECT_FALSE(engine().covered());
    EXPECT_FALSE(lib::CardShowing());
    EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
    Play(0.5);
    EXPECT_EQ(heard.calls, 1) << "the caller hears once";
    EXPECT_GT(engine::Time::time(), game_time);
    EXPECT_GT(ticks, ticks_then);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(engine::Audio::Current().volume(), kPlayerVolume);
    EXPECT_GT(Loudness(), kAudible) << "the sound comes back after the ad";
}

// Closed early by its close button, tapped where it is on screen, the ad gives no reward; the caller still hears.
TEST_F(RewardedRoad, AnAdClosedEarlyCallsBackFalseOnce) {
    ASSERT_NO_FATAL_FAILURE(StartTheGame());
    ASSERT_TRUE(RewardedLoaded());
    Music();
    Play(0.2);
    Heard heard;
    ASSERT_TRUE(AdServices::ShowAd(AdLocationKeyword(kRewarded), Listen(heard)));
    Play(1.0);
    ASSERT_TRUE(lib::CardShowing());
    glm::vec2 close = Centre("NorvaAdsCard/Card/NorvaAdsClose");
    engine::Input::FeedPointer(0, close, true);
    Frame();
    engine::Input::FeedPointer(0, close, false);
    ASSERT_TRUE(FramesUntil([&] { return heard.calls > 0; }));
    EXPECT_FALSE(heard.success);
    EXPECT_FALSE(engine().covered());
    Play(0.5);
    EXPECT_EQ(heard.calls, 1);
    EXPECT_GT(Loudness(), kAudible) << "the sound comes back after the ad";
    EXPECT_EQ(engine::Audio::Current().volume(), 1.0f);
}

// With ads, or rewarded ads, switched off in the configuration the offer opens the scene's no-ads panel instead;
// nothing is left waiting and nothing is muted, held or covered.
class AdsOff : public RewardedRoad, public ::testing::WithParamInterface<const char*> {};

TEST_P(AdsOff, TheOfferOpensTheNoAdsPanel) {
    CacheConfiguration({{GetParam(), false}});
    ASSERT_NO_FATAL_FAILURE(StartTheGame());
    ASSERT_FALSE(AppConfig::settings->rewarded_ads_enabled && AppConfig::settings->ads_enabled)
        << "the cached configuration was read";
    Play(1.0);
    engine::Canvas& canvas = scenes::prefabs::CreatePanelCanvas(scene(), 100);
    NoAdsPanel& no_ads = scenes::prefabs::BuildNoAdsPanel(canvas);
    engine().FlushWakes();
    Frame();
    Heard heard;
    EXPECT_FALSE(AdServices::RewardedAdsEnabled());
    EXPECT_FALSE(NoAdsPanel::ShowRewardedAd(kRewarded, Listen(heard)));
    EXPECT_TRUE(no_ads.panel->activeSelf());
    Play(1.0);
    EXPECT_EQ(heard.calls, 0) << "a show that never started has nothing to report";
    EXPECT_FALSE(engine().covered());
    EXPECT_NE(AdServices::state, AdServices::STATE_SHOWING_AD);
    EXPECT_EQ(engine::Audio::Current().volume(), 1.0f);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Switches, AdsOff, ::testing::Values("ads_enabled", "rewarded_ads_enabled"));

}  // namespace
