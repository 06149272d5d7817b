/*
 * Moves one shared ad state from loading the configuration, through preloading, to a show and back
 * again. Update ticks the adapters first and then acts on the state, so a show that an adapter
 * ends in its own tick is finished in that same frame. ShowAd only starts a show and stores the
 * callback; FinishShow, or the watchdog in Update, later settles the state and hands over the
 * result. The state is static and shared by these functions, so it is settled before the callback
 * runs, because the callback may ask for the next ad at once.
 */
#include "ads/ad_services.hpp"

#include "ads/ad_reporting.hpp"
#include "ads/adapters/soomla_wrapper.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/core/time_utils.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace Norvale {
namespace {
constexpr std::string_view FULL_EDITION_POSTFIX = ".full";

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// A missing service counts as not showing, so callers can pass `active_service` without testing it
// first.
bool ShowingNow(const std::shared_ptr<AdService>& service) {
    return service && service->state == AdService::STATE_SHOWING_AD;
}
}  // namespace

void AdServices::Install() {
    RegisterOutsideAdapters();
    AdServicesLink& link = Links().ad_services;
    link.init = [] { Init(); };
    link.update = [] { Update(); };
    link.showing_ad = [] { return state == STATE_SHOWING_AD; };
    link.on_application_pause = [](bool paused) { OnApllicationPause(paused); };
    link.ad_quality_init = [] { SoomlaWrapper::Init(); };
}

void AdServices::Reset() {
    // With no active service HandleAudio sees the show as over and gives back volume and time.
    // This has to come before `muted`, `holding_` and `held_volume_` are cleared below, or the
    // game would stay silent and frozen.
    if (holding_ || muted) {
        active_service.reset();
        HandleAudio();
    }
    state = STATE_DISABLED;
    // Units point to their adapter with a bare pointer, so the units and placements are dropped
    // together with the adapters.
    unique_ads.clear();
    ad_services.clear();
    ad_locations.clear();
    ad_priorities.clear();
    ad_load_preferences.reset();
    active_service.reset();
    forced_ads_timeout = 0;
    forced_location_branch_end_timeout = 0;
    next_ad_delay = DEFAULT_NEXT_AD_DELAY;
    forced_location_delay = DEFAULT_FORCED_LOCATION_DELAY;
    ad_completed = false;
    muted = false;
    interstitials_shown = interstitial_videos_shown = rewarded_videos_shown = total_shown = 0;
    ad_services_initialized = false;
    allow_to_change_privacy_settings = is_privacy_settings_collected = is_privacy_init_locked = false;
    adShowingStateTimer = 0;
    start_show_ad = 0;
    // A callback still waiting is dropped here without being called.
    m_onAdFinishedCallback = nullptr;
    age_over_kids_protection_limit_ = false;
    consent_to_collect_data_ = false;
    user_age_ = 1;
    holding_ = false;
    held_volume_ = 1;
}

void AdServices::Init() {
    forced_ads_timeout = 0;
    forced_location_branch_end_timeout = 0;
    next_ad_delay = DEFAULT_NEXT_AD_DELAY;
    forced_location_delay = DEFAULT_FORCED_LOCATION_DELAY;
    ReadPrivacySettings();
    // ReadPrivacySettings may already have chosen to wait for the privacy answers; that state is
    // kept, and otherwise loading starts right away.
    if (state != STATE_WAITING_FOR_PRIVACY_SETTINGS) state = STATE_LOADING_CONFIG;
}

