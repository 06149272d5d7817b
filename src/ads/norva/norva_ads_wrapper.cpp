// The own network's adapter: start, loads and shows.
#include "ads/norva/norva_ads_wrapper.hpp"

#include "ads/norva/norva_ads.hpp"
#include "engine/core/log.hpp"
#include "framework/config/app_config.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/persistence/saved_data.hpp"

namespace Norvale {
namespace {
using SDK = Utils::Debug::SDKDebug;
// The constructor's look counts as the first, so at most four more follow from Update.
constexpr int CONSOLE_ATTEMPTS = 5;
constexpr double CONSOLE_RETRY_SECONDS = 1.0;
}  // namespace

// Shared by all adapters; OnConversionModelUpdated raises it with the client's current model.
NorvaAdsWrapper::ConversionModelEvent NorvaAdsWrapper::ConversionModelUpdatedEvent;

NorvaAdsWrapper::NorvaAdsWrapper() {
    completed = false;
    service_id = SERVICE_NORVAADS;
    // The console hooks may still be empty this early; that counts as no console and starts the
    // retries that Update carries on.
    AddDebugConsoleTab(CONSOLE_ATTEMPTS);
}

void NorvaAdsWrapper::Debug(const std::string& _line) {
    SDK::Log(SDK::ServiceName::NorvaAds, _line);
}

// Runs in a fixed order: bridge, settings, shared data, client start, event handlers, install
// tracking, and last the enabled state. It expects NorvaAds::instance to be set already, and to be
// called once per adapter, since Subscribe adds a fresh set of handlers each time and a second set
// would handle each event twice.
void NorvaAdsWrapper::Init() {
    SDK::InitDebugService(SDK::ServiceName::NorvaAds);
    NorvaAds& client = *NorvaAds::instance;
    client.InitNativeBridge();
    // Without a loaded configuration the client gets default-constructed settings, so the setters
    // below run either way.
    const AppConfigSettings settings = AppConfig::settings.value_or(AppConfigSettings{});
    // Either switch is enough: the service's test mode or the configuration's own flag.
    client.SetDebugMode(SDK::IsServiceInTestMode(SDK::ServiceName::NorvaAds) || settings.norva_ads_debug_enabled);
    client.SetCacheIdleTimeout(settings.norva_ads_cache_idle_timeout);
    client.SetCacheFailedTimeout(settings.norva_ads_cache_failed_timeout);
    client.SetCacheHandleTimeout(settings.norva_ads_cache_handle_timeout);
    client.SetConnectionSpeedLimit(settings.norva_ads_connection_speed_limit);
    client.SetConnectionTimeout(settings.norva_ads_connection_timeout);
    client.SetSpeedTestPacketUrl(settings.norva_ads_speed_test_packet_url);
    client.SetSpeedTestPacketSize(settings.norva_ads_speed_test_packet_size);
    client.SetVastUrl(settings.norva_ads_vast_url);
    client.SetCacheStaticLimit(settings.norva_ads_cache_static_limit);
    client.SetCacheVideoLimit(settings.norva_ads_cache_video_limit);
    client.SetCachePanelLimit(settings.norva_ads_cache_panel_limit);
    client.SetAutoCacheStaticState(settings.norva_ads_auto_cache_static_enabled);
    client.SetAutoCacheVideoState(settings.norva_ads_auto_cache_video_enabled);
    client.SetAutoCachePanelState(settings.norva_ads_auto_cache_panel_enabled);
    client.SetInstallTrackingUrl(settings.norva_ads_install_tracking_url);
    client.SetCloseableVideo(settings.norva_ads_closable_video_enabled);
    client.InterstitialVideoDuration(settings.norva_ads_video_interstitial_duration);
    client.SetSingularEnabled(settings.norva_ads_singular_enabled);
    client.SetCampaignCappingState(settings.norva_ads_capping_campaign_capping_enabled);
    client.SetCreativeCappingState(settings.norva_ads_capping_creative_capping_enabled);
    client.SetGameCappingState(settings.norva_ads_capping_game_capping_enabled);
    client.SetCampaignInRowCappingState(settings.norva_ads_campaigns_in_a_row_capping_enabled);
    client.SetCreativeInRowCappingState(settings.norva_ads_capping_creative_in_a_row_capping_enabled);
    client.SetGameInRowCappingState(settings.norva_ads_capping_game_in_a_row_capping_enabled);
    client.SetCampaignMaxLoadsCappingState(settings.norva_ads_capping_max_campaigns_per_session_capping_enabled);
    client.SetCreativeMaxLoadsCappingState(settings.norva_ads_capping_max_creatives_per_session_capping_enabled);
    client.SetGameMaxLoadsCappingState(settings.norva_ads_capping_max_game_per_session_capping_enabled);
    client.SetCampaignsCappedByAdType(settings.norva_ads_capping_campaigns_capped_by_ad_type);
    client.SetCreativeCappedByAdType(settings.norva_ads_capping_creatives_capped_by_ad_type);
    client.SetGamesCappedByAdType(settings.norva_ads_capping_games_by_ad_type);
    client.SetCampaignsInRowLimit(settings.norva_ads_capping_limit_campaigns_in_a_row);
    client.SetCreativeInRowLimit(settings.norva_ads_capping_limit_creatives_in_a_row);
    client.SetGameInRowLimit(settings.norva_ads_capping_limit_games_in_row);
    client.SetCappingPerCampaign(settings.norva_ads_capping_by_campaign_limit);
    client.SetCappingPerCreative(settings.norva_ads_capping_by_creative_limit);
    client.SetCappingPerGame(settings.norva_ads_capping_by_game_limit);
    // An empty name leaves shared data out; otherwise it is set up before the client starts.
    if (!shared_data_name.empty()) client.initSharedData(shared_data_name);
    client.Init();
    Subscribe();
    if (SavedData::first_run) client.TrackInstall();
    Debug("NorvaAds: Initialization sucessful");
    // Set last, so an exception from a step above does not enable the adapter.
    state = STATE_ENABLED;
}

// Picks the client's load call by the unit's kind and answers whether it was made, not whether an
// ad arrived: that is reported through OnLoaded or OnNoFill. A null unit, one that is not empty,
// or an unknown kind gives false and starts no load. The preferences are not used.
bool NorvaAdsWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>&) {
    if (!_ad || _ad->state != AdData::STATE_EMPTY) return false;
    try {
        NorvaAds& client = *NorvaAds::instance;
        // Choosing a member pointer first keeps the log line, the state change and the call in one
        // place for all five kinds. For TYPE_VIDEO, for example, it ends as LoadRewardedVideo.
        void (NorvaAds::*load)() = nullptr;
        const char* line = nullptr;
        if (_ad->type == AdData::TYPE_INTERSTITIAL) {
            load = &NorvaAds::LoadInterstitial;
            line = "NorvaAds: Load interstitial ad";
        } else if (_ad->type == AdData::TYPE_INTERSTITIAL_VIDEO) {
            load = &NorvaAds::LoadInterstitialVideo;
            line = "NorvaAds: Load interstitial video ad";
        } else if (_ad->type == AdData::TYPE_VIDEO) {
            load = &NorvaAds::LoadRewardedVideo;
            line = "NorvaAds: Load video ad";
        } else if (_ad->type == AdData::TYPE_PLAYABLE) {
            load = &NorvaAds::LoadPlayable;
            line = "NorvaAds: Load playable ad";
        } else if (_ad->type == AdData::TYPE_PANEL) {
            load = &NorvaAds::LoadPanel;
            line = "NorvaAds: Load panel ad";
        } else {
            return false;
        }
        Debug(line);
        // Marked before the call, so a client event raised from inside it finds the unit already
        // loading and is not overwritten afterwards.
        _ad->SetStartedLoading();
        (client.*load)();
        return true;
    } catch (const std::exception& error) {
        engine::log::Warning("NorvaAds LoadAd exception: {}", error.what());
        return false;
    }
}

