/*
 * Polls the ad services' shared state every frame and writes it into text fields, so a change
 * there needs no notice to reach the rows or counters. ContentAds first shows a status line until
 * StatusLine returns an empty string, then removes it, fills in the privacy flags and makes one
 * AdServiceData row per entry of AdServices::unique_ads. Each row shares ownership of its AdData
 * and redraws itself from it. ContentStats works on its own and leaves its placeholders in place
 * until both the configuration and the services are ready.
 */
#include "diagnostics/console/content_ads.hpp"

#include "ads/ad_data.hpp"
#include "ads/ad_location.hpp"
#include "ads/ad_services.hpp"
#include "diagnostics/console/console_bind.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/io/format.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/config/app_config.hpp"

namespace Norvale::Utils::Debug::Console {
namespace {
constexpr engine::Color LOADED_COLOR{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color LOADING_COLOR{1.0f, 0.92f, 0.016f, 1.0f};
constexpr engine::Color EMPTY_COLOR = engine::Color::White();
constexpr const char* NOT_INITIALIZED = "AdServices Not Initialized";

std::string Flag(bool _value) {
    return _value ? "True" : "False";
}

// Looks at direct children only and returns the first with that name, or null.
engine::Object* Child(engine::Object& _parent, std::string_view _name) {
    for (engine::Transform* child : _parent.transform().children())
        if (child->object().name() == _name) return &child->object();
    return nullptr;
}

void SetText(const engine::Ref<engine::Text>& _text, std::string _value) {
    if (_text) _text->text = std::move(_value);
}
}  // namespace

// A negative max_attempts means no limit, and a negative attempt counts as none used. With a
// maximum of 3 and attempt 1, the row says 2 loads left and gives the preload timeout as the next
// load; at attempt 3 it says 0 left and "next session". A unit that is loading or loaded shows
// "0.00s" whatever its attempts.
std::string AdServiceData::Describe(const AdData& _ad) {
    bool unlimited = _ad.max_attempts < 0;
    std::string max = unlimited ? "unlimited" : std::to_string(_ad.max_attempts);
    std::string left = unlimited         ? "unlimited"
                       : _ad.attempt < 0 ? std::to_string(_ad.max_attempts)
                                         : std::to_string(_ad.max_attempts - _ad.attempt);
    std::string next;
    if (_ad.state == AdData::STATE_LOADING || _ad.state == AdData::STATE_LOADED)
        next = "0.00s";
    else if (unlimited || _ad.max_attempts - _ad.attempt > 0)
        next = engine::io::FormatPattern(_ad.preload_timeout, "0.##") + "s";
    else
        next = "next session";
    std::string network = _ad.ad_service ? _ad.ad_service->title : std::string();
    return network + ", type: " + _ad.type + ", max load attempts: " + max + ", loads left: " + left +
           ", next load: " + next + ".";
}

// Called once for each new row, since every call connects another click handler. The parts are
// found by the names of the row's children, so renaming them in the template leaves the row
// without its button or title.
void AdServiceData::Init(std::shared_ptr<AdData> _ad_data) {
    ad_data = std::move(_ad_data);
    button_obj = Child(object(), "button_obj");
    title_obj = Child(object(), "title_obj");
    button_image = button_obj ? button_obj->GetComponent<engine::Image>() : nullptr;
    button_text = button_obj ? button_obj->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (button_obj) OnClick(button_obj->GetComponent<engine::Button>(), *this, &AdServiceData::ShowAd);
    UpdateText();
}

void AdServiceData::UpdateText() {
    if (!ad_data || !title_obj) return;
    if (auto* title = title_obj->GetComponent<engine::Text>()) title->text = Describe(*ad_data);
}

void AdServiceData::Update() {
    // A row lacking its button image or label stops here, so its title keeps the text that Init
    // gave it.
    if (!ad_data || !button_text || !button_image) return;
    UpdateText();
    switch (ad_data->state) {
        case AdData::STATE_LOADED:
            button_text->text = "Loaded";
            button_image->color = LOADED_COLOR;
            break;
        case AdData::STATE_LOADING:
            button_text->text = "Loading";
            button_image->color = LOADING_COLOR;
            break;
        case AdData::STATE_EMPTY:
            button_text->text = "Empty";
            button_image->color = EMPTY_COLOR;
            break;
        // Any other state keeps the label and colour that were set last.
        default:
            break;
    }
}

// Shows the unit only if it is loaded and has a service; if the service declines, the shared state
// stays untouched. On success the service is recorded as the active one, together with the
// location the ad belongs to.
void AdServiceData::ShowAd() {
    if (!ad_data || ad_data->state != AdData::STATE_LOADED || !ad_data->ad_service) return;
    AdService* service = ad_data->ad_service;
    if (!service->ShowAd(ad_data)) return;
    // The unit holds a plain pointer while active_service needs the shared owner, so the owner is
    // looked up in the list of services.
    for (const auto& candidate : AdServices::ad_services)
        if (candidate.get() == service) AdServices::active_service = candidate;
    // The location is held weakly by the unit, so this becomes null if the location no longer
    // exists.
    service->location_showing = ad_data->ad_location.lock();
}

// An empty result is the signal to stop waiting, and only a loaded configuration with enabled
// services gives it. Disabled services keep the page waiting, so it can still move on after
// EnableAds changes their state.
std::string ContentAds::StatusLine(int _app_config_state, int _ad_services_state) {
    switch (_app_config_state) {
        case AppConfig::STATE_LOADING:
            return "Loading AppConfig...";
        case AppConfig::STATE_LOADED:
            if (_ad_services_state == AdServices::STATE_ENABLED) return {};
            if (_ad_services_state == AdServices::STATE_DISABLED) return "Ad services are disabled.";
            return "Loading ad services";
        case AppConfig::STATE_FAILED:
            return "Failed to load AppConfig.";
        default:
            return "AppConfig is disabled.";
    }
}

void ContentAds::Awake() {
    OnClick(enable_ads_button, *this, &ContentAds::EnableAds);
}

void ContentAds::Start() {
    if (!loading_app_config_template || !scroll_panel) return;
    loading_app_config =
        engine::Engine::Current().Instantiate(*loading_app_config_template, &scroll_panel->transform());
}

// Every time the page is shown, it starts from its left edge again.
void ContentAds::OnEnable() {
    if (scroll_rect) scroll_rect->SetHorizontalNormalizedPosition(0.0f);
}

void ContentAds::Update() {
    if (!waiting_for_app_config) {
        // Units that joined later (the test network) get their rows too.
        if (ad_service_data.size() < AdServices::unique_ads.size()) MakeRows();
        return;
    }
    std::string status = StatusLine(AppConfig::state, AdServices::state);
    if (!status.empty()) {
        if (auto* line = loading_app_config ? loading_app_config->GetComponentInChildren<engine::Text>(true) : nullptr)
            line->text = status;
        return;
    }
    if (loading_app_config) engine::Destroy(*loading_app_config);
    loading_app_config = nullptr;
    UpdateInfo();
    MakeRows();
    // Cleared last and never set again here, so later frames only look for additional units and
    // the status line does not come back.
    waiting_for_app_config = false;
}

void ContentAds::MakeRows() {
    if (!ad_service_data_template || !scroll_panel) return;
    engine::Engine& engine = engine::Engine::Current();
    // Row i stands for unit i, so making rows can resume where it stopped: with 5 rows and 7
    // units, only units 5 and 6 get new ones. This relies on unique_ads growing at its end; a unit
    // inserted earlier or removed would not be matched by the rows.
    for (std::size_t i = ad_service_data.size(); i < AdServices::unique_ads.size(); ++i) {
        const std::shared_ptr<AdData>& ad = AdServices::unique_ads[i];
        engine::Object& row = engine.Instantiate(*ad_service_data_template, &scroll_panel->transform());
        row.SetName("Unit-" + AdServices::AdapterName(ad->ad_network_id) + "-" + ad->type);
        ad_service_data.emplace_back(row);
        if (auto* data = row.GetComponent<AdServiceData>()) data->Init(ad);
    }
}

void ContentAds::UpdateInfo() {
    SetText(consent_age_info, "Age over kids protection limit: " + Flag(AdServices::age_over_kids_protection_limit()) +
                                  "\nConsent to collect data: " + Flag(AdServices::consent_to_collect_data()));
}

void ContentAds::UpdateLastAdInfo(const std::string& _text) {
    SetText(last_ad_info, _text);
}

// Only writes the state; the page's next Update picks it up and, with the configuration loaded,
// shows "Loading ad services".
void ContentAds::EnableAds() {
    AdServices::state = AdServices::STATE_LOADING_CONFIG;
}

std::string ContentStats::TimeoutLine(const std::string& _label, double _seconds) {
    if (_seconds > 0) return _label + engine::io::FormatPattern(_seconds, ".##");
    return _label + "Ready To Show";
}

void ContentStats::Start() {
    std::string missing = NOT_INITIALIZED;
    SetText(text_forced_ads_timeout, "Forced Ads Timeout: " + missing);
    SetText(text_forced_ads_branch_end_timeout, "Forced Ads Branch End Timeout: " + missing);
    SetText(text_interstitial_show_counter, "Interstitials Shown: " + missing);
    SetText(text_interstitial_video_show_counter, "Interstitial Videos Shown: " + missing);
    SetText(text_rewarded_show_counter, "Rewarded Videos Shown: " + missing);
    SetText(text_total_ads_shown_counter, "Total Ads Shown: " + missing);
}

void ContentStats::OnEnable() {
    if (scroll_rect) scroll_rect->SetHorizontalNormalizedPosition(0.0f);
}

void ContentStats::Update() {
    // If either state is left again, the last figures stay on the page, because the placeholders
    // are written only in Start.
    if (AppConfig::state == AppConfig::STATE_LOADED && AdServices::state == AdServices::STATE_ENABLED) UpdateAdStats();
}

void ContentStats::UpdateAdStats() {
    SetText(text_forced_ads_timeout, TimeoutLine("Forced Ads Timeout: ", AdServices::forced_ads_timeout));
    SetText(text_forced_ads_branch_end_timeout,
            TimeoutLine("Forced Ads Branch End Timeout: ", AdServices::forced_location_branch_end_timeout));
    SetText(text_interstitial_show_counter, "Interstitials Shown: " + std::to_string(AdServices::interstitials_shown));
    SetText(text_interstitial_video_show_counter,
            "Interstitial Videos Shown: " + std::to_string(AdServices::interstitial_videos_shown));
    SetText(text_rewarded_show_counter, "Rewarded Videos Shown: " + std::to_string(AdServices::rewarded_videos_shown));
    SetText(text_total_ads_shown_counter, "Total Ads Shown: " + std::to_string(AdServices::total_shown));
}

}  // namespace Norvale::Utils::Debug::Console