void AdServices::Update() {
    // A full-screen ad covers the game through the engine, whose frames then do not run, so no timer advances
    // behind it.
    double dt = Utils::TimeUtils::capped_unscaled_delta_time();
    // Both timers run on below zero, and CanShowForcedAd takes only a value below zero as elapsed.
    forced_ads_timeout -= dt;
    forced_location_branch_end_timeout -= dt;
    // ShowAd does not touch the sound itself, so the mute and the time hold begin here, in the
    // first frame after a show is accepted.
    HandleAudio();
    if (state != STATE_DISABLED && state != STATE_LOADING_CONFIG)
        for (const std::shared_ptr<AdService>& service : ad_services)
            service->Update();
    if (state == STATE_SHOWING_AD) {
        // Zero means the watchdog is not armed. The first frame of a show only sets it to 60, and
        // the countdown starts with the next frame.
        if (adShowingStateTimer <= 0) {
            adShowingStateTimer = SHOW_WATCHDOG_SECONDS;
        } else {
            adShowingStateTimer -= static_cast<float>(dt);
            if (adShowingStateTimer <= 0) {
                // The show never ended: the caller hears false once, and the sound and time come back.
                engine::log::Warning("AdServices: the show did not end within {} s", SHOW_WATCHDOG_SECONDS);
                // The state is set back before the callback runs, so the callback can start a new
                // show. The early return then keeps this frame from acting on whatever state the
                // callback left. FinishShow is not used on this path, so the forced-ad gap is not
                // restarted.
                state = STATE_ENABLED;
                active_service.reset();
                HandleAudio();
                DeliverPending(false);
                return;
            }
        }
    } else {
        // Clearing the timer outside a show gives the next show its full 60 s.
        adShowingStateTimer = 0;
    }
    bool loaded = AppConfig::state.load() == AppConfig::STATE_LOADED;
    switch (state) {
        case STATE_DISABLED:
            // If the service is switched off while a caller still waits, the caller gets the last
            // known result instead of waiting forever.
            if (m_onAdFinishedCallback) DeliverPending(ad_completed);
            break;
        case STATE_LOADING_CONFIG:
            if (loaded) ReadAppConfig();
            break;
        case STATE_WAITING_FOR_PRIVACY_SETTINGS:
            // Three things must hold together: the configuration is loaded, the privacy answers
            // are in, and nobody holds the lock. Any of them may come last, as they are tested
            // again each frame.
            if (loaded && is_privacy_settings_collected && !is_privacy_init_locked) ReadAppConfig();
            break;
        case STATE_ENABLED:
            Preload(dt);
            break;
        case STATE_SHOWING_AD:
            // The adapter signals the end of a show by leaving SHOWING_AD; no separate call into
            // this class is needed.
            if (!ShowingNow(active_service)) FinishShow();
            break;
        default:
            break;
    }
}

// Uses one timer per unit for two purposes: the pause before the next load, and the time a running
// load may take. Called only in STATE_ENABLED, so these timers stand still during a show.
void AdServices::Preload(double _dt) {
    for (const std::shared_ptr<AdData>& ad : unique_ads) {
        // A unit that may not load again waits at zero rather than counting below it.
        ad->preload_timeout = std::max(0.0, ad->preload_timeout - _dt);
        if (ad->preload_timeout > 0) continue;
        // A unit still LOADING when its timer has run out has had no answer in time and is treated
        // as a failed load.
        if (ad->state == AdData::STATE_LOADING) {
            ad->SetFailedToLoad();
            continue;
        }
        // An adapter left DISABLED (no keys) never started its SDK and is never asked.
        if (!ad->CanLoadAd() || ad->ad_service == nullptr || ad->ad_service->state == AdService::STATE_DISABLED)
            continue;
        // An exception from one adapter is reported and the loop goes on, so the other units still
        // get their turn.
        try {
            ad->ad_service->LoadAd(ad, ad_load_preferences);
        } catch (const std::exception& error) {
            AdService& service = *ad->ad_service;
            AdReporting::LogError("ads", AdReporting::GetAdNetworkObjectByServiceID(service.service_id),
                                  "ads_failed_load", error.what());
            engine::log::Info("Failed to load ad from ad service ID: {} with error: {}", service.title, error.what());
        }
    }
}