// Empties the units that the show uses up, then starts the client's show through a member pointer.
// True means that a full-screen show was started, whose end is then reported through OnClosed or
// OnError.
bool NorvaAdsWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
    AdService::ShowAd(_ad);
    if (!_ad) return false;
    const std::string& type = _ad->type;
    void (NorvaAds::*show)() = nullptr;
    try {
        NorvaAds& client = *NorvaAds::instance;
        if (type == AdData::TYPE_PANEL) {
            Debug("NorvaAds: Show panel ad");
            client.ShowPanel(true);
            // A panel has no end to wait for, so the answer is false even though it was shown, and
            // this branch leaves `completed` and the adapter's state alone.
            return false;
        }
        if (type == AdData::TYPE_INTERSTITIAL) {
            Debug("NorvaAds: Show interstitial ad");
            // Emptied before the client call, so the unit is not offered again, even if the show
            // then throws.
            _ad->SetEmpty();
            show = &NorvaAds::ShowInterstitial;
        } else if (type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_VIDEO) {
            Debug(type == AdData::TYPE_VIDEO ? "NorvaAds: Show video ad" : "NorvaAds: Show interstitial video ad");
            // Both video kinds are emptied whichever is shown, the counterpart of OnLoaded, which
            // marks both loaded for either. A rewarded show thus also uses up the interstitial
            // video.
            SetAdEmpty(std::nullopt, AdData::TYPE_VIDEO);
            SetAdEmpty(std::nullopt, AdData::TYPE_INTERSTITIAL_VIDEO);
            show = type == AdData::TYPE_VIDEO ? &NorvaAds::ShowRewardedVideo : &NorvaAds::ShowInterstitialVideo;
        } else if (type == AdData::TYPE_PLAYABLE) {
            Debug("NorvaAds: Show playable ad");
            SetAdEmpty(std::nullopt, AdData::TYPE_PLAYABLE);
            show = &NorvaAds::ShowPlayable;
        } else {
            return false;
        }
        // A new show earns its completion afresh, whatever the last one earned.
        completed = false;
        // Set before the call because Showing needs it: a close raised from inside the call would
        // otherwise not end the show.
        state = STATE_SHOWING_AD;
        (client.*show)();
        return true;
    } catch (const std::exception& error) {
        engine::log::Warning("NorvaAds ShowAd exception: {}", error.what());
        // The show never started, so nothing will end it: the adapter may serve again at once.
        if (state == STATE_SHOWING_AD) state = STATE_ENABLED;
        return false;
    }
}

