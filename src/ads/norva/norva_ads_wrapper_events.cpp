// The own network adapter's answers to the client's events: unit states, the end of a show, and tracking.
#include "ads/norva/norva_ads.hpp"
#include "ads/norva/norva_ads_wrapper.hpp"

#include <any>
#include <map>

namespace Norvale {
namespace {
// The words of each kind in the debug lines.
std::string Words(std::string_view _type) {
    // Built once, on the first call. The views point at constants, so no text is copied until the
    // answer is made; a kind missing here is printed under its own name.
    static const std::map<std::string_view, std::string_view, std::less<>> words = {
        {AdData::TYPE_INTERSTITIAL, "interstitial"},
        {AdData::TYPE_INTERSTITIAL_VIDEO, "interstitial video"},
        {AdData::TYPE_VIDEO, "video"},
        {AdData::TYPE_PLAYABLE, "playable"},
        {AdData::TYPE_PANEL, "panel"}};
    auto found = words.find(_type);
    return found == words.end() ? std::string(_type) : std::string(found->second);
}

std::string Text(const Ads::NorvaAdsEvent& _event) {
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or
    // holds another type, even a `const char*`; the text is then empty.
    const auto* text = std::any_cast<std::string>(&_event.data);
    return text ? *text : std::string();
}

constexpr std::string_view TIMEOUT_ERROR = "TIMEOUT_ERROR";
}  // namespace

// The handlers get a kind but no location, so each event goes out with `location_showing`.
void NorvaAdsWrapper::Track(std::string_view _event, std::string_view _type) {
    TrackEvent(_event, location_showing, _type, std::nullopt);
}

// True only while a show of this very kind is running. This lets OnCompleted, OnClosed and OnError
// ignore late or unrelated events: while an interstitial is showing, a close of TYPE_VIDEO gives
// false. The null check must stay before the type comparison.
bool NorvaAdsWrapper::Showing(std::string_view _type) const {
    return state == STATE_SHOWING_AD && ad_showing && ad_showing->type == _type;
}

void NorvaAdsWrapper::OnLoaded(std::string_view _type) {
    Debug("NorvaAds: Event " + Words(_type) + " ad loaded");
    // A video of either kind counts for both, matching ShowAd, which empties both. Tracking still
    // names just the kind that was reported.
    if (_type == AdData::TYPE_VIDEO || _type == AdData::TYPE_INTERSTITIAL_VIDEO) {
        SetAdLoaded(std::nullopt, AdData::TYPE_VIDEO);
        SetAdLoaded(std::nullopt, AdData::TYPE_INTERSTITIAL_VIDEO);
    } else {
        SetAdLoaded(std::nullopt, _type);
    }
    Track(EVENT_LOADED, _type);
}

void NorvaAdsWrapper::OnOpened(std::string_view _type) {
    Debug("NorvaAds: Event " + Words(_type) + " ad opened");
    AdStarted();
    // Interstitials have no completed event among the subscriptions, so opening one already counts
    // as completion. Other kinds start at false and need OnCompleted before the close.
    completed = _type == AdData::TYPE_INTERSTITIAL;
    Track(EVENT_SHOW, _type);
}

void NorvaAdsWrapper::OnCompleted(std::string_view _type) {
    Debug("NorvaAds: Event " + Words(_type) + " ad completed");
    // A completion that comes after the close changes nothing of the finished show.
    if (Showing(_type)) completed = true;
}

void NorvaAdsWrapper::OnClicked(std::string_view _type) {
    Debug("NorvaAds: Event " + Words(_type) + " ad clicked");
    Track(EVENT_CLICK, _type);
}

void NorvaAdsWrapper::OnClosed(std::string_view _type) {
    Debug("NorvaAds: Event " + Words(_type) + " ad closed");
    // `completed` becomes the show's result. A rewarded video that opens, completes and closes
    // gives true; one closed early gives false. The tracking below goes out even for a close that
    // ends no show.
    if (Showing(_type)) AdCompleted(completed);
    Track(EVENT_FINISHED, _type);
}

// LoadAd takes only empty units, so this opens the way for another request of the kind. No
// tracking goes out.
void NorvaAdsWrapper::OnNoFill(std::string_view _type) {
    Debug("NorvaAds: Event " + Words(_type) + " ad no fill");
    SetAdEmpty(std::nullopt, _type);
}

void NorvaAdsWrapper::OnError(std::string_view _type, const Ads::NorvaAdsEvent& _event) {
    std::string text = Text(_event);
    Debug("NorvaAds: Event " + Words(_type) + " ad error with message: " + text);
    // A timeout anywhere in the message is only logged, and a running show goes on. An error
    // without text does not match, so it can still end the show of its kind.
    if (text.find(TIMEOUT_ERROR) != std::string::npos) return;
    // Only the show on screen ends, and only for an error of its own kind: a load error of another kind, or one
    // with no show running, leaves a running show and its reward alone.
    if (Showing(_type)) AdCompleted(false);
}

void NorvaAdsWrapper::OnConversionModelUpdated() {
    Debug("NorvaAds: Conversion model updated");
    // With no listeners the model is not even fetched from the client.
    if (!ConversionModelUpdatedEvent.empty())
        ConversionModelUpdatedEvent.Raise(NorvaAds::instance->GetConversionModel());
}

// The lambdas keep a bare `this` and are not removed here, so the adapter must live as long as the
// client raises these events.
void NorvaAdsWrapper::Subscribe() {
    using E = Ads::NorvaAdsEvent;
    // Binds one handler to one kind, since the client has a separate event list per kind while the
    // handlers are shared. The stored view stays valid because the kinds are constants.
    auto kind = [this](void (NorvaAdsWrapper::*handler)(std::string_view), std::string_view type) {
        return [this, handler, type](const E&) { (this->*handler)(type); };
    };
    // Kept apart from `kind` because OnError also needs the event's payload for its message.
    auto error = [this](std::string_view type) { return [this, type](const E& e) { OnError(type, e); }; };
    constexpr auto I = AdData::TYPE_INTERSTITIAL;
    constexpr auto IV = AdData::TYPE_INTERSTITIAL_VIDEO;
    constexpr auto V = AdData::TYPE_VIDEO;
    constexpr auto P = AdData::TYPE_PLAYABLE;
    NorvaAds::OnInterstitialLoaded.Add(kind(&NorvaAdsWrapper::OnLoaded, I));
    NorvaAds::OnInterstitialOpened.Add(kind(&NorvaAdsWrapper::OnOpened, I));
    NorvaAds::OnInterstitialClicked.Add(kind(&NorvaAdsWrapper::OnClicked, I));
    NorvaAds::OnInterstitialClosed.Add(kind(&NorvaAdsWrapper::OnClosed, I));
    NorvaAds::OnInterstitialNoFill.Add(kind(&NorvaAdsWrapper::OnNoFill, I));
    NorvaAds::OnInterstitialError.Add(error(I));
    NorvaAds::OnInterstitialVideoLoaded.Add(kind(&NorvaAdsWrapper::OnLoaded, IV));
    NorvaAds::OnInterstitialVideoOpened.Add(kind(&NorvaAdsWrapper::OnOpened, IV));
    NorvaAds::OnInterstitialVideoClosed.Add(kind(&NorvaAdsWrapper::OnClosed, IV));
    NorvaAds::OnInterstitialVideoCompleted.Add(kind(&NorvaAdsWrapper::OnCompleted, IV));
    NorvaAds::OnInterstitialVideoClicked.Add(kind(&NorvaAdsWrapper::OnClicked, IV));
    NorvaAds::OnInterstitialVideoNoFill.Add(kind(&NorvaAdsWrapper::OnNoFill, IV));
    NorvaAds::OnInterstitialVideoError.Add(error(IV));
    NorvaAds::OnRewardedVideoLoaded.Add(kind(&NorvaAdsWrapper::OnLoaded, V));
    NorvaAds::OnRewardedVideoOpened.Add(kind(&NorvaAdsWrapper::OnOpened, V));
    NorvaAds::OnRewardedVideoClosed.Add(kind(&NorvaAdsWrapper::OnClosed, V));
    NorvaAds::OnRewardedVideoCompleted.Add(kind(&NorvaAdsWrapper::OnCompleted, V));
    NorvaAds::OnRewardedVideoClicked.Add(kind(&NorvaAdsWrapper::OnClicked, V));
    NorvaAds::OnRewardedVideoNoFill.Add(kind(&NorvaAdsWrapper::OnNoFill, V));
    NorvaAds::OnRewardedVideoError.Add(error(V));
    NorvaAds::OnPlayableLoaded.Add(kind(&NorvaAdsWrapper::OnLoaded, P));
    NorvaAds::OnPlayableOpened.Add(kind(&NorvaAdsWrapper::OnOpened, P));
    NorvaAds::OnPlayableClosed.Add(kind(&NorvaAdsWrapper::OnClosed, P));
    NorvaAds::OnPlayableCompleted.Add(kind(&NorvaAdsWrapper::OnCompleted, P));
    NorvaAds::OnPlayableClicked.Add(kind(&NorvaAdsWrapper::OnClicked, P));
    NorvaAds::OnPlayableNoFill.Add(kind(&NorvaAdsWrapper::OnNoFill, P));
    NorvaAds::OnPlayableError.Add(error(P));
    // Panels bypass the shared handlers: OnOpened would start a show and reset `completed`, which
    // belongs to the full-screen kinds.
    NorvaAds::OnPanelLoaded.Add([this](const E&) {
        Debug("NorvaAds: Event panel ad loaded");
        SetAdLoaded(std::nullopt, AdData::TYPE_PANEL);
        Track(EVENT_LOADED, AdData::TYPE_PANEL);
    });
    NorvaAds::OnPanelShow.Add([this](const E&) {
        Debug("NorvaAds: Event panel ad show");
        Track(EVENT_SHOW, AdData::TYPE_PANEL);
    });
    NorvaAds::OnPanelClick.Add([this](const E&) {
        Debug("NorvaAds: Event panel ad click");
        Track(EVENT_CLICK, AdData::TYPE_PANEL);
    });
    NorvaAds::OnPanelNoFill.Add([this](const E&) {
        Debug("NorvaAds: Event panel ad no fill");
        SetAdEmpty(std::nullopt, AdData::TYPE_PANEL);
    });
    // Only logged: a panel error ends no show and changes no unit's state.
    NorvaAds::OnPanelError.Add([this](const E&) { Debug("NorvaAds: Event panel ad error"); });
    NorvaAds::OnConversionModelUpdate.Add([this](const E&) { OnConversionModelUpdated(); });
}

}  // namespace Norvale