// Called when the active adapter no longer shows. The local copy keeps the adapter at hand while
// its result and id are read. The forced-ad gap restarts whether or not the ad was completed.
void AdServices::FinishShow() {
    std::shared_ptr<AdService> service = active_service;
    ad_completed = service ? service->ad_completed : false;
    ResetForcedAdTimeout();
    int id = service ? service->service_id : 0;
    AdReporting::Log("ads", AdReporting::GetAdNetworkObjectByServiceID(id), "ads_shown",
                     fmt::format("completed {}", TrueFalse(ad_completed)),
                     engine::WallClock::NowSeconds() - start_show_ad);
    active_service.reset();
    state = STATE_ENABLED;
    HandleAudio();
    DeliverPending(ad_completed);
}

// The callback is taken out of the field before it is called. If it starts another show, ShowAd
// stores a new callback there, and clearing the field afterwards would lose it. The explicit null
// is needed because a moved-from std::function has no guaranteed content.
void AdServices::DeliverPending(bool _success) {
    OnAdFinished callback = std::move(m_onAdFinishedCallback);
    m_onAdFinishedCallback = nullptr;
    if (callback) callback(_success);
}

void AdServices::HandleAudio() {
    bool showing = ShowingNow(active_service);
    // The sound is touched only when a show begins or ends, so the game's own volume holds between shows and no
    // sound device is opened for a game that plays none.
    if (engine::Engine::Exists() && showing != muted) {
        engine::Audio& audio = engine::Audio::Current();
        // The volume is read before it is set to zero; reading it later would save the silence as
        // the game's volume.
        if (showing) held_volume_ = audio.volume();
        audio.SetVolume(showing ? 0.0f : held_volume_);
        audio.SetPaused(showing);
    }
    if (engine::Engine::Exists()) {
        // The game's own time stands still behind the ad, as its frames do on a phone.
        if (showing && !holding_) {
            held_time_scale_ = engine::Time::scale();
            engine::Time::SetScale(0);
        } else if (!showing && holding_ && engine::Time::scale() == 0) {
            engine::Time::SetScale(held_time_scale_);
        }
    }
    muted = showing;
    holding_ = showing;
}

// Checks from cheap to costly: the state, the forced-ad timers, the full edition, which permits
// only soft placements, and at last whether a candidate unit exists.
bool AdServices::CanShowAd(const AdLocationKeyword& _location) {
    if (state != STATE_ENABLED) return false;
    const std::string& s = _location.keyword();
    if (AdLocation::IsLocationForced(s) && !CanShowForcedAd(s)) return false;
    if (AppConfig::bundle_id_postfix == FULL_EDITION_POSTFIX && !AdLocation::IsLocationSoft(s)) return false;
    return !Candidates(s).empty();
}

bool AdServices::ShowAd(const AdLocationKeyword& _location, OnAdFinished _onAdFinishedCallback) {
    if (state != STATE_ENABLED || !CanShowAd(_location)) return false;
    const std::string& s = _location.keyword();
    // Placements are tried in the selected order until an adapter accepts. One that throws or
    // refuses only moves the search on, and false is returned when none is left.
    for (const std::shared_ptr<AdLocation>& candidate : SelectLocations(s)) {
        std::shared_ptr<AdData> ad = candidate->ad;
        // Set before the adapter is called, as its ShowAd records the unit together with its
        // placement.
        ad->ad_location = candidate;
        AdService* service = ad->ad_service;
        bool accepted = false;
        try {
            accepted = service->ShowAd(ad);
        } catch (const std::exception& error) {
            AdReporting::LogError("ads", AdReporting::GetAdNetworkObjectByServiceID(service->service_id),
                                  "ads_failed_show", error.what());
            engine::log::Info("Failed to show ad from ad service ID: {} with error: {}", service->title, error.what());
            continue;
        }
        if (!accepted) continue;
        start_show_ad = engine::WallClock::NowSeconds();
        engine::log::Info("AdServices.ShowAd, service: {}, no_comp: {}, data: {}", service->service_id,
                          TrueFalse(age_over_kids_protection_limit_), TrueFalse(consent_to_collect_data_));
        // The unit holds only a bare pointer, so the owning entry is looked up to keep the adapter
        // alive during the show.
        for (const std::shared_ptr<AdService>& owned : ad_services)
            if (owned.get() == service) active_service = owned;
        if (s == AdLocation::KEYWORD_BRANCH_END.keyword()) ResetForcedLocationBranchEndTimeout();
        // The callback is taken over only once a show is accepted. After a false return it is
        // never called.
        m_onAdFinishedCallback = std::move(_onAdFinishedCallback);
        state = STATE_SHOWING_AD;
        return true;
    }
    return false;
}

