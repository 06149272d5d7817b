/*
 * Connects an ad SDK with numeric placement ids to the common ad service, for interstitials and
 * rewarded videos. A unit's key holds a list of ids: loading picks one at random, while showing
 * takes the first that is ready. The listener set in Init sends SDK events by type into one shared
 * OnEvent, which updates the unit, the completed flag and the tracking. ShowAd and OnEvent are
 * tied together by the showing state, without which show errors, ends and closes are ignored.
 * SetData must come before Init, because an empty app key leaves the service disabled.
 */
#include "ads/ad_services.hpp"
#include "ads/adapters/child_safe_wrappers.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "framework/config/app_config.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "platform/ads/scripted_ad_network.hpp"

#include <charconv>

namespace Norvale {
namespace {
using platform::ads::AdEvent;
using platform::ads::EventKind;
using platform::ads::ScriptedAdNetwork;
using Utils::Debug::SDKDebug;

void Debug(const std::string& line) {
    SDKDebug::Log(SDKDebug::ServiceName::SuperAwesome, line);
}

// Cuts the text at each semicolon and keeps empty parts: "12;34" gives "12" and "34", "12;" gives
// "12" and an empty part, and an empty text gives one empty part. For the last part end is npos,
// and substr cuts the oversized length to what remains.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}
}  // namespace

SuperAwesomeWrapper::SuperAwesomeWrapper() {
    service_id = SERVICE_SUPER_AWESOME;
    LogSDKVersions();
}

void SuperAwesomeWrapper::SetData(const AppConfigAdNetwork& _data) {
    AdService::SetData(_data);
    app_key = AdServices::age_over_kids_protection_limit() ? _data.settings.key1_no_comp : _data.settings.key1;
}

void SuperAwesomeWrapper::Init() {
    SDKDebug::InitDebugService(SDKDebug::ServiceName::SuperAwesome);
    Debug("SuperAwesome: Init");
    if (app_key.empty()) return;
    ScriptedAdNetwork& sdk = ScriptedAdNetwork::SuperAwesome();
    sdk.Initialize({app_key});
    // Without loaded settings this falls back to false, so videos get no close button.
    bool skippable = AppConfig::settings && AppConfig::settings->super_awesome_skipable_ads;
    sdk.SetMetaData("orientation", "landscape");
    sdk.SetMetaData("test_mode", "false");
    sdk.SetMetaData("video_close_button", skippable ? "warn" : "none");
    // The lambda holds a bare pointer to this wrapper, so the wrapper must live as long as the SDK
    // may send events. Any type other than video takes the interstitial path.
    sdk.SetListener([this](const AdEvent& event) {
        if (event.type == AdData::TYPE_VIDEO)
            RewardedVideoEvent(event.placement, event);
        else
            InterstitialEvent(event.placement, event);
    });
    state = STATE_ENABLED;
}

// A part counts only when the whole of it is a number that fits an int; otherwise it becomes 0 and
// keeps its place. The parts "12", "7a" and " 5" give 12, 0 and 0, since from_chars neither skips
// spaces nor accepts a rest.
std::vector<int> SuperAwesomeWrapper::ParseStringArrToIntArr(const std::vector<std::string>& _strings_array) {
    std::vector<int> numbers;
    for (const std::string& part : _strings_array) {
        int number = 0;
        auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        numbers.push_back(error == std::errc() && end == part.data() + part.size() ? number : 0);
    }
    return numbers;
}

std::vector<int> SuperAwesomeWrapper::Placements(const AdData& _ad) const {
    const std::string& keys = AdServices::age_over_kids_protection_limit() ? _ad.key_no_comp : _ad.key;
    return ParseStringArrToIntArr(Split(keys));
}

int SuperAwesomeWrapper::SelectKeyForLoad(const AdData& _ad) const {
    std::vector<int> placements = Placements(_ad);
    if (placements.empty()) throw std::runtime_error("the unit has no placement id");
    // The index relies on Range leaving out its upper bound: with three ids it must stay within 0
    // to 2. Picking at random spreads the loads of one unit over its placements.
    return placements[static_cast<std::size_t>(engine::random::Range(0, static_cast<int>(placements.size())))];
}

// Goes by readiness in the order of the list, not by the id that LoadAd picked last, so an ad
// loaded earlier under another id can still be shown. The result is 0 when none is ready, which
// ShowAd checks again before it uses the id.
int SuperAwesomeWrapper::SelectKeyForShow(const AdData& _ad) const {
    for (int placement : Placements(_ad))
        if (ScriptedAdNetwork::SuperAwesome().IsReady(_ad.type, placement)) return placement;
    return 0;
}

bool SuperAwesomeWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>&) {
    if (_ad->state != AdData::STATE_EMPTY) return false;
    try {
        bool video = _ad->type == AdData::TYPE_VIDEO;
        if (!video && _ad->type != AdData::TYPE_INTERSTITIAL) return false;
        int placement = SelectKeyForLoad(*_ad);
        Debug(fmt::format("SuperAwesome: Load {} ad with key: {}", video ? "Video" : "Interstitial", placement));
        ScriptedAdNetwork::SuperAwesome().Load(_ad->type, placement);
        // Marked after the request, so a Load that throws leaves the unit empty and it can be
        // tried again.
        _ad->SetStartedLoading();
        return true;
    } catch (const std::exception& error) {
        engine::log::Info("SuperAwesome: LoadAd exception: {}", error.what());
        return false;
    }
}

