// One loadable ad unit of one network (network id, key, type) with its load state, load time-out and back-off, and
// the small records that travel with ads: load preferences, the panel offset and the revenue of one impression.
#pragma once

#include "framework/analytics/impression_data.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace Norvale {

class AdService;
class AdLocation;

struct AdPreferences {
    enum class BannerSize { SMALL = 0, LARGE = 1, SMART = 2 };
    enum class BannerPosition { TOP = 0, BOTTOM = 1 };

    BannerSize banner_size = BannerSize::SMALL;
    BannerPosition banner_position = BannerPosition::TOP;
};

// The panel ad offset in the native ad library's units.
struct AdOffset {
    int x = 0;
    int y = 0;
    static AdOffset GetDefault() { return {}; }
};

class AdData {
public:
    // Seconds of the first back-off step.
    static constexpr int DEFAULT_TIMEOUT_LENGHT = 3;
    // Seconds a started load may take before it counts as failed.
    static constexpr double LOAD_TIMEOUT = 10.0;

    static constexpr std::string_view TYPE_INTERSTITIAL = "interstitial";
    static constexpr std::string_view TYPE_INTERSTITIAL_VIDEO = "interstitial_video";
    static constexpr std::string_view TYPE_STATIC = "static";
    static constexpr std::string_view TYPE_VIDEO = "video";
    static constexpr std::string_view TYPE_BANNER = "banner";
    static constexpr std::string_view TYPE_MORE_APPS = "more_apps";
    static constexpr std::string_view TYPE_PANEL = "panel";
    static constexpr std::string_view TYPE_PLAYABLE = "playable";

    static constexpr int STATE_EMPTY = 0;
    static constexpr int STATE_LOADING = 1;
    static constexpr int STATE_LOADED = 2;

    AdData(int _ad_network_id, std::string _key, std::string _key_no_comp, std::string _type,
           const std::shared_ptr<AdLocation>& _ad_location);

    int state = STATE_EMPTY;
    int ad_network_id = 0;
    // The placement the unit was last created, shared or selected for.
    std::weak_ptr<AdLocation> ad_location;
    std::string key;
    std::string key_no_comp;
    std::string type;
    // Seconds until the mediation service next looks at the unit; a new unit loads at once.
    double preload_timeout = 0;
    // Unscaled seconds at which the current load started.
    double start_load_time = 0;
    // The adapter; adapters live for the rest of the run once created.
    AdService* ad_service = nullptr;
    // -1 means no limit.
    int max_attempts = -1;
    int attempt = 0;

    // Sets the adapter and takes the attempt limit of this unit's type from it.
    void SetAdService(AdService* _service);
    void SetMaxAttempts();
    void SetStartedLoading();
    void SetLoaded();
    void SetEmpty();
    void SetFailedToLoad();
    bool CanLoadAd() const;
    // 0 for n <= 0, else 3 x 2^(n-1) seconds, held at the largest int once it no longer fits.
    static int GetTimeoutLenght(int _iteration);
    void UpdateAdLocation(const std::shared_ptr<AdLocation>& _location);
    std::shared_ptr<AdLocation> location() const { return ad_location.lock(); }
};

}  // namespace Norvale
