/*
 * Drives the whole life of an ad through the static AdServices: placements become units, adapters
 * load them, CanShowAd opens a location, ShowAd starts a show, and the callback answers in a later
 * frame. Fill scripts what a network's SDK will do, and it comes before Configure; Frames,
 * FramesUntil and Run move the game's time. Between them the tests cover the choice of network,
 * the timers, the back-off, a show that hangs and the switches that turn ads off.
 */
#include "ads/ad_services.hpp"
#include "ads_fixture.hpp"
#include "engine/audio/audio.hpp"

#include <optional>

namespace {
using namespace Norvale;
using ads_testing::AdsTest;
using ads_testing::Placement;
using platform::ads::AdScript;
using platform::ads::Ending;
using platform::ads::Fill;

// The networks that are reached through a scripted SDK, so one test body can run against each of
// them.
constexpr int OUTSIDE_NETWORKS[] = {AdService::SERVICE_IRONSOURCE, AdService::SERVICE_KIDOZ,
                                    AdService::SERVICE_SUPER_AWESOME};

class AdServicesTest : public AdsTest {
protected:
    // Runs frames until the location can show; false means that it did not open in the time
    // FramesUntil allows.
    bool Loaded(const AdLocationKeyword& keyword) {
        return FramesUntil([&] { return AdServices::CanShowAd(keyword); });
    }
};

TEST_F(AdServicesTest, RewardedShowHoldsTheGameAndAnswersOnceInALaterFrameForEveryNetwork) {
    for (Ending ending : {Ending::Completed, Ending::ClosedEarly}) {
        for (int network : OUTSIDE_NETWORKS) {
            SCOPED_TRACE(network);
            // Two endings on three networks make six passes, and each starts from a fresh fixture
            // so that no service or unit of the last one remains.
            TearDown();
            SetUp();
            Fill(network, "video", {Fill::Loaded, ending});
            Configure({Network(network)}, {{"reward_coins", network, "video"}});
            ASSERT_TRUE(Loaded(AdLocation::KEYWORD_REWARD_COINS));
            std::vector<bool> answers;
            ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool ok) { answers.push_back(ok); }));
            // The answer must not come from inside ShowAd; a caller may still be finishing its own
            // work at that point.
            EXPECT_TRUE(answers.empty());
            // The show has to end although the game's time scale is 0, so its end cannot hang on
            // scaled time.
            Frames(2);
            EXPECT_EQ(engine::Audio::Current().volume(), 0.0f);
            EXPECT_TRUE(engine::Audio::Current().paused());
            EXPECT_EQ(engine::Time::scale(), 0.0f);
            ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
            // Ten more frames would bring out a second answer, which the comparison with a
            // one-element list then catches.
            Frames(10);
            EXPECT_EQ(answers, std::vector<bool>{ending == Ending::Completed});
            EXPECT_EQ(engine::Audio::Current().volume(), 1.0f);
            EXPECT_FALSE(engine::Audio::Current().paused());
            EXPECT_EQ(engine::Time::scale(), 1.0f);
            EXPECT_EQ(AdServices::state, AdServices::STATE_ENABLED);
        }
    }
}

TEST_F(AdServicesTest, WithoutFillNothingShowsAndLoadsBackOff) {
    Configure({Network(AdService::SERVICE_KIDOZ)}, {{"reward_coins", AdService::SERVICE_KIDOZ, "video"}});
    auto& calls = Sdk(AdService::SERVICE_KIDOZ).calls();
    // With the waits of 3, 6 and 12 s the loads fall at about 0, 3, 9 and 21 s. The next would
    // come 24 s later, at about 45 s, well outside this run.
    Run(22);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS));
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, nullptr));
    // Loads at once, then after waits of 3, 6 and 12 s: four in the first 22 s.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "load video 0"), 4);
}

// A network's no fill answers every unit of its type at once, also those that have used up their loads or are not
// loading: no unit counts past its limit, and no wait runs below zero.
TEST_F(AdServicesTest, ANoFillForAWholeTypeKeepsEveryUnitWithinItsLimits) {
    constexpr int MAX_LOADS = 2;
    AppConfigAdNetwork kidoz = Network(AdService::SERVICE_KIDOZ);
    kidoz.settings.max_rewarded_video_attempts = MAX_LOADS;
    // Three different keys give three units, although the network and type are the same, so one no
    // fill reaches units in different states.
    Configure({kidoz}, {{"reward_coins", AdService::SERVICE_KIDOZ, "video", "first"},
                        {"double_coins", AdService::SERVICE_KIDOZ, "video", "second"},
                        {"extra_coins", AdService::SERVICE_KIDOZ, "video", "third"}});
    ASSERT_EQ(AdServices::unique_ads.size(), 3u);
    // The limits are checked after each second and not just at the end, since a count or a wait
    // could leave its range and come back.
    for (int second = 0; second < 120; ++second) {
        Run(1);
        for (const std::shared_ptr<AdData>& unit : AdServices::unique_ads) {
            ASSERT_LE(unit->attempt, MAX_LOADS) << unit->key << " after " << second << " s";
            ASSERT_GE(unit->preload_timeout, 0.0) << unit->key << " after " << second << " s";
        }
    }
}

