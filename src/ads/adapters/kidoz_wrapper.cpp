/*
 * Connects one ad SDK to the common ad service for interstitials and rewarded videos. SetData
 * picks the credentials by age, Init hands them to the SDK and registers the listener, and LoadAd
 * and ShowAd merely start a request. The outcome arrives later in OnEvent, which updates the unit
 * and sends the tracking events. The completed flag carries the result of a show from its start to
 * its close. SetData has to run before Init, which enables nothing while a credential is empty.
 */
#include "ads/ad_services.hpp"
#include "ads/adapters/child_safe_wrappers.hpp"
#include "engine/core/log.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "platform/ads/scripted_ad_network.hpp"

namespace Norvale {
namespace {
using platform::ads::AdEvent;
using platform::ads::EventKind;
using platform::ads::ScriptedAdNetwork;
using Utils::Debug::SDKDebug;

void Debug(const std::string& line) {
    SDKDebug::Log(SDKDebug::ServiceName::Kidoz, line);
}
}  // namespace

KidozWrapper::KidozWrapper() {
    service_id = SERVICE_KIDOZ;
    LogSDKVersions();
}

void KidozWrapper::SetData(const AppConfigAdNetwork& _data) {
    AdService::SetData(_data);
    bool over_age = AdServices::age_over_kids_protection_limit();
    // The age check is read here and not at Init, so a changed age has no effect until SetData and
    // then Init run again.
    dev_id = over_age ? _data.settings.key1_no_comp : _data.settings.key1;
    token = over_age ? _data.settings.key2_no_comp : _data.settings.key2;
}

void KidozWrapper::Init() {
    SDKDebug::InitDebugService(SDKDebug::ServiceName::Kidoz);
    if (dev_id.empty() || token.empty()) return;
    ScriptedAdNetwork& sdk = ScriptedAdNetwork::Kidoz();
    sdk.Initialize({dev_id, token});
    sdk.SetListener([this](const AdEvent& event) { OnEvent(event); });
    Debug("Kidoz: Init");
    state = STATE_ENABLED;
}

bool KidozWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>&) {
    // A unit that is loading or already loaded is refused, so one unit never has two requests
    // running.
    if (_ad->state != AdData::STATE_EMPTY) return false;
    try {
        bool video = _ad->type == AdData::TYPE_VIDEO;
        if (!video && _ad->type != AdData::TYPE_INTERSTITIAL) return false;
        Debug(video ? "Kidoz: Load video ad" : "Kidoz: Load interstitial ad");
        // The unit is marked before the request goes out, so an answer that arrives inside Load
        // already finds it loading.
        _ad->SetStartedLoading();
        ScriptedAdNetwork::Kidoz().Load(_ad->type);
        return true;
    } catch (const std::exception& error) {
        engine::log::Info("Kidoz LoadAd exception: {}", error.what());
        return false;
    }
}

bool KidozWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
    AdService::ShowAd(_ad);
    try {
        bool video = _ad->type == AdData::TYPE_VIDEO;
        if (!video && _ad->type != AdData::TYPE_INTERSTITIAL) return false;
        ScriptedAdNetwork& sdk = ScriptedAdNetwork::Kidoz();
        if (!sdk.IsReady(_ad->type)) return false;
        Debug(video ? "Kidoz: Show video ad" : "Kidoz: Show interstitial ad");
        // The loaded ad counts as spent from here, even if Show fails below, so that LoadAd
        // accepts the unit again.
        _ad->SetEmpty();
        // A new show never inherits the last one's completion.
        completed = false;
        // Set ahead of Show so that events raised during the call already see a running show; both
        // failure paths put the state back.
        state = STATE_SHOWING_AD;
        if (!sdk.Show(_ad->type)) {
            state = STATE_ENABLED;
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        engine::log::Info("Kidoz ShowAd exception: {}", error.what());
        state = STATE_ENABLED;
        return false;
    }
}

// Each format counts its start from a different event: an interstitial from Opened, a video from
// Started, so that one show is tracked once. A video that sends Opened, Started, Rewarded and
// Closed sets completed to false, then true, and ends with AdCompleted(true); without Rewarded it
// ends with AdCompleted(false).
void KidozWrapper::OnEvent(const AdEvent& _event) {
    std::string_view type = _event.type;
    bool video = type == AdData::TYPE_VIDEO;
    switch (_event.kind) {
        case EventKind::Opened:
            if (video) {
                Debug("Kidoz: Rewarded video ad opened");
                break;
            }
            Debug("Kidoz: Interstitial ad opened");
            AdStarted();
            // An interstitial has nothing to watch to the end, so opening it is enough for Closed
            // to report it as completed.
            completed = true;
            TrackEvent(EVENT_SHOW, location_showing, type, std::nullopt);
            break;
        case EventKind::Started:
            if (!video) break;
            Debug("Kidoz: Rewarded video ad started");
            AdStarted();
            completed = false;
            TrackEvent(EVENT_SHOW, location_showing, type, std::nullopt);
            break;
        case EventKind::Rewarded:
            if (!video) break;
            Debug("Kidoz: Rewarded video ad completed");
            completed = true;
            break;
        case EventKind::Closed:
            Debug(video ? "Kidoz: Rewarded video ad closed" : "Kidoz: Interstitial ad closed");
            AdCompleted(completed);
            TrackEvent(EVENT_FINISHED, location_showing, type, std::nullopt);
            break;
        case EventKind::Loaded:
            Debug(video ? "Kidoz: Rewarded video loaded" : "Kidoz: Interstitial ad loaded");
            SetAdLoaded(std::nullopt, type);
            TrackEvent(EVENT_LOADED, location_showing, type, std::nullopt);
            break;
        case EventKind::LoadError:
            Debug(video ? "Kidoz: Rewarded video failed to load" : "Kidoz: Interstitial ad failed to load");
            SetAdFailedToLoad(std::nullopt, type);
            break;
        case EventKind::NoFill:
            Debug(video ? "Kidoz: Rewarded video no fill" : "Kidoz: Interstitial ad no fill");
            SetAdFailedToLoad(std::nullopt, type);
            break;
        default:
            break;
    }
}

}  // namespace Norvale
