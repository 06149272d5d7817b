// The own ad network client's way to the native ad library: one interface with an implementation per platform. The
// library answers through messages to the client's scene object, not through these calls, apart from the getters.
#pragma once

#include "ads/ad_data.hpp"
#include "ads/norva/conversion_model.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Norvale {

// One event's callback: takes the text the library sent with it.
using EventCallbackDelegate = std::function<void(const std::string&)>;

// Holds no state and implements nothing, so each platform's class must supply every operation,
// including both ways of receiving events: the setters that take method names and the ones that
// take callbacks. A method added here stops those classes from being instantiated until they
// define it. The load and show calls return nothing, so a caller learns their outcome from the
// events and should register for these before the first load.
class InterfaceNativeBridge {
public:
    // Lets a platform's bridge be deleted through a pointer to this interface.
    virtual ~InterfaceNativeBridge() = default;

    // The name arrives by reference, so an implementation that needs it after the call has to keep
    // its own copy.
    virtual void InitNativeBridge(const std::string& _obj_name) = 0;
    virtual void Init() = 0;
    virtual void SetDebugMode(bool _status) = 0;
    // The timeouts and limits are plain ints that carry no unit, so the caller and each
    // implementation must agree on one.
    virtual void SetCacheIdleTimeout(int _limit) = 0;
    virtual void SetCacheFailedTimeout(int _limit) = 0;
    virtual void SetCacheHandleTimeout(int _limit) = 0;
    virtual void SetConnectionSpeedLimit(int _limit) = 0;
    virtual void SetConnectionTimeout(int _limit) = 0;
    virtual void SetSpeedTestPacketUrl(const std::string& _url) = 0;
    virtual void SetSpeedTestPacketSize(int _size) = 0;
    virtual void SetVastUrl(const std::string& _url) = 0;
    virtual void InitSharedData(const std::string& _suite_name) = 0;
    virtual void AddFilter(const std::string& _filter) = 0;
    virtual void RemoveFilter(const std::string& _filter) = 0;
    // Returns a copy of the list: changing it does not change the filters, which takes AddFilter
    // or RemoveFilter.
    virtual std::vector<std::string> GetFilters() = 0;
    virtual void SetTargetAdCampaign(const std::string& _campaign_id) = 0;
    // A plain string has no separate value for "no target", unlike the optional result of
    // GetConversionModel.
    virtual std::string GetTargetAdCampaign() = 0;
    // May be empty, as ConversionModel::FromJson gives none for text that is not a JSON object, so
    // test the result before reading it. A model that is present can still have empty members.
    virtual std::optional<ConversionModel> GetConversionModel() = 0;
    // Cache limits and the automatic caching switches below come in the same three groups: static,
    // video and panel. Playables have no setting of their own here.
    virtual void SetCacheStaticLimit(int _limit) = 0;
    virtual void SetCacheVideoLimit(int _limit) = 0;
    virtual void SetCachePanelLimit(int _limit) = 0;
    virtual void SetAutoCacheStaticState(bool _state) = 0;
    virtual void SetAutoCacheVideoState(bool _state) = 0;
    virtual void SetAutoCachePanelState(bool _state) = 0;
    // Returns before the outcome is known; the loaded, no-fill or error event of the same format
    // tells how the request ended.
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void LoadInterstitialVideo() = 0;
    virtual void ShowInterstitialVideo() = 0;
    // Despite its name this is a setter: it takes the duration and returns nothing.
    virtual void InterstitialVideoDuration(int _duration) = 0;
    virtual void LoadRewardedVideo() = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void SetCloseableVideo(bool _state) = 0;
    virtual void LoadPlayable() = 0;
    virtual void ShowPlayable() = 0;
    virtual void LoadPanel() = 0;
    virtual void ShowPanel(bool _animated, AdOffset _offset) = 0;
    // The panel events include no closed event, so a client that needs to know whether the panel
    // is visible must remember its own show and hide calls.
    virtual void HidePanel(bool _animated) = 0;
    // The nine switches from here on cover campaign, creative and game, each in a plain, an in-row
    // and a max-loads form. They take just a bool; numbers are passed through the separate limit
    // setters further down.
    virtual void SetCampaignCappingState(bool _state) = 0;
    virtual void SetCreativeCappingState(bool _state) = 0;
    virtual void SetGameCappingState(bool _state) = 0;
    virtual void SetCampaignInRowCappingState(bool _state) = 0;
    virtual void SetCreativeInRowCappingState(bool _state) = 0;
    virtual void SetGameInRowCappingState(bool _state) = 0;
    virtual void SetCampaignMaxLoadsCappingState(bool _state) = 0;
    virtual void SetCreativeMaxLoadsCappingState(bool _state) = 0;
    virtual void SetGameMaxLoadsCappingState(bool _state) = 0;
    // These three take a bool like the switches above but concern the ad type, so they are set in
    // addition to them and not in their place.
    virtual void SetCampaignsCappedByAdType(bool _state) = 0;
    virtual void SetCreativeCappedByAdType(bool _state) = 0;
    virtual void SetGamesCappedByAdType(bool _state) = 0;
    // Sets a number and no switch: the in-row limits here and the in-row capping states above are
    // separate calls, so a client that wants both must make both.
    virtual void SetCampaignsInRowLimit(int _limit) = 0;
    virtual void SetCreativeInRowLimit(int _limit) = 0;
    virtual void SetGameInRowLimit(int _limit) = 0;
    virtual void SetCappingPerCampaign(int _limit) = 0;
    virtual void SetCappingPerCreative(int _limit) = 0;
    virtual void SetCappingPerGame(int _limit) = 0;
    virtual void Print(const std::string& _tag, const std::string& _message) = 0;
    virtual void TrackInstall() = 0;
    virtual void SetInstallTrackingUrl(const std::string& _url) = 0;
    virtual void SetSingularEnabled(bool _enabled) = 0;

