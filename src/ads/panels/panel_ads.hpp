// What the game's panels ask of the ad service: whether a location can show an ad, show it, and hide panel ads.
// The calls go through this one table, which the game's ad service answers, so that tests can answer them instead.
#pragma once

#include <functional>
#include <string_view>

namespace Norvale {

struct PanelAds {
    using FinishCallback = std::function<void(bool _success)>;

    std::function<bool(std::string_view _keyword)> can_show_ad;
    // True when the show started; the callback (which may be empty) comes in a later frame.
    std::function<bool(std::string_view _keyword, FinishCallback _callback)> show_ad;
    std::function<void(bool _animated)> hide_panel_ad;

    bool CanShowAd(std::string_view _keyword) const;
    bool ShowAd(std::string_view _keyword, FinishCallback _callback) const;
    void HidePanelAd(bool _animated) const;

    // The table that the panels use.
    static PanelAds& current();
};

}  // namespace Norvale