bool SuperAwesomeWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
    AdService::ShowAd(_ad);
    try {
        bool video = _ad->type == AdData::TYPE_VIDEO;
        if (!video && _ad->type != AdData::TYPE_INTERSTITIAL) return false;
        int placement = SelectKeyForShow(*_ad);
        ScriptedAdNetwork& sdk = ScriptedAdNetwork::SuperAwesome();
        if (!sdk.IsReady(_ad->type, placement)) {
            // Nothing is ready under any of the ids, so the unit's loaded mark no longer holds;
            // emptying it lets LoadAd request a new ad.
            _ad->SetEmpty();
            return false;
        }
        Debug(fmt::format("SuperAwesome: Show {} ad with key: {}", video ? "Video" : "Interstitial", placement));
        // A new show never inherits the last one's completion.
        completed = false;
        // This has to precede Show, because OnEvent drops ShowError, Ended and Closed unless the
        // state is already showing.
        state = STATE_SHOWING_AD;
        if (!sdk.Show(_ad->type, placement)) {
            state = STATE_ENABLED;
            return false;
        }
        return true;
    } catch (const std::exception& error) {
        engine::log::Info("SuperAwesome: ShowAd exception: {}", error.what());
        state = STATE_ENABLED;
        return false;
    }
}

void SuperAwesomeWrapper::InterstitialEvent(int, const AdEvent& _event) {
    OnEvent(_event, "Interstitial", AdData::TYPE_INTERSTITIAL);
}

void SuperAwesomeWrapper::RewardedVideoEvent(int, const AdEvent& _event) {
    OnEvent(_event, "Video", AdData::TYPE_VIDEO);
}

// Both formats share this code, with _words used for the log and _type for the state and tracking.
// A video that sends Opened, Ended and Closed sets completed to false, then true, and reports
// AdCompleted(true); one closed early skips Ended and reports false.
void SuperAwesomeWrapper::OnEvent(const AdEvent& _event, const char* _words, std::string_view _type) {
    auto debug = [&](const char* ending) {
        Debug(fmt::format("SuperAwesome: Event {} ad {}{}", _words, ending, _event.placement));
    };
    // Read once on entry, so the cases below judge the state as it was before AdStarted or
    // AdCompleted is called.
    bool showing = state == STATE_SHOWING_AD;
    switch (_event.kind) {
        case EventKind::Loaded:
            debug("loaded with placement id: ");
            SetAdLoaded(std::nullopt, _type);
            TrackEvent(EVENT_LOADED, location_showing, _type, std::nullopt);
            break;
        case EventKind::NoFill:
            debug("empty with placement id: ");
            // No fill and a load error both leave the unit empty rather than failed, so LoadAd
            // will accept it at once.
            SetAdEmpty(std::nullopt, _type);
            break;
        case EventKind::LoadError:
            debug("failed to load with placement id: ");
            SetAdEmpty(std::nullopt, _type);
            break;
        case EventKind::Opened:
            debug("shown with placement id: ");
            AdStarted();
            // True for an interstitial, which needs no watching to the end; a video starts at
            // false and has to earn it through Ended.
            completed = _type == AdData::TYPE_INTERSTITIAL;
            TrackEvent(EVENT_SHOW, location_showing, _type, std::nullopt);
            break;
        case EventKind::ShowError:
            // An error that belongs to no running show must not end one, so it is dropped before
            // AdCompleted.
            if (!showing) break;
            debug("failed to show with placement id: ");
            AdCompleted(false);
            break;
        case EventKind::Clicked:
            debug("clicked with placement id: ");
            TrackEvent(EVENT_CLICK, location_showing, _type, std::nullopt);
            break;
        case EventKind::Ended:
            if (!showing) break;
            debug("ended with placement id: ");
            if (_type == AdData::TYPE_VIDEO) completed = true;
            break;
        case EventKind::Closed:
            // A stray close outside a show would otherwise report a completion and track a finish
            // for nothing.
            if (!showing) break;
            debug("closed with placement id: ");
            AdCompleted(completed);
            TrackEvent(EVENT_FINISHED, location_showing, _type, std::nullopt);
            // The unit stays occupied while its ad is on screen and is freed after the close, when
            // LoadAd can fill it again.
            SetAdEmpty(std::nullopt, _type);
            break;
        default:
            break;
    }
}

}  // namespace Norvale
