// The client's set-up, its forwarders and the calls that wait for initialisation.
#include "ads/norva/norva_ads.hpp"

#include "ads/norva/norva_ads_bridges.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/tasks.hpp"

#include <deque>

namespace {
// The single slot for the platform bridge, owned here and shared by the whole client. The Android
// bridge is built on the first call. ResetClient can put another in its place, even a null one, so
// the client's methods test `bridge()` before they use it.
std::unique_ptr<Norvale::InterfaceNativeBridge>& norvaAds() {
    static std::unique_ptr<Norvale::InterfaceNativeBridge> bridge = std::make_unique<Norvale::NorvaAdsAndroid>();
    return bridge;
}

// The one-shot completion of initialisation, with the calls waiting on it in the order they came.
struct Initialization {
    // Turns true in Init and goes back to false through ResetClient. It decides whether
    // AfterInitialization runs a call or keeps it in `waiting`.
    bool completed = false;
    std::deque<std::function<void()>> waiting;
};
Initialization& initialization_completion() {
    static Initialization initialization;
    return initialization;
}

// What a waiting call throws is reported as any unhandled error on the main thread is.
void RunReported(const std::function<void()>& call) {
    // One failing call must not end Init's loop. By then `is_initialized` is set, so a second Init
    // returns early and the calls left in the queue would stay there. With three waiting and the
    // second throwing, the error is logged and the third still runs.
    try {
        call();
    } catch (const std::exception& error) {
        engine::log::Error("NorvaAds: {}", error.what());
    }
}
}  // namespace

engine::Ref<NorvaAds> NorvaAds::instance;
bool NorvaAds::is_initialized = false;
Norvale::AdOffset NorvaAds::panel_offset = Norvale::AdOffset::GetDefault();

// Expands to one static definition per row of the event table; `id` and `method` go unused here.
// The header declares the events from the same table and ResetClient clears them from it, so a new
// row reaches all three places.
#define NORVA_ADS_EVENT(event, id, method) NorvaAds::Event NorvaAds::event;
#include "ads/norva/norva_ads_event_table.hpp"
#undef NORVA_ADS_EVENT

Norvale::InterfaceNativeBridge* NorvaAds::bridge() {
    return norvaAds().get();
}

// Assigning the new bridge destroys the old one. The component and its object are left alone: only
// the reference to them is emptied, so the next NorvaAds to awake becomes the instance.
void NorvaAds::ResetClient(std::unique_ptr<Norvale::InterfaceNativeBridge> _bridge) {
    norvaAds() = std::move(_bridge);
    instance = {};
    is_initialized = false;
    panel_offset = Norvale::AdOffset::GetDefault();
    // Calls still waiting are discarded, not run, so a `_done` held by one of them is not called.
    initialization_completion() = {};
#define NORVA_ADS_EVENT(event, id, method) event.Clear();
#include "ads/norva/norva_ads_event_table.hpp"
#undef NORVA_ADS_EVENT
}

// The first component to awake becomes the instance, and its object is kept across scene loads.
// Later ones on other objects have their whole object destroyed, not just the component.
void NorvaAds::Awake() {
    if (!instance) {
        instance = engine::Ref<NorvaAds>(*this);
        engine::Engine::Current().DontDestroyOnLoad(object());
        return;
    }
    // Objects are compared, not components: a second NorvaAds on the instance's own object must
    // not destroy it, as the instance would go with it.
    if (&instance->object() != &object()) engine::Destroy(object());
}

// Has to come before Init and the settings. The Android bridge obtains its activity, context and
// Java bridge here, and until then its calls return without effect. The object's name is what the
// library addresses its messages to.
void NorvaAds::InitNativeBridge() {
    if (!bridge()) return;
    bridge()->InitNativeBridge(object().name());
    setEventCallbacks();
}

