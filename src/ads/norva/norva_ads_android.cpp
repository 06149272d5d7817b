// The Android bridge: each call is a static method of the native library's Java bridge class, called by name.
#include "ads/norva/norva_ads_bridges.hpp"
#include "ads/norva/norva_ads_event.hpp"
#include "platform/java/java_bridge.hpp"

#include <cstdint>

namespace Norvale {
namespace {
namespace java = platform::java;
using U = Ads::Utils;

// The Java class of the offset that panel shows take.
constexpr std::string_view OFFSET_CLASS = "com.norvale.ads.models.AdOffset";

// Integers cross the bridge as 64-bit values, the same alternative that GetFilters reads an
// array's length from.
java::Value Int(int value) {
    return java::Value(std::int64_t(value));
}
java::Value Text(const std::string& value) {
    return java::Value(value);
}
java::Value Bool(bool value) {
    return java::Value(value);
}

// Looks the class up anew on each call and calls a static method on it. `nativeBridge` is
// therefore not the receiver: the methods below use it only as the sign that InitNativeBridge has
// succeeded.
java::Value CallBridge(std::string_view method, const java::Args& args) {
    java::ClassRef bridge_class = java::FindClass(U::ANDROID_NATIVE_BRIDGE_CLASS);
    // A missing class is raised as the error Java itself would give, whereas a missing
    // `nativeBridge` makes the callers return quietly.
    if (!bridge_class)
        throw java::JavaException("java.lang.ClassNotFoundException: " + std::string(U::ANDROID_NATIVE_BRIDGE_CLASS));
    return bridge_class->CallStatic(method, args);
}
}  // namespace

// One call that needs only the bridge object.
#define NORVA_BRIDGE_CALL(method, ...) \
    if (!nativeBridge) return;         \
    CallBridge(method, {__VA_ARGS__})

// Gets the activity, then its application context, then the library's bridge object, and last
// registers the names for the library's messages. The steps depend on each other in that order. In
// the editor nothing is fetched, so the members stay as they were and the guarded calls below do
// nothing.
void NorvaAdsAndroid::InitNativeBridge(const std::string& _obj_name) {
    if (in_editor) return;
    java::ClassRef player = java::FindClass(U::ENGINE_ACTIVITY_CLASS);
    if (!player)
        throw java::JavaException("java.lang.ClassNotFoundException: " + std::string(U::ENGINE_ACTIVITY_CLASS));
    java::Value current = player->GetStatic("currentActivity");
    // A value that holds no object counts as no activity. The registrations and the panel calls
    // then return early, while plain settings can still work if `getInstance` gives an object.
    activity = std::holds_alternative<java::ObjectRef>(current) ? std::get<java::ObjectRef>(current) : nullptr;
    if (activity) {
        java::Value application = activity->Call("getApplicationContext", {});
        // `context` keeps its former value when the answer is not an object. Init and the load and
        // show calls need it.
        if (auto* object = std::get_if<java::ObjectRef>(&application)) context = *object;
    }
    // Calls CallBridge directly, since NORVA_BRIDGE_CALL would return here: `nativeBridge` is
    // still unset on a first run.
    java::Value instance = CallBridge("getInstance", {java::Value(activity)});
    if (auto* object = std::get_if<java::ObjectRef>(&instance)) nativeBridge = *object;
    const std::string name = _obj_name;
    // The registrations must follow the assignment of `nativeBridge`, because each tests it and
    // would otherwise register nothing, with no error. The names are plain strings, so their order
    // has to match the parameters: clicked stands before closed here.
    SetStaticEvents(
        name, std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_LOADED),
        std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_OPENED), std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_CLICKED),
        std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_CLOSED), std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_NO_FILL),
        std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_ERROR));
    // Seven names from here on, with completed added, and in another order than above: closed,
    // completed, clicked.
    SetVideoInterstitialEvents(name, std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_LOADED),
                               std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_OPENED),
                               std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLOSED),
                               std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_COMPLETED),
                               std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLICKED),
                               std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_NO_FILL),
                               std::string(U::METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_ERROR));
    // SetVideoEvents is the rewarded format; the interstitial video has its own registration
    // above.
    SetVideoEvents(name, std::string(U::METHOD_NAME_EVENT_REWARDED_VIDEO_LOADED),
                   std::string(U::METHOD_NAME_EVENT_REWARDED_VIDEO_OPENED),
                   std::string(U::METHOD_NAME_EVENT_REWARDED_VIDEO_CLOSED),
                   std::string(U::METHOD_NAME_EVENT_REWARDED_VIDEO_COMPLETED),
                   std::string(U::METHOD_NAME_EVENT_REWARDED_VIDEO_CLICKED),
                   std::string(U::METHOD_NAME_EVENT_REWARDED_VIDEO_NO_FILL),
                   std::string(U::METHOD_NAME_EVENT_REWARDED_VIDEO_ERROR));
    SetPlayableEvents(
        name, std::string(U::METHOD_NAME_EVENT_PLAYABLE_LOADED), std::string(U::METHOD_NAME_EVENT_PLAYABLE_OPENED),
        std::string(U::METHOD_NAME_EVENT_PLAYABLE_CLOSED), std::string(U::METHOD_NAME_EVENT_PLAYABLE_COMPLETED),
        std::string(U::METHOD_NAME_EVENT_PLAYABLE_CLICKED), std::string(U::METHOD_NAME_EVENT_PLAYABLE_NO_FILL),
        std::string(U::METHOD_NAME_EVENT_PLAYABLE_ERROR));
    // Panels have five names: shown and clicked, but neither closed nor completed.
    SetPanelEvents(name, std::string(U::METHOD_NAME_EVENT_PANEL_LOADED), std::string(U::METHOD_NAME_EVENT_PANEL_SHOW),
                   std::string(U::METHOD_NAME_EVENT_PANEL_CLICK), std::string(U::METHOD_NAME_EVENT_PANEL_NO_FILL),
                   std::string(U::METHOD_NAME_EVENT_PANEL_ERROR));
    SetProductionAppIdRequest(name, std::string(U::METHOD_NAME_PRODUCTION_APP_ID_REQUEST));
    // This name brings conversion model updates as messages; GetConversionModel reads the model on
    // demand instead.
    SetConversionModelUpdated(name, std::string(U::METHOD_NAME_CONVERSION_MODEL_UPDATE));
}