void AdServices::HidePanelAd(bool show_animation) {
    for (const std::shared_ptr<AdService>& service : ad_services)
        service->HidePanelAd(show_animation);
}

void AdServices::HideBannerAd() {
    for (const std::shared_ptr<AdService>& service : ad_services)
        service->HideBannerAd();
}

bool AdServices::RewardedAdsEnabled() {
    // Before the settings exist the switch is not consulted and the state alone decides.
    if (AppConfig::settings && !AppConfig::settings->rewarded_ads_enabled) return false;
    return state != STATE_DISABLED;
}

bool AdServices::CanShowForcedAd(const std::string& _location) {
    if (!AdLocation::IsLocationForced(_location)) return false;
    // A branch end needs both timers to have run out. With the defaults, an ad at a branch end
    // that finishes quickly blocks other forced placements for about 90 s more, but the next
    // branch end until 600 s after the start.
    if (_location == AdLocation::KEYWORD_BRANCH_END.keyword())
        return forced_location_branch_end_timeout < 0 && forced_ads_timeout < 0;
    return forced_ads_timeout < 0;
}

void AdServices::ResetForcedAdTimeout() {
    // The gap is only ever lengthened: with 120 s left and a delay of 90 it stays 120, with -5 it
    // becomes 90.
    forced_ads_timeout = std::max(forced_ads_timeout, static_cast<double>(next_ad_delay));
}

void AdServices::ResetForcedLocationBranchEndTimeout() {
    forced_location_branch_end_timeout =
        std::max(forced_location_branch_end_timeout, static_cast<double>(forced_location_delay));
}

void AdServices::OnApllicationPause(bool _paused) {
    // All adapters hear of the pause, not just the one showing; the log entry is written only when
    // a show is interrupted.
    for (const std::shared_ptr<AdService>& service : ad_services)
        service->OnApplicationPause(_paused);
    if (_paused && ShowingNow(active_service))
        AdReporting::Log("ads", AdReporting::GetAdNetworkObjectByServiceID(active_service->service_id),
                         "ads_exit_while_playing", "none", 0);
}

std::string AdServices::GetAdsLog() {
    return GetAdsLogForLocation(AdLocation::KEYWORD_BETWEEN_SCENES.keyword()) +
           GetAdsLogForLocation(AdLocation::KEYWORD_MOVIE_THEATER.keyword());
}

std::string AdServices::GetAdsLogForLocation(const std::string& _location) {
    std::string text;
    for (const std::shared_ptr<AdLocation>& location : ad_locations) {
        // Placements without a unit or an adapter are left out, since the line below reads both.
        if (location->keyword.keyword() != _location || !location->ad || !location->ad->ad_service) continue;
        const AdData& ad = *location->ad;
        const char* mark = ad.state == AdData::STATE_LOADING  ? "?"
                           : ad.state == AdData::STATE_LOADED ? "<color=green>+</color>"
                                                              : "<color=red>-</color>";
        text +=
            fmt::format("{}: {} {} (<b>{}</b>)\n", location->keyword.keyword(), ad.ad_service->title, ad.type, mark);
    }
    return text;
}

}  // namespace Norvale
