// The game side of the own ad network: a thin facade over the native ad library. It forwards settings, loads, shows
// and hides for five formats, capping switches, campaign filters and a target campaign, reads the conversion model,
// and turns the library's messages to its scene object into 33 class-wide events. It knows nothing of placements,
// rewards or time-outs; the own network's adapter drives it. All its state is class-wide.
#pragma once

#include "ads/norva/event_list.hpp"
#include "ads/norva/interface_native_bridge.hpp"
#include "ads/norva/norva_ads_event.hpp"
#include "engine/core/component.hpp"
#include "platform/java/java_bridge.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Scene;
}  // namespace engine

class NorvaAds : public engine::Component, public platform::java::MessageReceiver {
public:
    using Event = Norvale::Ads::EventList<Norvale::Ads::NorvaAdsEvent>;

    static engine::Ref<NorvaAds> instance;
    static bool is_initialized;
    static Norvale::AdOffset panel_offset;

#define NORVA_ADS_EVENT(event, id, method) static Event event;
#include "ads/norva/norva_ads_event_table.hpp"
#undef NORVA_ADS_EVENT

    // The platform bridge, made on first use and never replaced.
    static Norvale::InterfaceNativeBridge* bridge();

    void Awake() override;

    void InitNativeBridge();
    void setEventCallbacks();
    void Init();

    void SetDebugMode(bool _state);
    void SetCacheIdleTimeout(int _limit);
    void SetCacheFailedTimeout(int _limit);
    void SetCacheHandleTimeout(int _limit);
    void SetConnectionSpeedLimit(int _limit);
    void SetConnectionTimeout(int _limit);
    void SetSpeedTestPacketUrl(const std::string& _url);
    void SetSpeedTestPacketSize(int _size);
    void SetVastUrl(const std::string& _url);
    void SetCacheStaticLimit(int _limit);
    void SetCacheVideoLimit(int _limit);
    void SetCachePanelLimit(int _limit);
    void SetAutoCacheStaticState(bool _state);
    void SetAutoCacheVideoState(bool _state);
    void SetAutoCachePanelState(bool _state);
    void SetInstallTrackingUrl(const std::string& _tracking_url);
    void SetCloseableVideo(bool _state);
    void InterstitialVideoDuration(int _duration);
    void SetSingularEnabled(bool _enabled);
    void SetCampaignCappingState(bool _state);
    void SetCreativeCappingState(bool _state);
    void SetGameCappingState(bool _state);
    void SetCampaignInRowCappingState(bool _state);
    void SetCreativeInRowCappingState(bool _state);
    void SetGameInRowCappingState(bool _state);
    void SetCampaignMaxLoadsCappingState(bool _state);
    void SetCreativeMaxLoadsCappingState(bool _state);
    void SetGameMaxLoadsCappingState(bool _state);
    void SetCampaignsCappedByAdType(bool _state);
    void SetCreativeCappedByAdType(bool _state);
    void SetGamesCappedByAdType(bool _state);
    void SetCampaignsInRowLimit(int _limit);
    void SetCreativeInRowLimit(int _limit);
    void SetGameInRowLimit(int _limit);
    void SetCappingPerCampaign(int _limit);
    void SetCappingPerCreative(int _limit);
    void SetCappingPerGame(int _limit);

    void initSharedData(const std::string& _suite_name);
    void TrackInstall();
    void Print(const std::string& _tag, const std::string& _message);
    std::optional<Norvale::ConversionModel> GetConversionModel();

    // Dropped unless the client is initialised.
    void LoadInterstitial();
    void ShowInterstitial();
    void LoadInterstitialVideo();
    void ShowInterstitialVideo();
    void LoadRewardedVideo();
    void ShowRewardedVideo();
    void LoadPlayable();
    void ShowPlayable();
    void LoadPanel();
    void ShowPanel(bool _animated);
    void HidePanel(bool _animated);

    static void SetPanelOffset(Norvale::AdOffset _offset);

    // These wait until the client is initialised (in the order they were called) and then make their one call; a
    // result comes through `_done`. An error of the library is reported as an unhandled error of the main thread.
    static void AddFilter(const std::string& _filter);
    static void RemoveFilter(const std::string& _filter);
    static void SetTargetAdCampaign(const std::string& _campaign_id);
    static void GetFilters(std::function<void(std::vector<std::string>)> _done);
    static void GetTargetAdCampaign(std::function<void(std::string)> _done);

    // The library's messages, one public method per event.
#define NORVA_ADS_EVENT(event, id, method) void event##Callback(const std::string& _message);
#include "ads/norva/norva_ads_event_table.hpp"
#undef NORVA_ADS_EVENT

    // Messages addressed to this object's name come here and go to the callback of that name.
    void OnNativeMessage(std::string_view method, const std::string& text) override;

    // Back to the state of a fresh process: no instance, not initialised, no handlers, a new bridge of this kind.
    static void ResetClient(std::unique_ptr<Norvale::InterfaceNativeBridge> _bridge);

private:
    static Norvale::Ads::NorvaAdsEvent parseEvent(Norvale::Ads::NorvaAdsEvent::eventId _event,
                                                  const std::string& _message);
    // Runs at once when initialisation has completed, else when it does.
    static void AfterInitialization(std::function<void()> _call);
};

// Puts `NorvaAds` on the scene's object named "Norvale" (the framework root, which the native library addresses)
// and makes one when the scene has none. Returns that object.
engine::Object& PlaceNorvaAds(engine::Scene& scene);
