// The adapter of the mediation network, which itself chooses among many networks. It starts the SDK with the
// consent and the child-directed flags of every mediated network, loads and shows interstitials, rewarded videos
// and banners, and decides a rewarded video's reward a few frames after its close, so that a reward event that comes
// just after the close still counts.
#pragma once

#include "ads/ad_service.hpp"

#include <string>

namespace platform::ads {
struct AdEvent;
struct AdImpression;
}  // namespace platform::ads

namespace Norvale {

class IronSourceWrapper : public AdService {
public:
    static constexpr int WAIT_ITERATION_LIMIT = 3;
    // Seconds after an open before a show is tracked without impression data.
    static constexpr float SHOW_TRACKING_DELAY = 1.0f;

    IronSourceWrapper();

    std::string APP_KEY;
    bool completed = false;
    bool wait_for_reward = false;
    int iteration_count = 0;
    std::string last_shown_ad_type;
    bool impression_success_event_called = false;

    void SetData(const AppConfigAdNetwork& _data) override;
    void OnApplicationPause(bool _paused) override;
    void Init() override;
    bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
    void HideBannerAd() override;
    bool ShowAd(const std::shared_ptr<AdData>& _ad) override;
    void Update() override;

    // Impression data of the last show, with its revenue: tracked as the show, and the revenue reported to the
    // attribution service.
    void OnImpressionData(const platform::ads::AdImpression& _impression);

private:
    void OnEvent(const platform::ads::AdEvent& _event);
    void SendPrivacy();
    bool FirstUnitLoaded(std::string_view _type) const;

    // Seconds left before the open is tracked without impression data; below 0 when none is pending.
    float show_tracking_timeout_ = -1;
    std::string show_tracking_type_;
};

}  // namespace Norvale