// Needs the application context from InitNativeBridge and hands it to the library. Without it, or
// without the bridge object, it returns and raises nothing.
void NorvaAdsAndroid::Init() {
    if (!context) return;
    NORVA_BRIDGE_CALL("init", java::Value(context));
}

void NorvaAdsAndroid::SetDebugMode(bool _status) {
    // The macro expands to two statements, the first with a bare `return`. It therefore fits only
    // void methods and must not follow an `if` without braces. Methods with a result write the
    // test out themselves.
    NORVA_BRIDGE_CALL("setDebugMode", Bool(_status));
}
// Limits go to the library as given: no range is checked and no unit converted here, and zero or a
// negative number passes too.
void NorvaAdsAndroid::SetCacheIdleTimeout(int _limit) {
    NORVA_BRIDGE_CALL("setCacheIdleTimeout", Int(_limit));
}
void NorvaAdsAndroid::SetCacheFailedTimeout(int _limit) {
    NORVA_BRIDGE_CALL("setCacheFailedTimeout", Int(_limit));
}
void NorvaAdsAndroid::SetCacheHandleTimeout(int _limit) {
    NORVA_BRIDGE_CALL("setCacheHandleTimeout", Int(_limit));
}
void NorvaAdsAndroid::SetConnectionSpeedLimit(int _limit) {
    NORVA_BRIDGE_CALL("setConnectionSpeedLimit", Int(_limit));
}
void NorvaAdsAndroid::SetConnectionTimeout(int _limit) {
    NORVA_BRIDGE_CALL("setConnectionTimeout", Int(_limit));
}
void NorvaAdsAndroid::SetSpeedTestPacketUrl(const std::string& _url) {
    // The activity is only a condition here; it is not passed to the Java method.
    if (!activity) return;
    NORVA_BRIDGE_CALL("setSpeedTestPacketUrl", Text(_url));
}
void NorvaAdsAndroid::SetSpeedTestPacketSize(int _size) {
    NORVA_BRIDGE_CALL("setSpeedTestPacketSize", Int(_size));
}
void NorvaAdsAndroid::SetVastUrl(const std::string& _url) {
    NORVA_BRIDGE_CALL("setVastUrl", Text(_url));
}
// The client sends filter calls only after initialisation, but this method itself tests just the
// bridge object.
void NorvaAdsAndroid::AddFilter(const std::string& _filter) {
    NORVA_BRIDGE_CALL("addFilter", Text(_filter));
}
void NorvaAdsAndroid::RemoveFilter(const std::string& _filter) {
    NORVA_BRIDGE_CALL("removeFilter", Text(_filter));
}