TEST_F(AdServicesTest, PrioritiesThenFallThroughToTheNextCandidate) {
    AppConfigSettings settings = Settings();
    // The list puts Kidoz first, against the placements' own order, where ironSource has 1 and
    // Kidoz 2. A first show by Kidoz therefore proves that the list was used.
    settings.ad_priorities.push_back({"video", 0, "", 0, {AdService::SERVICE_KIDOZ, AdService::SERVICE_IRONSOURCE}});
    for (int network : {AdService::SERVICE_KIDOZ, AdService::SERVICE_IRONSOURCE})
        Fill(network, "video", {Fill::Loaded, Ending::Completed});
    Configure({Network(AdService::SERVICE_IRONSOURCE), Network(AdService::SERVICE_KIDOZ)},
              {{"reward_coins", AdService::SERVICE_IRONSOURCE, "video", "unit", 1},
               {"reward_coins", AdService::SERVICE_KIDOZ, "video", "unit", 2}},
              settings);
    auto shown_by = [&] {
        std::optional<bool> answer;
        // Waits for both networks to be loaded; with one ready the choice would say nothing about
        // priority.
        EXPECT_TRUE(FramesUntil([] {
            return AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS) &&
                   AdServices::Candidates("reward_coins").size() == 2;
        }));
        EXPECT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool ok) { answer = ok; }));
        // Read while the show is still running, because active_service is cleared when a show
        // ends.
        int id = AdServices::active_service->service_id;
        EXPECT_TRUE(FramesUntil([&] { return answer.has_value(); }));
        return id;
    };
    // The priority list moves Kidoz to the front once, then Kidoz's own list entry is used up.
    EXPECT_EQ(shown_by(), AdService::SERVICE_KIDOZ);
    EXPECT_EQ(shown_by(), AdService::SERVICE_IRONSOURCE);
    // Two shows have used up both entries, so from here the placements' own order decides and
    // ironSource comes first.
    EXPECT_EQ(AdServices::ad_priorities["video"], std::vector<int>{});

    // When the first candidate's SDK no longer holds its ad, the show falls through to the next network.
    ASSERT_TRUE(FramesUntil([] { return AdServices::Candidates("reward_coins").size() == 2; }));
    // The SDK forgets its loaded ad while AdServices still lists ironSource as a candidate, so its
    // show is refused and Kidoz takes over.
    Sdk(AdService::SERVICE_IRONSOURCE).Reset();
    AdServices::RegisterOutsideAdapters();
    bool answered = false;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool) { answered = true; }));
    EXPECT_EQ(AdServices::active_service->service_id, AdService::SERVICE_KIDOZ);
    EXPECT_TRUE(FramesUntil([&] { return answered; }));
}

// The text forced in the placements belongs to KEYWORD_BRANCH_END, which is why that keyword is
// asked below. Rewarded ads are not held by these timers and serve here to start the next-ad
// delay.
TEST_F(AdServicesTest, ForcedLocationsWaitOutTheirTimers) {
    AppConfigSettings settings = Settings();
    settings.first_ad_delay = 5;
    settings.next_ad_delay = 30;
    settings.forced_video_ad_interval = 60;
    Fill(AdService::SERVICE_KIDOZ, "interstitial", {Fill::Loaded, Ending::Completed});
    Fill(AdService::SERVICE_KIDOZ, "video", {Fill::Loaded, Ending::Completed});
    Configure({Network(AdService::SERVICE_KIDOZ)},
              {{"between_scenes", AdService::SERVICE_KIDOZ, "interstitial"},
               {"forced", AdService::SERVICE_KIDOZ, "interstitial"},
               {"reward_coins", AdService::SERVICE_KIDOZ, "video"}},
              settings);
    Run(1);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    // Brings the total to 5.5 s, just past the first delay of 5 s.
    Run(4.5);
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    // "forced" also waits for its own interval, which starts at the configured value.
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_END));

    // Any finished ad, a rewarded one too, closes forced locations for the next-ad delay.
    bool done = false;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool) { done = true; }));
    ASSERT_TRUE(FramesUntil([&] { return done; }));
    Run(29);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    // Now 30.5 s after the ad, past the 30 s delay that still held at 29 s.
    Run(1.5);
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BETWEEN_SCENES));
    // By now 60.5 s have passed since the rewarded ad ended, so the 60 s interval is over whether
    // it is counted from the start or from that ad.
    Run(30);
    EXPECT_TRUE(AdServices::CanShowAd(AdLocation::KEYWORD_BRANCH_END));
}

