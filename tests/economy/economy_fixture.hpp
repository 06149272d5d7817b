// A fresh engine with empty stats, an empty player record, the wallet's sounds and a scene wallet with its counter
// and get-coins panel; analytics events sent meanwhile are kept by name, and ads answer as the test says.
#pragma once

#include "ads/panels/panel_ads.hpp"
#include "economy/player_controller.hpp"
#include "shell/shell_fixture.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace economy_testing {

class EconomyTest : public shell_testing::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The scene's wallet holding `money`, with a counter, a shake animator and a hidden get-coins panel.
    PlayerController& Wallet(int money);
    // The counter's text.
    std::string Counter() const;

    // Rewarded ads: whether one can show, and the callback of the show that started last (empty when none).
    void AdsAnswer(bool available);
    Norvale::PanelAds::FinishCallback pendingAd;

    // The names of the analytics events sent so far, and how often one was sent.
    std::vector<std::string> events;
    int Sent(std::string_view name) const;
    // Whether the clip has been heard since the test began.
    bool Heard(std::string_view clip) const;

    PlayerController* wallet = nullptr;
    // A fresh, empty data folder of this test.
    std::filesystem::path dataFolder;

private:
    Norvale::PanelAds savedAds_;
    std::uint64_t listener_ = 0;
};

}  // namespace economy_testing
