// A fresh engine with the ad services, the outside networks' stand-ins and the app configuration back at their start,
// and helpers that build an ad configuration in a few lines and bring the service up on it.
#pragma once

#include "ads/ad_services.hpp"
#include "framework/config/app_config.hpp"
#include "platform/ads/scripted_ad_network.hpp"
#include "support/engine_test.hpp"

#include <string>
#include <vector>

namespace ads_testing {

struct Placement {
    std::string keyword;
    int network;
    std::string type;
    std::string key = "unit";
    int priority = 0;
    int fill_rate = 0;
    int ad_id = 1;
    int campaign_id = 1;
};

class AdsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A settings record with ads, both ad kinds and no forced-ad delays.
    static Norvale::AppConfigSettings Settings();
    // An enabled network with keys for a child and over the age limit.
    static Norvale::AppConfigAdNetwork Network(int id, const std::string& title = "");
    // Applies the configuration, marks it loaded and plays frames until the service has read it.
    void Configure(const std::vector<Norvale::AppConfigAdNetwork>& networks, const std::vector<Placement>& placements,
                   const Norvale::AppConfigSettings& settings = Settings());
    // Plays frames until `done` holds, at most `frames` of them.
    bool FramesUntil(const std::function<bool()>& done, int frames = 600);

    static platform::ads::ScriptedAdNetwork& Sdk(int network);
    static void Fill(int network, const std::string& type,
                     platform::ads::AdScript script = {platform::ads::Fill::Loaded});
};

}  // namespace ads_testing
