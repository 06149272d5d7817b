// The three ways to the native ad library. The Android bridge calls the library's Java bridge class by method name,
// passing the game's activity or application context where the library needs them; it holds no handle until it is
// connected, and then every call without the handles it needs does nothing. The iOS bridge only keeps callbacks, and
// the dummy does nothing at all.
#pragma once

#include "ads/norva/interface_native_bridge.hpp"

#include <memory>

namespace platform::java {
// Gives the ad client one set of calls on each platform, by deriving the bridges from
// InterfaceNativeBridge through the dummy. Because the dummy is the base of the other two, an
// operation that a bridge does not override still compiles and quietly does nothing. Events come
// back by two routes: the Android bridge overrides the setters that take an object name and method
// names, the iOS bridge those that take delegates, and each leaves the other set empty. Android
// calls depend on handles held by the instance, while the iOS state is one static Slots shared by
// all instances.
class JavaObject;
}

namespace Norvale {

// Every operation does nothing; the getters give the empty list, the empty text and no model.
class NorvaAdsDummy : public InterfaceNativeBridge {
public:
    // Parameters stay unnamed because the bodies ignore them. The methods carry override, so a
    // signature changed in InterfaceNativeBridge stops the compile here instead of leaving a stray
    // method behind; the last two of the class are the exception.
    void InitNativeBridge(const std::string&) override {}
    void Init() override {}
    void SetDebugMode(bool) override {}
    void SetCacheIdleTimeout(int) override {}
    void SetCacheFailedTimeout(int) override {}
    void SetCacheHandleTimeout(int) override {}
    void SetConnectionSpeedLimit(int) override {}
    void SetConnectionTimeout(int) override {}
    void SetSpeedTestPacketUrl(const std::string&) override {}
    void SetSpeedTestPacketSize(int) override {}
    void SetVastUrl(const std::string&) override {}
    // Neither derived bridge overrides this one, so the call has no effect on Android or iOS
    // either.
    void InitSharedData(const std::string&) override {}
    // Nothing is stored, so a value that was set does not come back: after AddFilter("a")
    // GetFilters still returns an empty list, and after SetTargetAdCampaign("7")
    // GetTargetAdCampaign returns an empty text.
    void AddFilter(const std::string&) override {}
    void RemoveFilter(const std::string&) override {}
    std::vector<std::string> GetFilters() override { return {}; }
    void SetTargetAdCampaign(const std::string&) override {}
    std::string GetTargetAdCampaign() override { return {}; }
    // Having no model is an ordinary answer, also on iOS, which inherits this getter; test the
    // optional before reading it.
    std::optional<ConversionModel> GetConversionModel() override { return std::nullopt; }
    void SetCacheStaticLimit(int) override {}
    void SetCacheVideoLimit(int) override {}
    void SetCachePanelLimit(int) override {}
    void SetAutoCacheStaticState(bool) override {}
    void SetAutoCacheVideoState(bool) override {}
    void SetAutoCachePanelState(bool) override {}
    // No event answers a load or a show here, neither loaded nor no fill nor error. A caller that
    // waits for one of them before it goes on would wait for ever. The iOS bridge inherits these
    // bodies, so the same holds there.
    void LoadInterstitial() override {}
    void ShowInterstitial() override {}
    void LoadInterstitialVideo() override {}
    void ShowInterstitialVideo() override {}
    void InterstitialVideoDuration(int) override {}
    void LoadRewardedVideo() override {}
    void ShowRewardedVideo() override {}
    void SetCloseableVideo(bool) override {}
    void LoadPlayable() override {}
    void ShowPlayable() override {}
    void LoadPanel() override {}
    void ShowPanel(bool, AdOffset) override {}
    void HidePanel(bool) override {}
    void SetCampaignCappingState(bool) override {}
    void SetCreativeCappingState(bool) override {}
    void SetGameCappingState(bool) override {}
    void SetCampaignInRowCappingState(bool) override {}
    void SetCreativeInRowCappingState(bool) override {}
    void SetGameInRowCappingState(bool) override {}
    void SetCampaignMaxLoadsCappingState(bool) override {}
    void SetCreativeMaxLoadsCappingState(bool) override {}
    void SetGameMaxLoadsCappingState(bool) override {}
    void SetCampaignsCappedByAdType(bool) override {}
    void SetCreativeCappedByAdType(bool) override {}
    void SetGamesCappedByAdType(bool) override {}
    void SetCampaignsInRowLimit(int) override {}
    void SetCreativeInRowLimit(int) override {}
    void SetGameInRowLimit(int) override {}
    void SetCappingPerCampaign(int) override {}
    void SetCappingPerCreative(int) override {}
    void SetCappingPerGame(int) override {}
    void Print(const std::string&, const std::string&) override {}
    void TrackInstall() override {}
    void SetInstallTrackingUrl(const std::string&) override {}
    void SetSingularEnabled(bool) override {}
    // Seven texts: the name of the receiving object, then one method name for each of six events.
    // The next three setters take eight, as their ads also have a completed event, and the panel
    // takes six, as it has only five events.
    void SetStaticEvents(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&, const std::string&, const std::string&) override {}
    void SetVideoInterstitialEvents(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, const std::string&, const std::string&,
                                    const std::string&) override {}
    void SetVideoEvents(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void SetPlayableEvents(const std::string&, const std::string&, const std::string&, const std::string&,
                           const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void SetPanelEvents(const std::string&, const std::string&, const std::string&, const std::string&,
                        const std::string&, const std::string&) override {}
    void SetProductionAppIdRequest(const std::string&, const std::string&) override {}
    void SetConversionModelUpdated(const std::string&, const std::string&) override {}
    // The delegates come in by value and are destroyed when the call ends, so the dummy keeps none
    // of the caller's objects alive. The Android bridge inherits these empty bodies; its events
    // are set up by name instead.
    void SetInterstitialEventCallbacks(EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                       EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate) override {}
    void SetInterstitialVideoEventCallbacks(EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                            EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                            EventCallbackDelegate) override {}
    void SetRewardedVideoEventCallbacks(EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                        EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                        EventCallbackDelegate) override {}
    void SetPlayableEventCallbacks(EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                   EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                   EventCallbackDelegate) override {}
    void SetPanelEventCallbacks(EventCallbackDelegate, EventCallbackDelegate, EventCallbackDelegate,
                                EventCallbackDelegate, EventCallbackDelegate) override {}
    // Shares its name with the overload that takes two texts. In C++ a derived class that declares
    // either form hides both inherited ones, which is why the two bridges below bring the name
    // back with a using declaration.
    void SetProductionAppIdRequest(EventCallbackDelegate) override {}
    void SetConversionModelUpdated(EventCallbackDelegate) override {}

    // Not virtual, so the declared type decides which body runs: through a NorvaAdsDummy pointer
    // this empty one is called even when the object is a NorvaAdsAndroid, whose method of the same
    // name only hides it.
    void SetProductionAppId(const std::string&) {}
    void SetPlatformName(const std::string&) {}
};

// Sends nothing anywhere; keeps each callback in its class-wide slot, replacing the one before.
class NorvaAdsIOS : public NorvaAdsDummy {
public:
    // Holds 34 slots, as many as NorvaAdsEvent::eventId has kinds. The setters fill them by name,
    // so the order of the fields is free; the order that matters is that of the setters'
    // parameters.
    struct Slots {
        EventCallbackDelegate OnInterstitialLoadedCallback, OnInterstitialOpenedCallback, OnInterstitialClickedCallback,
            OnInterstitialClosedCallback, OnInterstitialNoFillCallback, OnInterstitialErrorCallback;
        EventCallbackDelegate OnInterstitialVideoLoadedCallback, OnInterstitialVideoOpenedCallback,
            OnInterstitialVideoClosedCallback, OnInterstitialVideoCompletedCallback, OnInterstitialVideoClickedCallback,
            OnInterstitialVideoNoFillCallback, OnInterstitialVideoErrorCallback;
        EventCallbackDelegate OnRewardedVideoLoadedCallback, OnRewardedVideoOpenedCallback,
            OnRewardedVideoClosedCallback, OnRewardedVideoCompletedCallback, OnRewardedVideoClickedCallback,
            OnRewardedVideoNoFillCallback, OnRewardedVideoErrorCallback;
        EventCallbackDelegate OnPlayableLoadedCallback, OnPlayableOpenedCallback, OnPlayableClosedCallback,
            OnPlayableCompletedCallback, OnPlayableClickedCallback, OnPlayableNoFillCallback, OnPlayableErrorCallback;
        EventCallbackDelegate OnPanelLoadedCallback, OnPanelShowCallback, OnPanelClickCallback, OnPanelNoFillCallback,
            OnPanelErrorCallback;
        EventCallbackDelegate OnProductionAppIdRequest, OnConversionModelUpdated;
    };
    // Gives the one Slots object behind every NorvaAdsIOS instance. A second instance overwrites
    // what the first registered, and destroying an instance releases nothing: a stored delegate,
    // with whatever it captured, stays until it is replaced or the program ends.
    static Slots& slots();

    // The parameters share one type, so the compiler cannot catch two swapped arguments. Mind the
    // order: here clicked comes third and closed fourth, while the video and playable setters have
    // closed third and clicked fifth.
    void SetInterstitialEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                       EventCallbackDelegate _clicked, EventCallbackDelegate _closed,
                                       EventCallbackDelegate _no_fill, EventCallbackDelegate _error) override;
    // Takes the same seven parameters as the rewarded video and playable setters but fills
    // separate slots, so registering one kind leaves the others as they were.
    void SetInterstitialVideoEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                            EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                            EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                            EventCallbackDelegate _error) override;
    void SetRewardedVideoEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                        EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                        EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                        EventCallbackDelegate _error) override;
    void SetPlayableEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                   EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                   EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                   EventCallbackDelegate _error) override;
    // A panel has neither a closed nor a completed event, so hiding it has no callback of its own.
    void SetPanelEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _show,
                                EventCallbackDelegate _click, EventCallbackDelegate _no_fill,
                                EventCallbackDelegate _error) override;
    // Overrides the delegate form alone. The form with two texts remains the empty one of the
    // dummy, and a call to it still compiles thanks to the using declarations below.
    void SetProductionAppIdRequest(EventCallbackDelegate _callback) override;
    void SetConversionModelUpdated(EventCallbackDelegate _callback) override;
    using NorvaAdsDummy::SetConversionModelUpdated;
    using NorvaAdsDummy::SetProductionAppIdRequest;

    // Capping lives in the library on this platform, which has none.
    void SetIsCappingEnabled(bool _state);
    // Throws std::logic_error like its setter and never returns a value, so it cannot be used to
    // ask whether capping is available. The dummy has no such method; it is reached only through
    // the NorvaAdsIOS type.
    bool GetIsCappingEnabled();
};