// Copies the Java array into a vector, reading one field per index. With a length of 3 it asks for
// fields "0", "1" and "2"; if "1" holds no string, the result has two entries, so positions need
// not match the Java ones.
std::vector<std::string> NorvaAdsAndroid::GetFilters() {
    if (!nativeBridge) return {};
    java::Value result = CallBridge("getFilters", {});
    auto* array = std::get_if<java::ObjectRef>(&result);
    // Two cases end here: the answer is no object at all, or it is a null object reference.
    if (!array || !*array) return {};
    // A Java String[] arrives as an object with a "length" field and one field per index.
    std::vector<std::string> filters;
    java::Value length = (*array)->GetField("length");
    // A length that is not an integer counts as 0, which gives an empty list and not an error.
    std::int64_t count = std::holds_alternative<std::int64_t>(length) ? std::get<std::int64_t>(length) : 0;
    for (std::int64_t i = 0; i < count; ++i) {
        java::Value item = (*array)->GetField(std::to_string(i));
        if (auto* text = std::get_if<std::string>(&item)) filters.push_back(*text);
    }
    return filters;
}

void NorvaAdsAndroid::SetTargetAdCampaign(const std::string& _campaign_id) {
    NORVA_BRIDGE_CALL("setTargetAdCampaign", Text(_campaign_id));
}

// An empty string stands for no bridge and for an answer that is not text, so callers cannot tell
// these from a campaign that is itself empty.
std::string NorvaAdsAndroid::GetTargetAdCampaign() {
    if (!nativeBridge) return {};
    java::Value result = CallBridge("getTargetAdCampaign", {});
    auto* text = std::get_if<std::string>(&result);
    return text ? *text : std::string();
}

std::optional<ConversionModel> NorvaAdsAndroid::GetConversionModel() {
    if (!nativeBridge) return std::nullopt;
    // The model crosses as JSON text and is parsed on this side, so no Java object has to be read
    // field by field. Any answer but text gives no model.
    java::Value result = CallBridge("getConversionModelJson", {});
    auto* text = std::get_if<std::string>(&result);
    if (!text) return std::nullopt;
    return ConversionModel::FromJson(*text);
}