// An adapter whose show never ends on its own, as a stuck SDK.
class StuckAdapter : public AdService {
public:
    StuckAdapter() { service_id = SERVICE_NORVAADS; }
    void Init() override { state = STATE_ENABLED; }
    // Loads at once, without an SDK, and refuses a unit that is not empty.
    bool LoadAd(const std::shared_ptr<AdData>& ad, const std::optional<AdPreferences>&) override {
        if (ad->state != AdData::STATE_EMPTY) return false;
        ad->SetLoaded();
        return true;
    }
    bool ShowAd(const std::shared_ptr<AdData>& ad) override {
        AdService::ShowAd(ad);
        // Nothing in this class leaves this state again, since Update is empty, so the end of the
        // show has to come from AdServices.
        state = STATE_SHOWING_AD;
        return true;
    }
    void Update() override {}
};

TEST_F(AdServicesTest, WatchdogAnswersFalseOnceAndGivesTheSoundBack) {
    // The factory is found by this name when the services are created, so it has to be in place
    // before Configure.
    AdServices::AdapterRegistry()["Norvale.NorvaAdsWrapper"] = [] { return std::make_shared<StuckAdapter>(); };
    Configure({Network(AdService::SERVICE_NORVAADS)}, {{"reward_coins", AdService::SERVICE_NORVAADS, "video"}});
    ASSERT_TRUE(Loaded(AdLocation::KEYWORD_REWARD_COINS));
    std::vector<bool> answers;
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool ok) { answers.push_back(ok); }));
    // A second show during the first is refused and its callback dropped; if it were kept, a true
    // would turn up among the answers.
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [&](bool) { answers.push_back(true); }));
    // No answer after 59 s and one after 61 s puts the watchdog's limit between the two.
    Run(59);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(engine::Audio::Current().volume(), 0.0f);
    Run(2);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(AdServices::active_service, nullptr);
    EXPECT_EQ(engine::Audio::Current().volume(), 1.0f);
    EXPECT_EQ(engine::Time::scale(), 1.0f);
    // The answer has been given, so further time must not bring another.
    Run(5);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(AdServicesTest, SwitchedOffTypesAndTheFullEditionOfferNothing) {
    AppConfigSettings settings = Settings();
    settings.rewarded_ads_enabled = false;
    Fill(AdService::SERVICE_KIDOZ, "interstitial");
    // Both types have an ad ready, so the video is held back by the setting and not by a lack of
    // fill.
    Fill(AdService::SERVICE_KIDOZ, "video");
    // One keyword with both an allowed and a switched-off type: only the allowed one may show.
    Configure({Network(AdService::SERVICE_KIDOZ)},
              {{"reward_coins", AdService::SERVICE_KIDOZ, "video", "unit", 0},
               {"reward_coins", AdService::SERVICE_KIDOZ, "interstitial", "unit", 1}},
              settings);
    ASSERT_TRUE(Loaded(AdLocation::KEYWORD_REWARD_COINS));
    EXPECT_FALSE(AdServices::RewardedAdsEnabled());
    ASSERT_TRUE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, nullptr));
    // The video placement has the lower order number, 0, and would come first if its type were not
    // switched off.
    EXPECT_EQ(AdServices::active_service->ad_showing->type, "interstitial");

    AppConfig::bundle_id_postfix = ".full";
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS));
}

TEST_F(AdServicesTest, NoCallerWaitsWhenAdsAreOff) {
    AppConfigSettings settings = Settings();
    settings.ads_enabled = false;
    Configure({Network(AdService::SERVICE_KIDOZ)}, {{"reward_coins", AdService::SERVICE_KIDOZ, "video"}}, settings);
    EXPECT_EQ(AdServices::state, AdServices::STATE_DISABLED);
    EXPECT_FALSE(AdServices::CanShowAd(AdLocation::KEYWORD_REWARD_COINS));
    // The return value alone tells the caller that no ad comes; the callback fails the test if it
    // is called.
    EXPECT_FALSE(AdServices::ShowAd(AdLocation::KEYWORD_REWARD_COINS, [](bool) { FAIL(); }));
    // With ads off the network is not even started, so its SDK records no call.
    EXPECT_TRUE(Sdk(AdService::SERVICE_KIDOZ).calls().empty());
}

}  // namespace
