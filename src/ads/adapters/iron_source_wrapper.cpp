/*
 * Adapts the mediation SDK to AdService, with the SDK's events driving most state changes. Init
 * sends the privacy flags, starts the SDK and routes its events to OnEvent; LoadAd and ShowAd then
 * only make requests, and the units and the show are settled as events arrive. An interstitial
 * ends in its close event, while a rewarded video ends in Update, which waits some frames for a
 * late reward. The show event is also held back for a while, so that it can carry the impression
 * data if that comes in time.
 */
#include "ads/adapters/iron_source_wrapper.hpp"

#include "ads/ad_services.hpp"
#include "engine/core/log.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/core/time_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/persistence/saved_data.hpp"
#include "platform/ads/scripted_ad_network.hpp"
#include "platform/sdk/attribution_sdk.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace Norvale {
namespace {
using platform::ads::AdEvent;
using platform::ads::EventKind;
using platform::ads::ScriptedAdNetwork;
using Utils::Debug::SDKDebug;

void Debug(const std::string& line) {
    SDKDebug::Log(SDKDebug::ServiceName::IronSourceMediation, "IronSource Mediation: " + line);
}

// The impression as the network prints it.
std::string ImpressionText(const platform::ads::AdImpression& _impression) {
    return fmt::format(
        "auctionId: {}, adUnit: {}, adNetwork: {}, instanceName: {}, instanceId: {}, placement: {}, "
        "revenue: {}",
        _impression.auction_id, _impression.ad_unit, _impression.ad_network, _impression.instance_name,
        _impression.instance_id, _impression.placement_name,
        _impression.revenue ? fmt::format("{}", *_impression.revenue) : std::string("null"));
}

ScriptedAdNetwork& Sdk() {
    return ScriptedAdNetwork::Mediation();
}

// The child-directed flags of the mediated networks: "true" for a child, "false" over the age limit.
constexpr std::array<const char*, 10> CHILD_FLAGS{
    "is_child_directed", "AdColony_COPPA", "AppLovin_AgeRestrictedUser", "AdMob_TFCD",       "AdMob_TFUA",
    "EngineAds_coppa",   "Vungle_coppa",   "InMobi_AgeRestricted",       "Chartboost_Coppa", "META_Mixed_Audience"};
}  // namespace

IronSourceWrapper::IronSourceWrapper() {
    service_id = SERVICE_IRONSOURCE;
    LogSDKVersions();
}

// The key is picked by the age state at the time of this call, so that state must be known
// beforehand. A later change of age does not alter a key already taken.
void IronSourceWrapper::SetData(const AppConfigAdNetwork& _data) {
    AdService::SetData(_data);
    APP_KEY = AdServices::age_over_kids_protection_limit() ? _data.settings.key1_no_comp : _data.settings.key1;
}

void IronSourceWrapper::OnApplicationPause(bool _paused) {
    Sdk().SetPaused(_paused);
}

// A child never counts as consenting, whatever consent is stored. For a child the consent is false
// and the flags and the device id opt-out are "true". Over the limit with consent, consent is true
// and both are "false"; without consent only the opt-out turns "true".
void IronSourceWrapper::SendPrivacy() {
    bool child = !AdServices::age_over_kids_protection_limit();
    bool consent = AdServices::consent_to_collect_data();
    ScriptedAdNetwork& sdk = Sdk();
    sdk.SetConsent(child ? false : consent);
    const char* flag = child ? "true" : "false";
    sdk.SetMetaData("do_not_sell", "true");
    sdk.SetMetaData(CHILD_FLAGS[0], flag);
    sdk.SetMetaData("is_deviceid_optout", child || !consent ? "true" : "false");
    // Starts at 1 because the first flag was sent above. The Pangle flag is sent apart from the
    // table since it takes "1" or "0" instead of words.
    for (std::size_t i = 1; i < CHILD_FLAGS.size(); ++i) {
        if (std::string_view(CHILD_FLAGS[i]) == "EngineAds_coppa") sdk.SetMetaData("Pangle_COPPA", child ? "1" : "0");
        sdk.SetMetaData(CHILD_FLAGS[i], flag);
    }
}

void IronSourceWrapper::Init() {
    SDKDebug::InitDebugService(SDKDebug::ServiceName::IronSourceMediation);
    // Without a key the adapter stays DISABLED, and AdServices then never asks it for an ad.
    if (APP_KEY.empty()) return;
    // The privacy flags go out before Initialize, so the SDK does not start without them.
    SendPrivacy();
    ScriptedAdNetwork& sdk = Sdk();
    bool first_run = CallLink(Links().store.first_run, false);
    sdk.SetMetaData("segment_paying", "0");
    sdk.SetMetaData("segment_iap_total", "0");
    sdk.SetMetaData("segment_creation_date", std::to_string(static_cast<long long>(SavedData::first_launch_timestamp)));
    sdk.SetMetaData("segment_newUser", first_run ? "1" : "0");
    Debug("user's segment is 'default'");
    sdk.Initialize({APP_KEY});
    sdk.SetListener([this](const AdEvent& event) { OnEvent(event); });
    Debug("Initialized with app key: " + APP_KEY);
    // The adapter can serve as soon as the calls above return; no event from the SDK is awaited.
    state = STATE_ENABLED;
}