void NorvaAds::setEventCallbacks() {
    if (!bridge()) return;
    // The callbacks go through the instance, which may be gone by the time a platform calls them.
    auto to = [](void (NorvaAds::*callback)(const std::string&)) {
        // Captures the member pointer and no `this`. The instance is looked up for each message,
        // so after a reset messages go to the new instance, or nowhere while there is none.
        return [callback](const std::string& message) {
            if (NorvaAds* client = instance.get()) (client->*callback)(message);
        };
    };
    // All callbacks have one type, so a swapped pair still compiles. The order also differs by
    // format: clicked comes before closed here, while the three video-like formats below take
    // closed, completed, clicked.
    bridge()->SetInterstitialEventCallbacks(
        to(&NorvaAds::OnInterstitialLoadedCallback), to(&NorvaAds::OnInterstitialOpenedCallback),
        to(&NorvaAds::OnInterstitialClickedCallback), to(&NorvaAds::OnInterstitialClosedCallback),
        to(&NorvaAds::OnInterstitialNoFillCallback), to(&NorvaAds::OnInterstitialErrorCallback));
    bridge()->SetInterstitialVideoEventCallbacks(
        to(&NorvaAds::OnInterstitialVideoLoadedCallback), to(&NorvaAds::OnInterstitialVideoOpenedCallback),
        to(&NorvaAds::OnInterstitialVideoClosedCallback), to(&NorvaAds::OnInterstitialVideoCompletedCallback),
        to(&NorvaAds::OnInterstitialVideoClickedCallback), to(&NorvaAds::OnInterstitialVideoNoFillCallback),
        to(&NorvaAds::OnInterstitialVideoErrorCallback));
    bridge()->SetRewardedVideoEventCallbacks(
        to(&NorvaAds::OnRewardedVideoLoadedCallback), to(&NorvaAds::OnRewardedVideoOpenedCallback),
        to(&NorvaAds::OnRewardedVideoClosedCallback), to(&NorvaAds::OnRewardedVideoCompletedCallback),
        to(&NorvaAds::OnRewardedVideoClickedCallback), to(&NorvaAds::OnRewardedVideoNoFillCallback),
        to(&NorvaAds::OnRewardedVideoErrorCallback));
    bridge()->SetPlayableEventCallbacks(
        to(&NorvaAds::OnPlayableLoadedCallback), to(&NorvaAds::OnPlayableOpenedCallback),
        to(&NorvaAds::OnPlayableClosedCallback), to(&NorvaAds::OnPlayableCompletedCallback),
        to(&NorvaAds::OnPlayableClickedCallback), to(&NorvaAds::OnPlayableNoFillCallback),
        to(&NorvaAds::OnPlayableErrorCallback));
    bridge()->SetPanelEventCallbacks(to(&NorvaAds::OnPanelLoadedCallback), to(&NorvaAds::OnPanelShowCallback),
                                     to(&NorvaAds::OnPanelClickCallback), to(&NorvaAds::OnPanelNoFillCallback),
                                     to(&NorvaAds::OnPanelErrorCallback));
    bridge()->SetConversionModelUpdated(to(&NorvaAds::OnConversionModelUpdateCallback));
}

void NorvaAds::Init() {
    if (is_initialized || !bridge()) return;
    // Runs before either flag is set. If it throws, the client stays uninitialised, the queue is
    // kept and Init can be called again.
    bridge()->Init();
    is_initialized = true;
    Initialization& initialization = initialization_completion();
    // Set before the queue is emptied, so a waiting call that asks for another has it run at once.
    // With A and B waiting and A asking for C, C runs inside A, ahead of B.
    initialization.completed = true;
    while (!initialization.waiting.empty()) {
        // Moved out and popped before it runs, so the call owns itself and may change the queue,
        // or even reset the client, while it is running.
        std::function<void()> call = std::move(initialization.waiting.front());
        initialization.waiting.pop_front();
        RunReported(call);
    }
}

// Forwarders that need only a bridge.
#define NORVA_FORWARD(name, type)             \
    void NorvaAds::name(type _value) {        \
        if (bridge()) bridge()->name(_value); \
    }
// These pass before Init as well, unlike the ad calls below, but nothing is stored: on Android a
// value set before InitNativeBridge is dropped and has to be set again.
NORVA_FORWARD(SetDebugMode, bool)
NORVA_FORWARD(SetCacheIdleTimeout, int)
NORVA_FORWARD(SetCacheFailedTimeout, int)
NORVA_FORWARD(SetCacheHandleTimeout, int)
NORVA_FORWARD(SetConnectionSpeedLimit, int)
NORVA_FORWARD(SetConnectionTimeout, int)
NORVA_FORWARD(SetSpeedTestPacketUrl, const std::string&)
NORVA_FORWARD(SetSpeedTestPacketSize, int)
NORVA_FORWARD(SetVastUrl, const std::string&)
NORVA_FORWARD(SetCacheStaticLimit, int)
NORVA_FORWARD(SetCacheVideoLimit, int)
NORVA_FORWARD(SetCachePanelLimit, int)
NORVA_FORWARD(SetAutoCacheStaticState, bool)
NORVA_FORWARD(SetAutoCacheVideoState, bool)
NORVA_FORWARD(SetAutoCachePanelState, bool)
NORVA_FORWARD(SetInstallTrackingUrl, const std::string&)
NORVA_FORWARD(SetCloseableVideo, bool)
NORVA_FORWARD(InterstitialVideoDuration, int)
NORVA_FORWARD(SetSingularEnabled, bool)
NORVA_FORWARD(SetCampaignCappingState, bool)
NORVA_FORWARD(SetCreativeCappingState, bool)
NORVA_FORWARD(SetGameCappingState, bool)
NORVA_FORWARD(SetCampaignInRowCappingState, bool)
NORVA_FORWARD(SetCreativeInRowCappingState, bool)
NORVA_FORWARD(SetGameInRowCappingState, bool)
NORVA_FORWARD(SetCampaignMaxLoadsCappingState, bool)
NORVA_FORWARD(SetCreativeMaxLoadsCappingState, bool)
NORVA_FORWARD(SetGameMaxLoadsCappingState, bool)
NORVA_FORWARD(SetCampaignsCappedByAdType, bool)
NORVA_FORWARD(SetCreativeCappedByAdType, bool)
NORVA_FORWARD(SetGamesCappedByAdType, bool)
NORVA_FORWARD(SetCampaignsInRowLimit, int)
NORVA_FORWARD(SetCreativeInRowLimit, int)
NORVA_FORWARD(SetGameInRowLimit, int)
NORVA_FORWARD(SetCappingPerCampaign, int)
NORVA_FORWARD(SetCappingPerCreative, int)
NORVA_FORWARD(SetCappingPerGame, int)
#undef NORVA_FORWARD

