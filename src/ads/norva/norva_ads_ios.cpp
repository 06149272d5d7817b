// The iOS bridge and the conversion model's JSON form.
#include "ads/norva/norva_ads_bridges.hpp"
#include "engine/io/json_tree.hpp"

#include <stdexcept>

namespace Norvale {

// Keeps the iOS callbacks in a single static store and turns a ConversionModel into JSON text and
// back. Each callback setter moves its delegates into the store returned here, which is created on
// the first call and shared by all instances; C++ guards that creation against concurrent calls,
// but later assignments take no lock. FromJson reads leniently, giving empty texts for missing
// members, and ToString writes the same member names that FromJson reads, so the two must be
// changed together.
NorvaAdsIOS::Slots& NorvaAdsIOS::slots() {
    static Slots slots;
    return slots;
}

// Replaces the whole group: to change one of the six, the caller has to pass the other five again.
void NorvaAdsIOS::SetInterstitialEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                                EventCallbackDelegate _clicked, EventCallbackDelegate _closed,
                                                EventCallbackDelegate _no_fill, EventCallbackDelegate _error) {
    // Must be a reference. With a copy, the moves below would fill a local Slots that is gone when
    // the call ends.
    Slots& s = slots();
    s.OnInterstitialLoadedCallback = std::move(_loaded);
    s.OnInterstitialOpenedCallback = std::move(_opened);
    s.OnInterstitialClickedCallback = std::move(_clicked);
    s.OnInterstitialClosedCallback = std::move(_closed);
    s.OnInterstitialNoFillCallback = std::move(_no_fill);
    s.OnInterstitialErrorCallback = std::move(_error);
}

void NorvaAdsIOS::SetInterstitialVideoEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                                     EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                                     EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                                     EventCallbackDelegate _error) {
    // The delegates arrived by value, so moving them into the slots spares a second copy and
    // leaves the caller's own untouched.
    Slots& s = slots();
    s.OnInterstitialVideoLoadedCallback = std::move(_loaded);
    s.OnInterstitialVideoOpenedCallback = std::move(_opened);
    s.OnInterstitialVideoClosedCallback = std::move(_closed);
    s.OnInterstitialVideoCompletedCallback = std::move(_completed);
    s.OnInterstitialVideoClickedCallback = std::move(_clicked);
    s.OnInterstitialVideoNoFillCallback = std::move(_no_fill);
    s.OnInterstitialVideoErrorCallback = std::move(_error);
}

void NorvaAdsIOS::SetRewardedVideoEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                                 EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                                 EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                                 EventCallbackDelegate _error) {
    Slots& s = slots();
    s.OnRewardedVideoLoadedCallback = std::move(_loaded);
    s.OnRewardedVideoOpenedCallback = std::move(_opened);
    s.OnRewardedVideoClosedCallback = std::move(_closed);
    s.OnRewardedVideoCompletedCallback = std::move(_completed);
    s.OnRewardedVideoClickedCallback = std::move(_clicked);
    s.OnRewardedVideoNoFillCallback = std::move(_no_fill);
    s.OnRewardedVideoErrorCallback = std::move(_error);
}

void NorvaAdsIOS::SetPlayableEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _opened,
                                            EventCallbackDelegate _closed, EventCallbackDelegate _completed,
                                            EventCallbackDelegate _clicked, EventCallbackDelegate _no_fill,
                                            EventCallbackDelegate _error) {
    Slots& s = slots();
    s.OnPlayableLoadedCallback = std::move(_loaded);
    s.OnPlayableOpenedCallback = std::move(_opened);
    s.OnPlayableClosedCallback = std::move(_closed);
    s.OnPlayableCompletedCallback = std::move(_completed);
    s.OnPlayableClickedCallback = std::move(_clicked);
    s.OnPlayableNoFillCallback = std::move(_no_fill);
    s.OnPlayableErrorCallback = std::move(_error);
}

void NorvaAdsIOS::SetPanelEventCallbacks(EventCallbackDelegate _loaded, EventCallbackDelegate _show,
                                         EventCallbackDelegate _click, EventCallbackDelegate _no_fill,
                                         EventCallbackDelegate _error) {
    Slots& s = slots();
    s.OnPanelLoadedCallback = std::move(_loaded);
    s.OnPanelShowCallback = std::move(_show);
    s.OnPanelClickCallback = std::move(_click);
    s.OnPanelNoFillCallback = std::move(_no_fill);
    s.OnPanelErrorCallback = std::move(_error);
}

void NorvaAdsIOS::SetProductionAppIdRequest(EventCallbackDelegate _callback) {
    slots().OnProductionAppIdRequest = std::move(_callback);
}

void NorvaAdsIOS::SetConversionModelUpdated(EventCallbackDelegate _callback) {
    slots().OnConversionModelUpdated = std::move(_callback);
}

void NorvaAdsIOS::SetIsCappingEnabled(bool) {
    // Fails loudly, whereas the capping setters inherited from the dummy, such as
    // SetCampaignCappingState, return without effect.
    throw std::logic_error("capping switches are not available on iOS");
}

bool NorvaAdsIOS::GetIsCappingEnabled() {
    throw std::logic_error("capping switches are not available on iOS");
}

namespace {
std::string StringMember(const engine::io::JsonNode& object, const char* name) {
    auto found = object.find(name);
    // A missing member and one of another type give the same empty text, so {"name": 5} reads as
    // an empty name. The order of the tests matters: end() must not be dereferenced, and get
    // throws when the value is not a string.
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}
}  // namespace

std::optional<ConversionModel> ConversionModel::FromJson(std::string_view _json) {
    // The last argument turns parse exceptions off; malformed text gives a discarded value
    // instead.
    engine::io::JsonNode parsed = engine::io::JsonNode::parse(_json, nullptr, false);
    // An array, a number or null is valid JSON but has no members, so it is refused as well. An
    // empty object passes and gives a model with empty texts.
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    ConversionModel model;
    model.name = StringMember(parsed, "name");
    model.keyword = StringMember(parsed, "keyword");
    model.ad_type = StringMember(parsed, "ad_type");
    // Levels are optional, and entries that are not objects are skipped, so the model may hold
    // fewer than the array: [{"keyword": "a"}, 7] gives one level with keyword "a" and an empty
    // link.
    if (auto levels = parsed.find("levels"); levels != parsed.end() && levels->is_array())
        for (const auto& level : *levels)
            if (level.is_object())
                model.levels.push_back({StringMember(level, "keyword"), StringMember(level, "link")});
    return model;
}

std::string ConversionModel::ToString() const {
    // Made an array at once so that a model without levels prints []; a default JsonNode would
    // print null.
    engine::io::JsonNode levels_json = engine::io::JsonNode::array();
    for (const auto& level : levels)
        levels_json.push_back({{"keyword", level.keyword}, {"link", level.link}});
    // A list of pairs that each begin with a text is read as an object, not as an array of arrays.
    engine::io::JsonNode out = {{"name", name}, {"keyword", keyword}, {"ad_type", ad_type}, {"levels", levels_json}};
    // Indents by two spaces, so the text spans several lines; FromJson accepts it as it is.
    return out.dump(2);
}

}  // namespace Norvale