bool IronSourceWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) {
    // A unit that is loading or loaded is left alone, so there is no second request for it.
    if (_ad->state != AdData::STATE_EMPTY) return false;
    try {
        if (_ad->type == AdData::TYPE_INTERSTITIAL) {
            Debug("Load interstitial ad");
            Sdk().Load(_ad->type);
            // Marked as loading after the request, so if Load throws, this line is not reached and
            // the unit is not left waiting for an answer.
            _ad->SetStartedLoading();
            return true;
        }
        if (_ad->type == AdData::TYPE_VIDEO) {
            // The SDK may already hold a video. The unit is then marked as loaded at once, without
            // a request.
            if (Sdk().IsReady(_ad->type)) {
                _ad->SetLoaded();
                return true;
            }
            Debug("Load video ad");
            Sdk().Load(_ad->type);
            _ad->SetStartedLoading();
            return true;
        }
        if (_ad->type == AdData::TYPE_BANNER && _preferences) {
            Debug("Load banner ad");
            Sdk().Load(_ad->type);
            _ad->SetStartedLoading();
            return true;
        }
        // Reached by types not served here and by a banner without load preferences. Marking the
        // unit as failed, rather than just answering false, records the attempt on the unit.
        _ad->SetFailedToLoad();
        return false;
    } catch (const std::exception& error) {
        engine::log::Info("IronSource LoadAd exception: {}", error.what());
        return false;
    }
}

void IronSourceWrapper::HideBannerAd() {
    Debug("Hide banner ad");
}

bool IronSourceWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
    AdService::ShowAd(_ad);
    try {
        // A banner does not take the SHOWING_AD state, which is kept for full-screen ads.
        if (_ad->type == AdData::TYPE_BANNER) {
            Debug("Show banner ad");
            return true;
        }
        bool video = _ad->type == AdData::TYPE_VIDEO;
        if (!video && _ad->type != AdData::TYPE_INTERSTITIAL) return false;
        // The unit was thought loaded but the SDK has nothing to show. Emptying it lets the
        // preloading ask again, and false makes AdServices try the next placement.
        if (!Sdk().IsReady(_ad->type)) {
            _ad->SetEmpty();
            return false;
        }
        // Kept for the events: a show error is matched against this type, and the impression's
        // show event is tracked under it.
        last_shown_ad_type = _ad->type;
        impression_success_event_called = false;
        Debug(video ? "Show video ad" : "Show interstitial ad");
        // A new show never inherits the last one's reward.
        completed = false;
        wait_for_reward = false;
        // Set before Show, because a show error ends the show only while this state holds, and it
        // would be ignored if it were raised from inside Show. A refused or throwing Show puts the
        // state back.
        state = STATE_SHOWING_AD;
        if (!Sdk().Show(_ad->type)) {
            state = STATE_ENABLED;
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        engine::log::Info("IronSource ShowAd exception: {}", error.what());
        state = STATE_ENABLED;
        return false;
    }
}

// The first unit of the type decides alone, even if a later one is loaded; false when there is no
// such unit.
bool IronSourceWrapper::FirstUnitLoaded(std::string_view _type) const {
    for (const std::shared_ptr<AdData>& ad : ads)
        if (ad->type == _type) return ad->state == AdData::STATE_LOADED;
    return false;
}