void NorvaAdsAndroid::SetCacheStaticLimit(int _limit) {
    NORVA_BRIDGE_CALL("setCacheStaticLimit", Int(_limit));
}
void NorvaAdsAndroid::SetCacheVideoLimit(int _limit) {
    NORVA_BRIDGE_CALL("setCacheVideoLimit", Int(_limit));
}
void NorvaAdsAndroid::SetCachePanelLimit(int _limit) {
    NORVA_BRIDGE_CALL("setCachePanelLimit", Int(_limit));
}
// The automatic caching switches and the cache limits above are independent calls; nothing here
// changes one when the other is set.
void NorvaAdsAndroid::SetAutoCacheStaticState(bool _state) {
    NORVA_BRIDGE_CALL("setAutoCacheStaticState", Bool(_state));
}
void NorvaAdsAndroid::SetAutoCacheVideoState(bool _state) {
    NORVA_BRIDGE_CALL("setAutoCacheVideoState", Bool(_state));
}
void NorvaAdsAndroid::SetAutoCachePanelState(bool _state) {
    NORVA_BRIDGE_CALL("setAutoCachePanelState", Bool(_state));
}

// Ad calls that take the application context.
#define NORVA_CONTEXT_CALL(method) \
    if (!context) return;          \
    NORVA_BRIDGE_CALL(method, java::Value(context))

// Tests the context first and the bridge object second, then passes the context as the sole
// argument. The other full-screen formats load and show in the same way.
void NorvaAdsAndroid::LoadInterstitial() {
    NORVA_CONTEXT_CALL("loadInterstitial");
}
void NorvaAdsAndroid::ShowInterstitial() {
    NORVA_CONTEXT_CALL("showInterstitial");
}
void NorvaAdsAndroid::LoadInterstitialVideo() {
    NORVA_CONTEXT_CALL("loadInterstitialVideo");
}
void NorvaAdsAndroid::ShowInterstitialVideo() {
    NORVA_CONTEXT_CALL("showInterstitialVideo");
}
// A setting among the ad calls: it needs no context, and the client forwards it before Init too.
void NorvaAdsAndroid::InterstitialVideoDuration(int _duration) {
    NORVA_BRIDGE_CALL("interstitialVideoDuration", Int(_duration));
}
void NorvaAdsAndroid::LoadRewardedVideo() {
    NORVA_CONTEXT_CALL("loadRewardedVideo");
}
void NorvaAdsAndroid::ShowRewardedVideo() {
    NORVA_CONTEXT_CALL("showRewardedVideo");
}
void NorvaAdsAndroid::SetCloseableVideo(bool _state) {
    NORVA_BRIDGE_CALL("setCloseableVideo", Bool(_state));
}
void NorvaAdsAndroid::LoadPlayable() {
    NORVA_CONTEXT_CALL("loadPlayable");
}
void NorvaAdsAndroid::ShowPlayable() {
    NORVA_CONTEXT_CALL("showPlayable");
}

// Panels take the activity as well as the context, unlike the full-screen formats. Java receives
// them in this order, activity first.
void NorvaAdsAndroid::LoadPanel() {
    if (!activity || !context) return;
    NORVA_BRIDGE_CALL("loadPanel", java::Value(activity), java::Value(context));
}

void NorvaAdsAndroid::ShowPanel(bool _animated, AdOffset _offset) {
    // All three are tested before the offset object is made, so no Java object is created for a
    // call that cannot go out.
    if (!activity || !context || !nativeBridge) return;
    // The Java method takes an object, not two numbers, so a new one is filled for each show. An
    // offset of x 0 and y 50 becomes its fields "x" = 0 and "y" = 50.
    java::ObjectRef offset = java::NewObject(OFFSET_CLASS);
    offset->SetField("x", Int(_offset.x));
    offset->SetField("y", Int(_offset.y));
    CallBridge("showPanel", {java::Value(activity), java::Value(context), Bool(_animated), java::Value(offset)});
}

// Takes no offset; otherwise it has the same needs as LoadPanel.
void NorvaAdsAndroid::HidePanel(bool _animated) {
    if (!activity || !context) return;
    NORVA_BRIDGE_CALL("hidePanel", java::Value(activity), java::Value(context), Bool(_animated));
}

