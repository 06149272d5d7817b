// The interstitial between scenes as the scene changer offers it: after a room or the map has loaded, never after
// the bears room, and not at all while the developer switch hides interstitials.
#include "ads/ads_fixture.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

namespace {
using namespace Norvale;
using ads_testing::AdsTest;
using platform::ads::Ending;

constexpr int KIDOZ = AdService::SERVICE_KIDOZ;

class BetweenScenes : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
        GameManager::ResetForNewRun();
        for (Scenes each : {Scenes::CatsRoom, Scenes::BearsRoom, Scenes::MainMap})
            engine().RegisterScene(std::string(SceneName(each)), int(each), [](engine::Scene&) {});
        Fill(KIDOZ, "interstitial", {platform::ads::Fill::Loaded, Ending::Completed});
        Configure({Network(KIDOZ)}, {{"between_scenes", KIDOZ, "interstitial"}});
        changer = &scene().Create("ScenesManagement").AddComponent<ScenesManagement>();
        Frames(1);
    }
    void TearDown() override {
        GameManager::ResetForNewRun();
        SavedStats::ResetForNewRun();
        AdsTest::TearDown();
    }
    // Loads the scene, plays until any ad has finished, and says how many interstitials the network showed.
    int ShownAfterLoading(Scenes scene) {
        EXPECT_TRUE(FramesUntil([] { return AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES); }));
        changer->LoadScene(std::string(SceneName(scene)));
        FramesUntil([] { return AdServices::state != AdServices::STATE_SHOWING_AD; });
        auto& calls = Sdk(KIDOZ).calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                              [](const std::string& call) { return call.starts_with("show"); }));
    }

    ScenesManagement* changer = nullptr;
};

TEST_F(BetweenScenes, RoomsAndTheMapOfferItAndTheBearsRoomDoesNot) {
    EXPECT_EQ(ShownAfterLoading(Scenes::CatsRoom), 1);
    EXPECT_EQ(SavedStats::GetStringStat("last_scene", ""), "CatsRoom");
    EXPECT_EQ(ShownAfterLoading(Scenes::BearsRoom), 1);
    EXPECT_EQ(SavedStats::GetStringStat("last_scene", ""), "CatsRoom") << "the bears room is not reopened";
    EXPECT_EQ(ShownAfterLoading(Scenes::MainMap), 2);
}

TEST_F(BetweenScenes, TheDeveloperSwitchHidesIt) {
    GameManager::showInterstitials = false;
    EXPECT_EQ(ShownAfterLoading(Scenes::CatsRoom), 0);
    EXPECT_EQ(SavedStats::GetStringStat("last_scene", ""), "CatsRoom");
}

}  // namespace