// The system's own platform: calls the native library's Java bridge class.
class NorvaAdsAndroid : public NorvaAdsDummy {
public:
    using Handle = std::shared_ptr<platform::java::JavaObject>;

    // Null until the bridge is connected. JavaObject is only forward declared in this header,
    // which is enough for a shared_ptr member; code that creates the object or calls its methods
    // needs the full definition.
    Handle nativeBridge;
    // Stands for one particular activity. Android can destroy an activity and create another while
    // the process lives on, so this handle does not follow such a change by itself.
    Handle activity;
    // The application context lasts as long as the process, but it is no substitute for the
    // activity where a Java method asks for one.
    Handle context;

    // True where the game runs inside the engine's editor: no handle is ever taken.
    bool in_editor = false;

    void InitNativeBridge(const std::string& _obj_name) override;
    void Init() override;
    // From the setters on, calls rely on the handles. One made too early is not kept for later, as
    // the class has no field to remember it in, so the setting has to be sent again once the
    // bridge is connected.
    void SetDebugMode(bool _status) override;
    void SetCacheIdleTimeout(int _limit) override;
    void SetCacheFailedTimeout(int _limit) override;
    void SetCacheHandleTimeout(int _limit) override;
    void SetConnectionSpeedLimit(int _limit) override;
    void SetConnectionTimeout(int _limit) override;
    void SetSpeedTestPacketUrl(const std::string& _url) override;
    void SetSpeedTestPacketSize(int _size) override;
    void SetVastUrl(const std::string& _url) override;
    void AddFilter(const std::string& _filter) override;
    void RemoveFilter(const std::string& _filter) override;
    // Returned by value: the caller owns the list, and changing it changes no filter. AddFilter
    // and RemoveFilter are the calls for that.
    std::vector<std::string> GetFilters() override;
    void SetTargetAdCampaign(const std::string& _campaign_id) override;
    std::string GetTargetAdCampaign() override;
    // An absent model and an empty one are different answers: ConversionModel::FromJson gives no
    // model for text that is not a JSON object, but a model with empty texts for {}. Empty texts
    // therefore do not mean that there is no model.
    std::optional<ConversionModel> GetConversionModel() override;
    void SetCacheStaticLimit(int _limit) override;
    void SetCacheVideoLimit(int _limit) override;
    void SetCachePanelLimit(int _limit) override;
    void SetAutoCacheStaticState(bool _state) override;
    void SetAutoCacheVideoState(bool _state) override;
    void SetAutoCachePanelState(bool _state) override;
    // Loading and showing are separate calls and return nothing, so their outcome can only be
    // learned from the event messages, not from the call itself.
    void LoadInterstitial() override;
    void ShowInterstitial() override;
    void LoadInterstitialVideo() override;
    void ShowInterstitialVideo() override;
    // A setter, though its name lacks the prefix: it takes the value and returns nothing.
    void InterstitialVideoDuration(int _duration) override;
    void LoadRewardedVideo() override;
    void ShowRewardedVideo() override;
    void SetCloseableVideo(bool _state) override;
    void LoadPlayable() override;
    void ShowPlayable() override;
    void LoadPanel() override;
    // Animation is chosen for each call. HidePanel has its own flag, so a panel shown with true
    // can be hidden with false.
    void ShowPanel(bool _animated, AdOffset _offset) override;
    void HidePanel(bool _animated) override;
    // Capping has four switches for each of campaign, creative and game, twelve in all: plain, in
    // a row, by maximum loads and by ad type. They are independent calls, so a change to one rule
    // usually has two sister methods to keep in step.
    void SetCampaignCappingState(bool _state) override;
    void SetCreativeCappingState(bool _state) override;
    void SetGameCappingState(bool _state) override;
    void SetCampaignInRowCappingState(bool _state) override;
    void SetCreativeInRowCappingState(bool _state) override;
    void SetGameInRowCappingState(bool _state) override;
    void SetCampaignMaxLoadsCappingState(bool _state) override;
    void SetCreativeMaxLoadsCappingState(bool _state) override;
    void SetGameMaxLoadsCappingState(bool _state) override;
    void SetCampaignsCappedByAdType(bool _state) override;
    void SetCreativeCappedByAdType(bool _state) override;
    void SetGamesCappedByAdType(bool _state) override;
    // The numbers belonging to the switches above, two for each of campaign, creative and game. A
    // limit and its switch are sent by separate calls.
    void SetCampaignsInRowLimit(int _limit) override;
    void SetCreativeInRowLimit(int _limit) override;
    void SetGameInRowLimit(int _limit) override;
    void SetCappingPerCampaign(int _limit) override;
    void SetCappingPerCreative(int _limit) override;
    void SetCappingPerGame(int _limit) override;
    void Print(const std::string& _tag, const std::string& _message) override;
    void SetInstallTrackingUrl(const std::string& _url) override;
    void SetSingularEnabled(bool _enabled) override;
    // Registers by name because the events come back as messages that carry a method name.
    // NorvaAds::OnNativeMessage looks that name up among the Utils constants, so the texts given
    // here must equal those constants, or the message reaches no callback.
    void SetStaticEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                         const std::string& _clicked, const std::string& _closed, const std::string& _no_fill,
                         const std::string& _error) override;
    // Closed and completed stand before clicked, unlike in SetStaticEvents. As all eight are
    // texts, a swap compiles: with _closed and _clicked exchanged, closing the ad would be
    // reported as INTERSTITIAL_VIDEO_CLICKED (10) instead of INTERSTITIAL_VIDEO_CLOSED (8).
    void SetVideoInterstitialEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                                    const std::string& _closed, const std::string& _completed,
                                    const std::string& _clicked, const std::string& _no_fill,
                                    const std::string& _error) override;
    void SetVideoEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                        const std::string& _closed, const std::string& _completed, const std::string& _clicked,
                        const std::string& _no_fill, const std::string& _error) override;
    void SetPlayableEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                           const std::string& _closed, const std::string& _completed, const std::string& _clicked,
                           const std::string& _no_fill, const std::string& _error) override;
    void SetPanelEvents(const std::string& _object, const std::string& _loaded, const std::string& _show,
                        const std::string& _click, const std::string& _no_fill, const std::string& _error) override;
    // A single event, so one method name follows the object. The delegate form of the same name is
    // inherited from the dummy and has no effect on this bridge.
    void SetProductionAppIdRequest(const std::string& _object, const std::string& _production_app_id_request) override;
    void SetConversionModelUpdated(const std::string& _object, const std::string& _conversion_model_updated) override;
    using NorvaAdsDummy::SetConversionModelUpdated;
    using NorvaAdsDummy::SetProductionAppIdRequest;

    // Outside the interface; nothing in the game calls them.
    void SetIsCappingEnabled(bool _state);
    // NorvaAdsIOS has a method of the same name that throws, so code shared by both platforms must
    // not treat the two alike.
    bool GetIsCappingEnabled();
    // Hides the dummy's empty method rather than overriding it; call it on an object declared as
    // NorvaAdsAndroid.
    void SetProductionAppId(const std::string& _production_app_id);
    void SetPlatformName(const std::string& _platform_name);
};

}  // namespace Norvale
