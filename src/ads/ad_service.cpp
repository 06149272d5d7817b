/*
 * Does the work of an ad network adapter: takes over the configured limits, passes load results to
 * the matching units, follows the ad on screen and reports events. A show runs from ShowAd, which
 * arms a countdown, through Update, which counts only in STATE_SHOWING_AD, to AdCompleted, which
 * goes back to STATE_ENABLED and settles whether the ad counts as completed. ShowAd does not set
 * the showing state itself. TrackEvent feeds the static session counters of AdServices, then
 * analytics and the tracker URL.
 */
#include "ads/ad_service.hpp"

#include "ads/ad_location.hpp"
#include "ads/ad_reporting.hpp"
#include "ads/ad_services.hpp"
#include "engine/core/time.hpp"
#include "framework/config/app_config.hpp"
#include "framework/core/time_utils.hpp"

#include <fmt/format.h>

namespace Norvale {
namespace {
constexpr float DEFAULT_AD_REWARD_TIME = 10.0f;

float AdRewardTime() {
    return AppConfig::settings ? AppConfig::settings->ad_reward_time : DEFAULT_AD_REWARD_TIME;
}

bool Counted(std::string_view type) {
    return type == AdData::TYPE_VIDEO || type == AdData::TYPE_INTERSTITIAL_VIDEO || type == AdData::TYPE_INTERSTITIAL;
}
}  // namespace

// Units copy these limits when SetAdService attaches them, so this has to run first, or
// SetMaxAttempts has to be called on them again.
void AdService::SetData(const AppConfigAdNetwork& _data) {
    title = _data.title;
    const AppConfigAdNetworkSettings& settings = _data.settings;
    max_interstitial_attempts = settings.max_interstitial_attempts;
    max_interstitial_video_attempts = settings.max_interstitial_video_attempts;
    max_rewarded_video_attempts = settings.max_rewarded_video_attempts;
    max_panel_attempts = settings.max_panel_attempts;
    max_banner_attempts = settings.max_banner_attempts;
    test_mode = settings.test_mode > 0;
}

bool AdService::ShowAd(const std::shared_ptr<AdData>& _ad) {
    ad_failed_timeout = AD_FAILED_TIMEOUT_ANDROID;
    ad_showing = _ad;
    ad_show_start = engine::WallClock::NowSeconds();
    location_showing = _ad ? _ad->location() : nullptr;
    return true;
}

// Ends a show whose completion has not been reported: once the countdown runs out, the ad counts
// as completed. AdCompleted leaves STATE_SHOWING_AD, so the next update returns early.
void AdService::Update() {
    if (state != STATE_SHOWING_AD) return;
    ad_failed_timeout -= static_cast<float>(Utils::TimeUtils::capped_unscaled_delta_time());
    if (ad_failed_timeout > 0) return;
    AdReporting::LogError("ads", AdReporting::GetAdNetworkObjectByServiceID(service_id), "ads_removed_show_lock", "");
    AdCompleted(true);
}

namespace {
// Without a key every unit of the type matches; an empty key is still a key and matches only units
// whose key is empty. The call must not add to or remove from ads, which would invalidate the
// running loop.
template <class F>
void ForMatches(std::vector<std::shared_ptr<AdData>>& ads, const std::optional<std::string>& key, std::string_view type,
                F&& call) {
    for (const std::shared_ptr<AdData>& ad : ads)
        if (ad->type == type && (!key || ad->key == *key)) call(*ad);
}
}  // namespace

void AdService::SetAdLoaded(const std::optional<std::string>& _key, std::string_view _type) {
    ForMatches(ads, _key, _type, [](AdData& ad) { ad.SetLoaded(); });
}

void AdService::SetAdEmpty(const std::optional<std::string>& _key, std::string_view _type) {
    ForMatches(ads, _key, _type, [](AdData& ad) { ad.SetEmpty(); });
}

void AdService::SetAdFailedToLoad(const std::optional<std::string>& _key, std::string_view _type) {
    ForMatches(ads, _key, _type, [](AdData& ad) { ad.SetFailedToLoad(); });
}

// The first match decides when several units fit; -1 means no match and differs from the unit
// states 0 to 2.
int AdService::GetAdState(const std::optional<std::string>& _key, std::string_view _type) const {
    for (const std::shared_ptr<AdData>& ad : ads)
        if (ad->type == _type && (!_key || ad->key == *_key)) return ad->state;
    return -1;
}

void AdService::UpdateSessionAdStats(std::string_view _event_type, std::string_view _ad_type) {
    if (_event_type != EVENT_SHOW) return;
    if (_ad_type == AdData::TYPE_INTERSTITIAL)
        ++AdServices::interstitials_shown;
    else if (_ad_type == AdData::TYPE_INTERSTITIAL_VIDEO)
        ++AdServices::interstitial_videos_shown;
    else if (_ad_type == AdData::TYPE_VIDEO)
        ++AdServices::rewarded_videos_shown;
    if (Counted(_ad_type)) ++AdServices::total_shown;
}

void AdService::TrackEvent(std::string_view _event_type, const std::shared_ptr<AdLocation>& _location,
                           std::string_view _ad_type, const std::optional<ImpressionData>& _impression_data) {
    if (_event_type.empty() || _ad_type.empty() || title.empty()) return;
    bool requests_tracked = AppConfig::settings && AppConfig::settings->ad_requests_tracker_enabled;
    if (_event_type == EVENT_REQUEST && !requests_tracked) return;
    // Must come before the URL is built, which reads total_shown: the third counted show then
    // reports ad_count=3, itself included.
    UpdateSessionAdStats(_event_type, _ad_type);
    std::string keyword = _location ? _location->keyword.keyword() : std::string();
    AdReporting::TrackAdImpressions(title, std::string(_event_type), keyword, std::string(_ad_type), _impression_data);
    AdReporting::CallUrl(BuildTrackingUrl(_event_type, _location, _ad_type));
}

std::string AdService::BuildTrackingUrl(std::string_view _event_type, const std::shared_ptr<AdLocation>& _location,
                                        std::string_view _ad_type) const {
    auto value = [](std::string_view text) { return AdReporting::EscapeValue(text); };
    std::string link = AppConfig::settings ? AppConfig::settings->ad_tracker_link : std::string();
    std::string url =
        fmt::format("{}?action={}&ad_network={}&ad_type={}", link, value(_event_type), value(title), value(_ad_type));
    // Types outside the session count, such as banners, send 0 rather than the running total.
    if (_event_type == EVENT_SHOW) url += fmt::format("&ad_count={}", Counted(_ad_type) ? AdServices::total_shown : 0);
    if (_location) {
        // A placement without a unit still sends ad_key, with an empty value.
        std::string key = _location->ad ? _location->ad->key : std::string();
        url += fmt::format("&ad_id={}&ad_key={}&ad_location={}&ad_campaign_id={}", _location->ad_id, value(key),
                           value(_location->keyword.keyword()), _location->campaign_id);
    }
    return url;
}

void AdService::AdStarted() {
    ad_started = true;
}

void AdService::AdCompleted(bool _completed) {
    double seconds = engine::WallClock::NowSeconds() - ad_show_start;
    state = STATE_ENABLED;
    // Time can stand in for a missing completion: with the default of 10 s, a show closed after 12
    // s counts, while one closed after exactly 10 s does not unless _completed is true.
    ad_completed = _completed || seconds > AdRewardTime();
    AdConsoleLinks& console = AdReporting::Console();
    if (console.update_last_ad_info && !title.empty() && ad_showing && !ad_showing->type.empty())
        console.update_last_ad_info(title, ad_showing->type, ad_completed);
}

}  // namespace Norvale
