/*
 * Forwards each question to the matching function of the table; an empty entry answers false, or
 * does nothing for hiding.
 */
#include "ads/panels/panel_ads.hpp"

#include "ads/ad_services.hpp"

namespace Norvale {

bool PanelAds::CanShowAd(std::string_view _keyword) const {
    return can_show_ad && can_show_ad(_keyword);
}

bool PanelAds::ShowAd(std::string_view _keyword, FinishCallback _callback) const {
    return show_ad && show_ad(_keyword, std::move(_callback));
}

void PanelAds::HidePanelAd(bool _animated) const {
    if (hide_panel_ad) hide_panel_ad(_animated);
}

// The table is built on the first call and returned by mutable reference, so a replaced entry
// serves all later callers until it is put back.
PanelAds& PanelAds::current() {
    // The game's ad service answers unless a test has put its own answers in.
    static PanelAds table{
        .can_show_ad =
            [](std::string_view _keyword) { return AdServices::CanShowAd(AdLocationKeyword(std::string(_keyword))); },
        .show_ad =
            [](std::string_view _keyword, FinishCallback _callback) {
                return AdServices::ShowAd(AdLocationKeyword(std::string(_keyword)), std::move(_callback));
            },
        .hide_panel_ad = [](bool _animated) { AdServices::HidePanelAd(_animated); },
    };
    return table;
}

}  // namespace Norvale
