// The console's "Ads" and "Stats" pages. Ads waits for the app configuration and the ad services, then shows the
// privacy flags, the last completed ad and one row per ad unit with its load state, attempts and next load; a loaded
// unit can be shown from its row. Stats shows the forced-ad timers and the show counters of this run.
#pragma once

#include "engine/core/component.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class ScrollRect;
class Text;
class Button;
}  // namespace engine

namespace Norvale {
class AdData;
}

namespace Norvale::Utils::Debug::Console {

class AdServiceData : public engine::Component {
public:
    engine::Ref<engine::Object> button_obj;
    engine::Ref<engine::Object> title_obj;
    std::shared_ptr<AdData> ad_data;
    engine::Ref<engine::Image> button_image;
    engine::Ref<engine::Text> button_text;

    void Init(std::shared_ptr<AdData> _ad_data);
    void ShowAd();
    void Update() override;

    // The row's description of a unit.
    static std::string Describe(const AdData& _ad_data);

private:
    void UpdateText();
};

class ContentAds : public engine::Component {
public:
    engine::Ref<engine::Object> ad_service_data_template;
    engine::Ref<engine::Object> loading_app_config_template;
    engine::Ref<engine::Object> scroll_panel;
    engine::Ref<engine::ScrollRect> scroll_rect;
    engine::Ref<engine::Text> last_ad_info;
    engine::Ref<engine::Text> consent_age_info;
    // Bound to EnableAds when the page wakes.
    engine::Ref<engine::Button> enable_ads_button;
    std::vector<engine::Ref<engine::Object>> ad_service_data;
    engine::Ref<engine::Object> loading_app_config;
    bool waiting_for_app_config = true;

    void UpdateInfo();
    void UpdateLastAdInfo(const std::string& _text);
    void EnableAds();

    // The status line for these states; empty once the page stops waiting.
    static std::string StatusLine(int _app_config_state, int _ad_services_state);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    void MakeRows();
};

class ContentStats : public engine::Component {
public:
    engine::Ref<engine::Text> text_forced_ads_timeout;
    engine::Ref<engine::Text> text_forced_ads_branch_end_timeout;
    engine::Ref<engine::Text> text_interstitial_show_counter;
    engine::Ref<engine::Text> text_interstitial_video_show_counter;
    engine::Ref<engine::Text> text_rewarded_show_counter;
    engine::Ref<engine::Text> text_total_ads_shown_counter;
    engine::Ref<engine::ScrollRect> scroll_rect;

    void UpdateAdStats();
    // "Forced Ads Timeout: .25", or "... Ready To Show" at 0 or below.
    static std::string TimeoutLine(const std::string& _label, double _seconds);

    void Start() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace Norvale::Utils::Debug::Console