// The capping switches keep no copy on this side. A switch sent before InitNativeBridge is lost,
// and there is no reading it back here.
void NorvaAdsAndroid::SetCampaignCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setCampaignCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetCreativeCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setCreativeCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetGameCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setGameCappingState", Bool(_state));
}
// Switches the in-row rule on or off; the number it works with is sent separately by
// SetCampaignsInRowLimit. Neither call implies the other.
void NorvaAdsAndroid::SetCampaignInRowCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setCampaignInRowCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetCreativeInRowCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setCreativeInRowCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetGameInRowCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setGameInRowCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetCampaignMaxLoadsCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setCampaignMaxLoadsCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetCreativeMaxLoadsCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setCreativeMaxLoadsCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetGameMaxLoadsCappingState(bool _state) {
    NORVA_BRIDGE_CALL("setGameMaxLoadsCappingState", Bool(_state));
}
void NorvaAdsAndroid::SetCampaignsCappedByAdType(bool _state) {
    NORVA_BRIDGE_CALL("setCampaignsCappedByAdType", Bool(_state));
}
void NorvaAdsAndroid::SetCreativeCappedByAdType(bool _state) {
    NORVA_BRIDGE_CALL("setCreativeCappedByAdType", Bool(_state));
}
void NorvaAdsAndroid::SetGamesCappedByAdType(bool _state) {
    NORVA_BRIDGE_CALL("setGamesCappedByAdType", Bool(_state));
}
// Sends just the number and leaves the matching switch as it is.
void NorvaAdsAndroid::SetCampaignsInRowLimit(int _limit) {
    NORVA_BRIDGE_CALL("setCampaignsInRowLimit", Int(_limit));
}
void NorvaAdsAndroid::SetCreativeInRowLimit(int _limit) {
    NORVA_BRIDGE_CALL("setCreativeInRowLimit", Int(_limit));
}
void NorvaAdsAndroid::SetGameInRowLimit(int _limit) {
    NORVA_BRIDGE_CALL("setGameInRowLimit", Int(_limit));
}
void NorvaAdsAndroid::SetCappingPerCampaign(int _limit) {
    NORVA_BRIDGE_CALL("setCappingPerCampaign", Int(_limit));
}
void NorvaAdsAndroid::SetCappingPerCreative(int _limit) {
    NORVA_BRIDGE_CALL("setCappingPerCreative", Int(_limit));
}
void NorvaAdsAndroid::SetCappingPerGame(int _limit) {
    NORVA_BRIDGE_CALL("setCappingPerGame", Int(_limit));
}
// The tag goes first and the message second; as both are text, a swap would go unnoticed by the
// compiler.
void NorvaAdsAndroid::Print(const std::string& _tag, const std::string& _message) {
    NORVA_BRIDGE_CALL("print", Text(_tag), Text(_message));
}
void NorvaAdsAndroid::SetInstallTrackingUrl(const std::string& _url) {
    NORVA_BRIDGE_CALL("setInstallTrackingUrl", Text(_url));
}
void NorvaAdsAndroid::SetSingularEnabled(bool _enabled) {
    NORVA_BRIDGE_CALL("setSingularEnabled", Bool(_enabled));
}

// Name registrations need the bridge and the activity.
#define NORVA_ACTIVITY_CALL(method, ...) \
    if (!activity) return;               \
    NORVA_BRIDGE_CALL(method, __VA_ARGS__)

// Registers the names for plain interstitials. The first argument is the object that receives the
// messages, the rest are the methods to address on it. The activity is tested but not passed, and
// this holds for all the registrations below.
void NorvaAdsAndroid::SetStaticEvents(const std::string& _object, const std::string& _loaded,
                                      const std::string& _opened, const std::string& _clicked,
                                      const std::string& _closed, const std::string& _no_fill,
                                      const std::string& _error) {
    NORVA_ACTIVITY_CALL("setStaticEvents", Text(_object), Text(_loaded), Text(_opened), Text(_clicked), Text(_closed),
                        Text(_no_fill), Text(_error));
}

