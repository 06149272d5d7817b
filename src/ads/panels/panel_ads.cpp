#include "ads/panels/panel_ads.hpp"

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

PanelAds& PanelAds::current() {
    static PanelAds table;
    return table;
}

}  // namespace Norvale