void NorvaAds::initSharedData(const std::string& _suite_name) {
    if (bridge()) bridge()->InitSharedData(_suite_name);
}

void NorvaAds::TrackInstall() {
    if (bridge()) bridge()->TrackInstall();
}

void NorvaAds::Print(const std::string& _tag, const std::string& _message) {
    if (bridge()) bridge()->Print(_tag, _message);
}

std::optional<Norvale::ConversionModel> NorvaAds::GetConversionModel() {
    return bridge() ? bridge()->GetConversionModel() : std::nullopt;
}

// Ad calls: only once initialised.
#define NORVA_AD_CALL(name)                               \
    void NorvaAds::name() {                               \
        if (is_initialized && bridge()) bridge()->name(); \
    }
// A call made too early is dropped, not queued as the filter calls are, and the caller gets no
// sign of it. It has to be made again after Init.
NORVA_AD_CALL(LoadInterstitial)
NORVA_AD_CALL(ShowInterstitial)
NORVA_AD_CALL(LoadInterstitialVideo)
NORVA_AD_CALL(ShowInterstitialVideo)
NORVA_AD_CALL(LoadRewardedVideo)
NORVA_AD_CALL(ShowRewardedVideo)
NORVA_AD_CALL(LoadPlayable)
NORVA_AD_CALL(ShowPlayable)
NORVA_AD_CALL(LoadPanel)
#undef NORVA_AD_CALL

void NorvaAds::ShowPanel(bool _animated) {
    // The offset is read at this moment, so the last SetPanelOffset before the show counts. A
    // later one is merely stored until the next show.
    if (is_initialized && bridge()) bridge()->ShowPanel(_animated, panel_offset);
}

void NorvaAds::HidePanel(bool _animated) {
    if (is_initialized && bridge()) bridge()->HidePanel(_animated);
}

void NorvaAds::SetPanelOffset(Norvale::AdOffset _offset) {
    panel_offset = _offset;
}

// Once initialisation has completed, the call runs inside this function, before it returns;
// earlier, it runs inside Init. Callers must cope with both.
void NorvaAds::AfterInitialization(std::function<void()> _call) {
    Initialization& initialization = initialization_completion();
    if (initialization.completed)
        RunReported(_call);
    else
        initialization.waiting.push_back(std::move(_call));
}

void NorvaAds::AddFilter(const std::string& _filter) {
    if (!bridge()) return;
    // The filter is copied into the lambda because the call may run long after the caller's string
    // is gone. The bridge is fetched again when it runs.
    AfterInitialization([_filter] { bridge()->AddFilter(_filter); });
}

void NorvaAds::RemoveFilter(const std::string& _filter) {
    if (!bridge()) return;
    AfterInitialization([_filter] { bridge()->RemoveFilter(_filter); });
}

void NorvaAds::SetTargetAdCampaign(const std::string& _campaign_id) {
    if (!bridge()) return;
    AfterInitialization([_campaign_id] { bridge()->SetTargetAdCampaign(_campaign_id); });
}

// When the library call throws, the error is logged and `_done` is not called, so a caller must
// not depend on an answer.
void NorvaAds::GetFilters(std::function<void(std::vector<std::string>)> _done) {
    // Without a bridge the answer is an empty list, given at once even before Init. It looks the
    // same as having no filters, and what `_done` throws here reaches the caller.
    if (!bridge()) return _done({});
    AfterInitialization([_done] { _done(bridge()->GetFilters()); });
}

void NorvaAds::GetTargetAdCampaign(std::function<void(std::string)> _done) {
    if (!bridge()) return _done({});
    AfterInitialization([_done] { _done(bridge()->GetTargetAdCampaign()); });
}

engine::Object& PlaceNorvaAds(engine::Scene& scene) {
    const std::string name(Norvale::Ads::Utils::NORVA_ADS_OBJECT_NAME);
    engine::Object* carrier = nullptr;
    // Only root objects count, so a child with the same name is passed over and a new root is
    // made. The loop does not stop at a match: of several, the last one is used.
    for (auto& object : scene.objects())
        if (object->name() == name && !object->transform().parent()) carrier = object.get();
    if (!carrier) carrier = &scene.Create(name);
    carrier->AddComponent<NorvaAds>();
    return *carrier;
}