void NorvaAdsWrapper::HidePanelAd(bool show_animation) {
    Debug("NorvaAds: Hide panel ad");
    NorvaAds::instance->HidePanel(show_animation);
}

void NorvaAdsWrapper::Update() {
    AdService::Update();
    // Zero means that no look is pending, because the page was added or the attempts ran out.
    if (console_attempts_ <= 0) return;
    // Unscaled time keeps the retries going while the game is paused.
    console_wait_ -= Utils::TimeUtils::capped_unscaled_delta_time();
    if (console_wait_ <= 0) AddDebugConsoleTab(console_attempts_);
}

// Each look that fails stores one attempt less and a new wait for Update. Starting with 5, it
// stores 4, 3, 2, 1 and then 0, at which Update stops calling.
void NorvaAdsWrapper::AddDebugConsoleTab(int _attempts) {
    // Cleared first, so that finding the console or running out of attempts ends the retries.
    console_attempts_ = 0;
    if (_attempts <= 0) return;
    if (!debugConsoleExists || !debugConsoleExists()) {
        console_attempts_ = _attempts - 1;
        console_wait_ = CONSOLE_RETRY_SECONDS;
        return;
    }
    // A console that exists ends the search even if this hook is empty, so the hook must be set by
    // the time `debugConsoleExists` answers true.
    if (addDebugConsoleTab) addDebugConsoleTab(DEBUG_CONSOLE_PAGE, DEBUG_CONSOLE_RESOURCE);
}

}  // namespace Norvale