void NorvaAdsAndroid::SetVideoInterstitialEvents(const std::string& _object, const std::string& _loaded,
                                                 const std::string& _opened, const std::string& _closed,
                                                 const std::string& _completed, const std::string& _clicked,
                                                 const std::string& _no_fill, const std::string& _error) {
    // The strings are matched by position alone, so this list, the parameters above and the call
    // in InitNativeBridge have to change together.
    NORVA_ACTIVITY_CALL("setVideoInterstitialEvents", Text(_object), Text(_loaded), Text(_opened), Text(_closed),
                        Text(_completed), Text(_clicked), Text(_no_fill), Text(_error));
}

void NorvaAdsAndroid::SetVideoEvents(const std::string& _object, const std::string& _loaded, const std::string& _opened,
                                     const std::string& _closed, const std::string& _completed,
                                     const std::string& _clicked, const std::string& _no_fill,
                                     const std::string& _error) {
    NORVA_ACTIVITY_CALL("setVideoEvents", Text(_object), Text(_loaded), Text(_opened), Text(_closed), Text(_completed),
                        Text(_clicked), Text(_no_fill), Text(_error));
}

void NorvaAdsAndroid::SetPlayableEvents(const std::string& _object, const std::string& _loaded,
                                        const std::string& _opened, const std::string& _closed,
                                        const std::string& _completed, const std::string& _clicked,
                                        const std::string& _no_fill, const std::string& _error) {
    NORVA_ACTIVITY_CALL("setPlayableEvents", Text(_object), Text(_loaded), Text(_opened), Text(_closed),
                        Text(_completed), Text(_clicked), Text(_no_fill), Text(_error));
}

void NorvaAdsAndroid::SetPanelEvents(const std::string& _object, const std::string& _loaded, const std::string& _show,
                                     const std::string& _click, const std::string& _no_fill,
                                     const std::string& _error) {
    // The panel list is shorter than the video ones: loaded, show, click, no fill, error.
    NORVA_ACTIVITY_CALL("setPanelEvents", Text(_object), Text(_loaded), Text(_show), Text(_click), Text(_no_fill),
                        Text(_error));
}

void NorvaAdsAndroid::SetProductionAppIdRequest(const std::string& _object,
                                                const std::string& _production_app_id_request) {
    NORVA_ACTIVITY_CALL("setProductionAppIdRequest", Text(_object), Text(_production_app_id_request));
}

void NorvaAdsAndroid::SetConversionModelUpdated(const std::string& _object,
                                                const std::string& _conversion_model_updated) {
    // The Java name ends in "Update", without the "d" of this method's name. Methods are found by
    // their text at run time, so the compiler does not notice a misspelt one.
    NORVA_ACTIVITY_CALL("setConversionModelUpdate", Text(_object), Text(_conversion_model_updated));
}

void NorvaAdsAndroid::SetIsCappingEnabled(bool _state) {
    NORVA_BRIDGE_CALL("setIsCappingEnabled", Bool(_state));
}

// Answers true when there is no bridge object or the answer is not a boolean. After
// SetIsCappingEnabled(false) before InitNativeBridge, the setting is dropped and this still gives
// true.
bool NorvaAdsAndroid::GetIsCappingEnabled() {
    if (!nativeBridge) return true;
    java::Value result = CallBridge("getIsCappingEnabled", {});
    auto* value = std::get_if<bool>(&result);
    return value ? *value : true;
}

// InitNativeBridge registers the name for the id request but sends no id; that takes this separate
// call, made after it.
void NorvaAdsAndroid::SetProductionAppId(const std::string& _production_app_id) {
    NORVA_BRIDGE_CALL("setProductionAppId", Text(_production_app_id));
}

// Also not part of InitNativeBridge, and without effect before it, so the name has to be sent
// afterwards.
void NorvaAdsAndroid::SetPlatformName(const std::string& _platform_name) {
    NORVA_BRIDGE_CALL("setPlatformName", Text(_platform_name));
}

}  // namespace Norvale
