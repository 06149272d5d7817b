// The panel that a scene opens when a rewarded offer finds no ad to show. It is the scene's one instance: a second
// copy removes its own object when it wakes. The panel's root stays inactive until it is opened; its close button is
// wired where the scene is built.
#pragma once

#include "ads/panels/panel_ads.hpp"
#include "engine/core/object.hpp"
#include "framework/core/mono_singleton.hpp"

#include <string_view>

class NoAdsPanel : public MonoSingleton<NoAdsPanel> {
public:
    engine::Ref<engine::Object> panel;

    void OpenPanel();

    // The game's rewarded offer: shows the location's ad and reports through `_callback` in a later frame; when no
    // ad can be shown, or the show does not start, the scene's no-ads panel opens and the callback is not called.
    // True when the ad is showing.
    static bool ShowRewardedAd(std::string_view _keyword, Norvale::PanelAds::FinishCallback _callback);
};
