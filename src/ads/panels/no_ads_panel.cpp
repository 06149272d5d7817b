/*
 * Tries the location's ad first and falls back to the scene's panel, or to a warning without one.
 */
#include "ads/panels/no_ads_panel.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"

void NoAdsPanel::OpenPanel() {
    if (panel) panel->SetActive(true);
}

bool NoAdsPanel::ShowRewardedAd(std::string_view _keyword, Norvale::PanelAds::FinishCallback _callback) {
    const Norvale::PanelAds& ads = Norvale::PanelAds::current();
    // The callback is moved only after CanShowAd agrees; a show that still fails falls through to
    // the panel.
    if (ads.CanShowAd(_keyword) && ads.ShowAd(_keyword, std::move(_callback))) return true;
    if (NoAdsPanel* shown = instance())
        shown->OpenPanel();
    else
        engine::log::Warning("no ad for {} and the scene has no no-ads panel", _keyword);
    return false;
}