// Events name an ad type but no unit, so the unit calls below pass no key and reach all units of
// that type.
void IronSourceWrapper::OnEvent(const AdEvent& _event) {
    std::string_view type = _event.type;
    bool video = type == AdData::TYPE_VIDEO;
    bool banner = type == AdData::TYPE_BANNER;
    switch (_event.kind) {
        case EventKind::Loaded:
            Debug(banner ? "Event banner ad loaded" : video ? "Event video ad loaded" : "Event interstitial ad loaded");
            SetAdLoaded(std::nullopt, type);
            if (!banner) TrackEvent(EVENT_LOADED, location_showing, type, std::nullopt);
            break;
        case EventKind::NoFill:
        case EventKind::LoadError:
            Debug(video ? "Event video ad failed loading\nReason: " + _event.message
                        : std::string(banner ? "Event failed to load banner ad"
                                             : "Event failed to load interstitial ad "));
            SetAdFailedToLoad(std::nullopt, type);
            break;
        case EventKind::ShowError:
            Debug(video ? "Event failed to show video ad" : "Event failed to show interstitial ad");
            SetAdFailedToLoad(std::nullopt, type);
            // Only an error for the type being shown ends the show; one for another type just
            // marks its units as failed.
            if (state == STATE_SHOWING_AD && last_shown_ad_type == type) AdCompleted(false);
            break;
        case EventKind::Opened:
            Debug(video ? "Event video ad opened" : "Event interstitial ad opened");
            // Opening only starts the countdown. The show event is tracked by OnImpressionData, or
            // by Update when the countdown runs out first.
            show_tracking_timeout_ = SHOW_TRACKING_DELAY;
            // `type` is a view into the event, so a copy is stored for use in later frames.
            show_tracking_type_ = std::string(type);
            break;
        case EventKind::Impression:
            if (_event.impression) OnImpressionData(*_event.impression);
            break;
        case EventKind::Clicked:
            Debug(banner  ? "Event banner ad clicked"
                  : video ? "Event video ad clicked"
                          : "Event interstitial ad clicked");
            TrackEvent(EVENT_CLICK, location_showing, type, std::nullopt);
            break;
        case EventKind::Rewarded:
            if (!video) break;
            Debug("Event video ad gave reward");
            // The reward is only noted here. Update ends the show after the video has closed, so a
            // reward may come before or after the close.
            completed = true;
            break;
        case EventKind::Closed:
            if (video) {
                Debug("Event video ad closed");
                // The show is not over yet: from here Update counts frames until the reward
                // arrives or the limit is passed.
                iteration_count = 0;
                wait_for_reward = true;
                // Interstitials are rechecked after a video. If the SDK no longer has one ready,
                // units still marked as loaded are emptied so that they can load again. The
                // interstitial branch does the same for videos.
                if (!Sdk().IsReady(std::string(AdData::TYPE_INTERSTITIAL)) &&
                    FirstUnitLoaded(AdData::TYPE_INTERSTITIAL))
                    SetAdEmpty(std::nullopt, AdData::TYPE_INTERSTITIAL);
                break;
            }
            Debug("Event interstitial ad closed");
            // An interstitial gives no reward, so closing it counts as completed.
            AdCompleted(true);
            state = STATE_ENABLED;
            TrackEvent(EVENT_FINISHED, location_showing, type, std::nullopt);
            SetAdEmpty(std::nullopt, AdData::TYPE_INTERSTITIAL);
            if (!Sdk().IsReady(std::string(AdData::TYPE_VIDEO)) && FirstUnitLoaded(AdData::TYPE_VIDEO))
                SetAdEmpty(std::nullopt, AdData::TYPE_VIDEO);
            break;
        default:
            break;
    }
}

void IronSourceWrapper::OnImpressionData(const platform::ads::AdImpression& _impression) {
    Debug("ImpressionSuccessEvent: _impression_data=" + ImpressionText(_impression));
    impression_success_event_called = true;
    // A negative timer is idle, so Update does not also send the show event without data.
    show_tracking_timeout_ = -1;
    ImpressionData data;
    data.InitWithIronSource(_impression);
    TrackEvent(EVENT_SHOW, location_showing, last_shown_ad_type, data);
    // Without an attribution SDK the revenue is not reported there, though the show event above is
    // still tracked. A missing revenue is reported as 0.
    if (platform::sdk::AttributionSdk* attribution = platform::sdk::AttributionSdk::Instance())
        attribution->AdRevenue({.network = "IronSource",
                                .currency = "USD",
                                .revenue = _impression.revenue.value_or(0.0),
                                .ad_unit_id = _impression.instance_id,
                                .ad_unit_name = _impression.instance_name,
                                .impression_id = _impression.auction_id,
                                .network_name = _impression.ad_network,
                                .placement_name = _impression.placement_name,
                                .ad_type = _impression.ad_unit});
}

void IronSourceWrapper::Update() {
    // The base class runs first and keeps its show lock going; the two waits below are this
    // adapter's own.
    AdService::Update();
    if (show_tracking_timeout_ >= 0) {
        show_tracking_timeout_ -= static_cast<float>(Utils::TimeUtils::capped_unscaled_delta_time());
        // The timer passes below zero in a single frame and then stays idle, so this fallback
        // fires at most once per opening.
        if (show_tracking_timeout_ < 0 && !impression_success_event_called) {
            Debug("tracking shown ad without additional impression data");
            TrackEvent(EVENT_SHOW, location_showing, show_tracking_type_, std::nullopt);
        }
    }
    if (!wait_for_reward) return;
    // Counts frames, not seconds, and waits one more than the limit: with a limit of 3 the count
    // passes 0, 1, 2 and 3, and the fifth update ends the show without a reward. With the reward
    // already there, the first update after the close ends it.
    if (!completed && iteration_count <= WAIT_ITERATION_LIMIT) {
        ++iteration_count;
        return;
    }
    Debug(fmt::format("Event video ad gave reward in update: {}", completed ? "True" : "False"));
    iteration_count = 0;
    wait_for_reward = false;
    // Ends the show with the noted reward. AdServices ticks the adapters before it looks at the
    // show, so it sees the end in this same frame.
    AdCompleted(completed);
    state = STATE_ENABLED;
    TrackEvent(EVENT_FINISHED, location_showing, AdData::TYPE_VIDEO, std::nullopt);
    // The video is used up; emptying the units lets the preloading request a new one.
    SetAdEmpty(std::nullopt, AdData::TYPE_VIDEO);
}

}  // namespace Norvale
