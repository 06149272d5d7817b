// What the own ad network's native library reports: one event record per message, the ids of the 34 kinds, and the
// names under which the library addresses its messages to the client's scene object.
#pragma once

#include <any>
#include <string_view>
#include <utility>

namespace Norvale::Ads {

// Carries one library message to the game's handlers as a kind plus its text, and fixes the words
// used on the way. A message arrives as a method name and a text; NorvaAds::OnNativeMessage looks
// the name up among the Utils constants and calls the matching callback, which wraps the text in a
// NorvaAdsEvent and raises it, or returns at once when the event has no handlers. A new kind of
// event therefore needs an id, a name in Utils and an entry in the event table that joins the two.
class NorvaAdsEvent {
public:
    // Ids run from 0 to 33 without a gap, in blocks of 6, 7, 7, 7 and 5 by kind of ad, with two
    // single ones at the end. The values are written out, so a line put in between does not shift
    // those after it.
    enum class eventId {
        INTERSTITIAL_LOADED = 0,
        INTERSTITIAL_OPENED = 1,
        INTERSTITIAL_CLICKED = 2,
        INTERSTITIAL_CLOSED = 3,
        INTERSTITIAL_NOFILL = 4,
        INTERSTITIAL_ERROR = 5,
        // The order inside the block differs from the static one: there clicked is 2 and closed 3,
        // here closed is 8 and clicked 10. Only the three blocks of seven line up with each other,
        // 7 apart, as in closed at 8, 15 and 22.
        INTERSTITIAL_VIDEO_LOADED = 6,
        INTERSTITIAL_VIDEO_OPENED = 7,
        INTERSTITIAL_VIDEO_CLOSED = 8,
        INTERSTITIAL_VIDEO_COMPLETED = 9,
        INTERSTITIAL_VIDEO_CLICKED = 10,
        INTERSTITIAL_VIDEO_NOFILL = 11,
        INTERSTITIAL_VIDEO_ERROR = 12,
        REWARDED_VIDEO_LOADED = 13,
        REWARDED_VIDEO_OPENED = 14,
        REWARDED_VIDEO_CLOSED = 15,
        REWARDED_VIDEO_COMPLETED = 16,
        REWARDED_VIDEO_CLICKED = 17,
        REWARDED_VIDEO_NOFILL = 18,
        REWARDED_VIDEO_ERROR = 19,
        PLAYABLE_LOADED = 20,
        PLAYABLE_OPENED = 21,
        PLAYABLE_CLOSED = 22,
        PLAYABLE_COMPLETED = 23,
        PLAYABLE_CLICKED = 24,
        PLAYABLE_NOFILL = 25,
        PLAYABLE_ERROR = 26,
        PANEL_LOADED = 27,
        PANEL_SHOW = 28,
        PANEL_CLICK = 29,
        PANEL_NOFILL = 30,
        PANEL_ERROR = 31,
        // Named so in the library; no message raises it.
        PODUCTION_APP_ID_REQUEST = 32,
        CONVERSION_MODEL_UPDATE = 33,
    };

    // Takes the data by value and moves it on, so the text that parseEvent passes is copied once,
    // into the std::any, and not again.
    NorvaAdsEvent(eventId _id, std::any _data) : id(_id), data(std::move(_data)) {}

    // Handlers tell events apart by this alone. The text is then read with
    // std::any_cast<std::string>; asking for another type, such as const char*, throws
    // std::bad_any_cast.
    eventId id;
    // The message's text (a std::string), unchanged.
    std::any data;
};

// The constants are views of string literals, which last as long as the program, so
// NorvaAds::OnNativeMessage can use them as keys of its static map without copying them.
struct Utils {
    static constexpr std::string_view NORVA_ADS_OBJECT_NAME = "Norvale";

    // Names are matched whole and with case, so one differing letter means that no callback is
    // found. The constants write NO_FILL where the ids write NOFILL.
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_LOADED = "OnInterstitialLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_OPENED = "OnInterstitialOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_CLICKED = "OnInterstitialClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_CLOSED = "OnInterstitialClosedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_NO_FILL = "OnInterstitialNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_ERROR = "OnInterstitialErrorCallback";

    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_LOADED = "OnInterstitialVideoLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_OPENED = "OnInterstitialVideoOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLOSED = "OnInterstitialVideoClosedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_COMPLETED =
        "OnInterstitialVideoCompletedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_CLICKED =
        "OnInterstitialVideoClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_NO_FILL =
        "OnInterstitialVideoNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_INTERSTITIAL_VIDEO_ERROR = "OnInterstitialVideoErrorCallback";

    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_LOADED = "OnRewardedVideoLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_OPENED = "OnRewardedVideoOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_CLOSED = "OnRewardedVideoClosedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_COMPLETED = "OnRewardedVideoCompletedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_CLICKED = "OnRewardedVideoClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_NO_FILL = "OnRewardedVideoNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_REWARDED_VIDEO_ERROR = "OnRewardedVideoErrorCallback";

    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_LOADED = "OnPlayableLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_OPENED = "OnPlayableOpenedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_CLOSED = "OnPlayableClosedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_COMPLETED = "OnPlayableCompletedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_CLICKED = "OnPlayableClickedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_NO_FILL = "OnPlayableNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PLAYABLE_ERROR = "OnPlayableErrorCallback";

    // The panel says Show and Click where the other kinds say Opened and Clicked, so its names
    // cannot be formed from theirs.
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_LOADED = "OnPanelLoadedCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_SHOW = "OnPanelShowCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_CLICK = "OnPanelClickCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_NO_FILL = "OnPanelNoFillCallback";
    static constexpr std::string_view METHOD_NAME_EVENT_PANEL_ERROR = "OnPanelErrorCallback";

    static constexpr std::string_view METHOD_NAME_PRODUCTION_APP_ID_REQUEST = "RequestProductionAppId";
    // Reads Update, while the iOS slot is called OnConversionModelUpdated; only this spelling is
    // found in a message.
    static constexpr std::string_view METHOD_NAME_CONVERSION_MODEL_UPDATE = "OnConversionModelUpdateCallback";

    // The dotted form is the one Java's Class.forName takes. JNI's FindClass expects slashes
    // between the parts, so the name would have to be converted for it.
    static constexpr std::string_view ANDROID_NATIVE_BRIDGE_CLASS = "com.norvale.ads.AdsNativeBridge";
    static constexpr std::string_view ENGINE_ACTIVITY_CLASS = "com.norvale.player.PlayerActivity";
};

}  // namespace Norvale::Ads
