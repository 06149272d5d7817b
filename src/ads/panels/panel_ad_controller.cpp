/*
 * Moves between three states: Start goes from disabled to waiting if `autoShow` is set, Update
 * retries Show while waiting, and Hide returns to disabled, which stops the retries until Show is
 * called again.
 */
#include "ads/panels/panel_ad_controller.hpp"

#include "ads/ad_location.hpp"
#include "ads/panels/panel_ads.hpp"
#include "engine/core/log.hpp"
#include "framework/debug_service/sdk_debug.hpp"

void PanelAdController::Start() {
    if (autoShow && state == STATE_DISABLED) {
        state = STATE_WAITING;
        Show();
    }
    using Norvale::Utils::Debug::SDKDebug;
    // Read after the first Show, so that call is logged only if `printLogs` was already set.
    printLogs = SDKDebug::IsServiceInTestMode(SDKDebug::ServiceName::NorvaAds);
}

void PanelAdController::Update() {
    if (state == STATE_WAITING) Show();
}

void PanelAdController::OnDestroy() {
    if (autoClose) Hide();
}

void PanelAdController::Show() {
    if (printLogs) engine::log::Info("PanelAdController.Show");
    // Keeps repeated calls from showing the panel twice.
    if (state == STATE_SHOWING) return;
    const Norvale::PanelAds& ads = Norvale::PanelAds::current();
    if (ads.CanShowAd(Norvale::AdLocation::KEYWORD_START_PANEL.keyword())) {
        // A panel ad stays up after its show call answers, so the answer does not matter here.
        ads.ShowAd(Norvale::AdLocation::KEYWORD_START_PANEL.keyword(), nullptr);
        state = STATE_SHOWING;
        return;
    }
    state = STATE_WAITING;
}

void PanelAdController::Hide() {
    if (printLogs) engine::log::Info("PanelAdController.Hide");
    Norvale::PanelAds::current().HidePanelAd(animationOnClose);
    state = STATE_DISABLED;
}