    // Where the library sends each event's message: the object's name and one method name per event.
    virtual void SetStaticEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                                 const std::string& _clicked, const std::string& _closed, const std::string& _no_fill,
                                 const std::string& _error) = 0;
    // Seven names of one type follow the object, so the compiler cannot notice two that are
    // swapped. The order also differs from SetStaticEvents, where clicked comes before closed and
    // there is no completed.
    virtual void SetVideoInterstitialEvents(const std::string& _object, const std::string& _loaded,
                                            const std::string& _opened, const std::string& _closed,
                                            const std::string& _completed, const std::string& _clicked,
                                            const std::string& _no_fill, const std::string& _error) = 0;
    // Takes its names in the same order as SetVideoInterstitialEvents, and so does
    // SetPlayableEvents; keep the three alike when adding an event.
    virtual void SetVideoEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                                const std::string& _closed, const std::string& _completed, const std::string& _clicked,
                                const std::string& _no_fill, const std::string& _error) = 0;
    virtual void SetPlayableEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                                   const std::string& _closed, const std::string& _completed,
                                   const std::string& _clicked, const std::string& _no_fill,
                                   const std::string& _error) = 0;
    // Panels have neither closed nor completed, so a list of names written for a video does not
    // fit here.
    virtual void SetPanelEvents(const std::string& _object, const std::string& _loaded, const std::string& _show,
                                const std::string& _click, const std::string& _no_fill, const std::string& _error) = 0;
    // Shares its name with the callback form at the end of the class: two strings select this one,
    // a single callable selects the other.
    virtual void SetProductionAppIdRequest(const std::string& _object,
                                           const std::string& _production_app_id_request) = 0;
    virtual void SetConversionModelUpdated(const std::string& _object,
                                           const std::string& _conversion_model_updated) = 0;

    // The same events as direct callbacks, for platforms whose library calls back instead of sending messages.
    virtual void SetInterstitialEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                               EventCallbackDelegate _clicked, EventCallbackDelegate _closed,
                                               EventCallbackDelegate _no_fill, EventCallbackDelegate _error) = 0;
    // The callbacks are taken by value, so an implementation can move them into its own storage.
    // Calling an empty std::function throws std::bad_function_call, so one that may be unset has
    // to be tested before the call. The order matches the message-name version for the same
    // format.
    virtual void SetInterstitialVideoEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                                    EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                                    EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                                    EventCallbackDelegate _error) = 0;
    virtual void SetRewardedVideoEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                                EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                                EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                                EventCallbackDelegate _error) = 0;
    virtual void SetPlayableEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                           EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                           EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                           EventCallbackDelegate _error) = 0;
    // Five callbacks in the order of SetPanelEvents; as they share one type, a swapped pair
    // compiles and reports the wrong event.
    virtual void SetPanelEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _show,
                                        EventCallbackDelegate _click, EventCallbackDelegate _no_fill,
                                        EventCallbackDelegate _error) = 0;
    virtual void SetProductionAppIdRequest(EventCallbackDelegate _callback) = 0;
    virtual void SetConversionModelUpdated(EventCallbackDelegate _callback) = 0;
};

}  // namespace Norvale
