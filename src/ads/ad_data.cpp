/*
 * Runs the load cycle of one ad unit, from empty through loading to loaded and back, with a wait
 * that doubles after repeated failures. SetEmpty counts attempts and turns the count into
 * preload_timeout, SetLoaded rewinds the count, and CanLoadAd compares it with the limit copied
 * from the adapter.
 */
#include "ads/ad_data.hpp"

#include "ads/ad_reporting.hpp"
#include "ads/ad_service.hpp"
#include "engine/core/engine.hpp"

#include <limits>

namespace Norvale {
namespace {
constexpr int INT_BITS = std::numeric_limits<int>::digits;

double UnscaledNow() {
    return engine::Engine::Exists() ? engine::Time::unscaledTime() : 0.0;
}
}  // namespace

AdData::AdData(int _ad_network_id, std::string _key, std::string _key_no_comp, std::string _type,
               const std::shared_ptr<AdLocation>& _ad_location)
    : ad_network_id(_ad_network_id),
      ad_location(_ad_location),
      key(std::move(_key)),
      key_no_comp(std::move(_key_no_comp)),
      type(std::move(_type)) {}

void AdData::SetAdService(AdService* _service) {
    ad_service = _service;
    SetMaxAttempts();
}

// Types without a branch here, such as static or playable, keep the limit they had, -1 for a new
// unit. The limit is a copy, so a later change in the adapter needs another call.
void AdData::SetMaxAttempts() {
    if (ad_service == nullptr) return;
    if (type == TYPE_INTERSTITIAL)
        max_attempts = ad_service->max_interstitial_attempts;
    else if (type == TYPE_INTERSTITIAL_VIDEO)
        max_attempts = ad_service->max_interstitial_video_attempts;
    else if (type == TYPE_VIDEO)
        max_attempts = ad_service->max_rewarded_video_attempts;
    else if (type == TYPE_PANEL)
        max_attempts = ad_service->max_panel_attempts;
    else if (type == TYPE_BANNER)
        max_attempts = ad_service->max_banner_attempts;
}

void AdData::SetStartedLoading() {
    state = STATE_LOADING;
    preload_timeout = LOAD_TIMEOUT;
    start_load_time = UnscaledNow();
}

void AdData::SetLoaded() {
    AdReporting::Log("ads", AdReporting::GetAdNetworkObjectByServiceID(ad_network_id), "ads_loaded", type,
                     UnscaledNow() - start_load_time);
    // One below zero, so the next SetEmpty brings the count to 0 and the wait to 0 s: the unit may
    // reload at once.
    attempt = -1;
    state = STATE_LOADED;
}

void AdData::SetEmpty() {
    state = STATE_EMPTY;
    // A network's no fill may answer every unit of its type, also one that was not loading: the count stops at the
    // unit's limit, and below the largest int when it has none, as does the wait.
    bool limited = max_attempts >= 0;
    // With a limit of 3 a new unit waits 3, 6, then 12 s; at attempt 3 the count stands still and
    // CanLoadAd turns false.
    if (limited ? attempt < max_attempts : attempt < std::numeric_limits<int>::max()) ++attempt;
    preload_timeout = GetTimeoutLenght(attempt);
}

void AdData::SetFailedToLoad() {
    SetEmpty();
}

bool AdData::CanLoadAd() const {
    return max_attempts < 0 || attempt < max_attempts;
}

int AdData::GetTimeoutLenght(int _iteration) {
    if (_iteration <= 0) return 0;
    // 3 x 2^(n-1) fits an int while 2^(n-1) <= max / 3.
    constexpr int LARGEST = std::numeric_limits<int>::max();
    // Keeps the shift at 30 or less for a 32-bit int; the widest, 3 << 30 = 3221225472, fits long
    // long and is then cut to 2147483647. An iteration of 30 still gives 1610612736.
    if (_iteration - 1 >= INT_BITS) return LARGEST;
    long long wait = static_cast<long long>(DEFAULT_TIMEOUT_LENGHT) << (_iteration - 1);
    return wait > LARGEST ? LARGEST : static_cast<int>(wait);
}

void AdData::UpdateAdLocation(const std::shared_ptr<AdLocation>& _location) {
    ad_location = _location;
}

}  // namespace Norvale
