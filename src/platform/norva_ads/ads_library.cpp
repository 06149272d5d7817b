// The Java bridge class of the ad library's stand-in and its state: settings as received, filters, a target
// campaign, one cache per format and the names that events are sent to.
#include "platform/norva_ads/ads_library.hpp"

#include "engine/core/engine.hpp"
#include "engine/io/tasks.hpp"
#include "platform/norva_ads/house_card.hpp"

#include <fmt/format.h>

#include <array>
#include <map>
#include <memory>
#include <mutex>

namespace platform::norva_ads {
namespace {
using namespace platform::java;

// Sizes the arrays that Index reaches into, so it must grow along with Format; a value beyond it
// would index past their end.
constexpr std::size_t kFormats = 5;
constexpr const char* kTimeoutText = "TIMEOUT_ERROR: the ad server did not answer";
// Show is the panel's counterpart of Opened: the panel registers and sends Show, the full-screen
// formats Opened.
enum class Kind { Loaded, Opened, Clicked, Closed, Completed, NoFill, Error, Show };

// All the state behind the bridge class, shared by the calls from native code and the worker that
// answers loads. The mutex guards the plain records, which the worker also touches. The card and
// the panel stay outside it and are not used by the worker.
struct Library {
    std::mutex mutex;
    std::vector<std::string> calls;
    std::array<Script, kFormats> scripts{};
    std::array<bool, kFormats> cached{};
    // Per format: the object and the method name of each kind of event.
    std::array<std::string, kFormats> object;
    // A kind that a format never registered has no entry here, and Send then drops the event.
    std::array<std::map<Kind, std::string>, kFormats> methods;
    std::vector<std::string> filters;
    std::string target_campaign;
    std::string conversion_model_json;
    bool closable_video = false;
    int interstitial_video_seconds = 0;
    // Counts calls of Show, refused ones included, and so picks the next picture.
    int shows = 0;
    std::shared_ptr<HouseCard> card;
    std::unique_ptr<PanelCard> panel;
};

Library& TheLibrary() {
    static Library library;
    return library;
}

std::size_t Index(Format format) {
    return static_cast<std::size_t>(format);
}

// Thread-safe once the main thread's delivery is known: the message reaches the main thread at the start of a later
// frame. Only the main thread may look the delivery up, so the library's thread is handed it.
void Send(const engine::io::MainThread::Target& to, Format format, Kind kind, std::string text = {}) {
    // The names are copied under the lock and the message is sent after its release. An event for
    // a format without a registered object, or with an empty method name, is dropped without an
    // error.
    Library& library = TheLibrary();
    std::string object;
    std::string method;
    {
        std::lock_guard lock(library.mutex);
        object = library.object[Index(format)];
        auto found = library.methods[Index(format)].find(kind);
        if (found != library.methods[Index(format)].end()) method = found->second;
    }
    if (!object.empty() && !method.empty()) SendMessage(to, object, method, std::move(text));
}

// From the main thread.
void Send(Format format, Kind kind, std::string text = {}) {
    Send(engine::io::MainThread::Here(), format, kind, std::move(text));
}

// One line per call for the record: addFilter with "cats" gives "addFilter(cats)", and a call
// without arguments is just its name. Nulls and doubles are written as "object" too.
std::string Describe(std::string_view method, const Args& args) {
    std::string line(method);
    if (args.empty()) return line;
    std::vector<std::string> parts;
    for (const Value& value : args) {
        if (auto* text = std::get_if<std::string>(&value))
            parts.push_back(*text);
        else if (auto* number = std::get_if<std::int64_t>(&value))
            parts.push_back(std::to_string(*number));
        else if (auto* flag = std::get_if<bool>(&value))
            parts.push_back(*flag ? "true" : "false");
        else
            parts.push_back("object");
    }
    return line + "(" + fmt::format("{}", fmt::join(parts, ", ")) + ")";
}

// Loads are answered on a library thread, as the device's library answers from its own.
void Load(Format format) {
    // Taken here, before the work is queued, because the worker may not look it up itself.
    engine::io::MainThread::Target to = engine::io::MainThread::Here();
    engine::io::Tasks::Enqueue([format, to] {
        Library& library = TheLibrary();
        Script script;
        {
            std::lock_guard lock(library.mutex);
            // The script is read when the task runs, not when the load is asked for. The copy lets
            // the lock go before Send, which takes the same mutex.
            script = library.scripts[Index(format)];
            // Set before Loaded is sent, so that a show made in answer to that event finds the ad.
            // Any other answer also discards an ad cached earlier for this format.
            library.cached[Index(format)] = script.load == LoadAnswer::Fill;
        }
        switch (script.load) {
            case LoadAnswer::Fill:
                return Send(to, format, Kind::Loaded);
            case LoadAnswer::NoFill:
                return Send(to, format, Kind::NoFill);
            case LoadAnswer::Error:
                return Send(to, format, Kind::Error, "NETWORK_ERROR: the ad could not be fetched");
            case LoadAnswer::TimeoutError:
                return Send(to, format, Kind::Error, kTimeoutText);
            case LoadAnswer::Silent:
                return;
        }
    });
}

// The game's own rooms and mini-games that the cards advertise, in turn.
constexpr std::array<const char*, 6> kRoomCards = {"house_cats_room", "house_horses_room",    "house_bears_room",
                                                   "house_match2",    "house_bubble_shooter", "house_runner"};
constexpr double kInterstitialSeconds = 3.0;
constexpr double kVideoSeconds = 6.0;
constexpr double kPlayableSeconds = 6.0;
constexpr double kEarlyCloseSeconds = 1.0;

void Show(Format format) {
    // Takes what it needs under the lock and then decides without it. The checks run in order: a
    // card already open, no cached ad, then the scripted answer. Only when all of them pass is a
    // card made, handed to the engine as its cover and reported as Opened.
    Library& library = TheLibrary();
    Script script;
    bool cached = false;
    std::string picture;
    bool closable = false;
    {
        std::lock_guard lock(library.mutex);
        script = library.scripts[Index(format)];
        cached = library.cached[Index(format)];
        // The cached ad is used up by the call itself, whatever the checks below decide, so each
        // show needs a load of its own.
        library.cached[Index(format)] = false;
        // Pictures go round in turn: the first call takes index 0, "house_cats_room", and the
        // seventh has 6 % 6 = 0 and takes it again.
        picture = kRoomCards[std::size_t(library.shows++) % kRoomCards.size()];
        // A plain interstitial can be closed in any case; the other formats follow the last
        // setCloseableVideo.
        closable = format == Format::Interstitial || library.closable_video;
    }
    // The lock must be gone by here, since Send and ShowSeconds take the same mutex.
    if (library.card && library.card->open()) return Send(format, Kind::Error, "SHOW_ERROR: an ad is on screen");
    if (!cached) return Send(format, Kind::Error, "NO_AD_LOADED: load an ad before showing it");
    // Stays quiet on purpose: the caller gets neither Opened nor Error, though the ad is used up.
    if (script.show == ShowAnswer::Silent) return;
    if (script.show == ShowAnswer::Error) return Send(format, Kind::Error, "SHOW_ERROR: the ad could not be played");
    CardEvents events;
    // Every format but the plain interstitial reports Completed when its card finishes, the
    // interstitial video included.
    bool rewarding = format != Format::Interstitial;
    events.finished = [format, rewarding] {
        if (rewarding) Send(format, Kind::Completed);
    };
    events.clicked = [format] { Send(format, Kind::Clicked); };
    events.closed = [format](bool) {
        Send(format, Kind::Closed);
        // The cover is taken off only if an engine is still there, as Engine::Current needs one.
        if (engine::Engine::Exists()) engine::Engine::Current().SetCover(nullptr);
    };
    const char* badge = format == Format::Interstitial ? "icon_star" : "icon_video";
    // An early close comes after 1 second, well before the 6 seconds of a rewarded video; the
    // other answers pass -1.
    double close_after = script.show == ShowAnswer::CloseEarly ? kEarlyCloseSeconds : -1.0;
    library.card = std::make_shared<HouseCard>(picture, badge, ShowSeconds(format), closable, close_after, events);
    engine::Engine::Current().SetCover(library.card);
    Send(format, Kind::Opened);
}

// Makes offsets that start at 0, 0. Both fields must exist and hold 64-bit integers, because
// showPanel reads them with GetField, which throws for an unset field, and takes them as that
// type.
class AdOffsetClass : public JavaClass {
public:
    ObjectRef New(const Args&) override {
        auto offset = std::make_shared<JavaObject>(std::string(kOffsetClass));
        offset->SetField("x", std::int64_t(0));
        offset->SetField("y", std::int64_t(0));
        return offset;
    }
};

class AdsNativeBridgeClass : public JavaClass {
public:
    Value CallStatic(std::string_view method, const Args& args) override;

private:
    ObjectRef instance_ = std::make_shared<JavaObject>(std::string(kBridgeClass));
};

// Stores the object's name from argument 0 and then one method name per kind, so the order of
// `kinds` must match the order of the Java method's arguments. A missing argument throws from Arg,
// leaving the names before it stored. A null name becomes empty, which switches that event off in
// Send.
void RegisterNames(Format format, const Args& args, std::initializer_list<Kind> kinds) {
    Library& library = TheLibrary();
    std::lock_guard lock(library.mutex);
    library.object[Index(format)] = Arg<std::string>(args, 0);
    std::size_t index = 1;
    // With setPanelEvents("Ads", "a", "b", "c", "d", "e"), Loaded gets "a", Show "b", Clicked "c",
    // NoFill "d" and Error "e".
    for (Kind kind : kinds)
        library.methods[Index(format)][kind] = Arg<std::string>(args, index++);
}

const std::map<std::string_view, Format, std::less<>>& LoadCalls() {
    static const std::map<std::string_view, Format, std::less<>> calls = {
        {"loadInterstitial", Format::Interstitial},
        {"loadInterstitialVideo", Format::InterstitialVideo},
        {"loadRewardedVideo", Format::RewardedVideo},
        {"loadPlayable", Format::Playable},
        {"loadPanel", Format::Panel}};
    return calls;
}

// The panel is missing here because showPanel takes an offset and makes a PanelCard, which has no
// place in Show.
const std::map<std::string_view, Format, std::less<>>& ShowCalls() {
    static const std::map<std::string_view, Format, std::less<>> calls = {
        {"showInterstitial", Format::Interstitial},
        {"showInterstitialVideo", Format::InterstitialVideo},
        {"showRewardedVideo", Format::RewardedVideo},
        {"showPlayable", Format::Playable}};
    return calls;
}

// Records the call, then compares the name with one branch after another. The branches that
// register names, load, show or send events come first and run without the lock; those that only
// read or change settings follow under it. Void methods answer with an empty Value, Java's null.
Value AdsNativeBridgeClass::CallStatic(std::string_view method, const Args& args) {
    Library& library = TheLibrary();
    {
        // Held only for the record, since RegisterNames, Show and Send lock the same mutex. A call
        // that throws later has been recorded all the same.
        std::lock_guard lock(library.mutex);
        library.calls.push_back(Describe(method, args));
    }
    using K = Kind;
    if (method == "getInstance") return instance_;
    if (method == "setStaticEvents")
        return RegisterNames(Format::Interstitial, args,
                             {K::Loaded, K::Opened, K::Clicked, K::Closed, K::NoFill, K::Error}),
               Value();
    if (method == "setVideoInterstitialEvents" || method == "setVideoEvents" || method == "setPlayableEvents") {
        Format format = method == "setVideoEvents"      ? Format::RewardedVideo
                        : method == "setPlayableEvents" ? Format::Playable
                                                        : Format::InterstitialVideo;
        // Here Clicked comes after Completed, unlike in setStaticEvents, where it follows Opened.
        RegisterNames(format, args, {K::Loaded, K::Opened, K::Closed, K::Completed, K::Clicked, K::NoFill, K::Error});
        return {};
    }
    if (method == "setPanelEvents")
        return RegisterNames(Format::Panel, args, {K::Loaded, K::Show, K::Clicked, K::NoFill, K::Error}), Value();
    if (auto load = LoadCalls().find(method); load != LoadCalls().end()) return Load(load->second), Value();
    if (auto show = ShowCalls().find(method); show != ShowCalls().end()) return Show(show->second), Value();
    if (method == "showPanel") {
        // The offset is the fourth argument; a null or a missing one throws from Arg.
        ObjectRef offset = Arg<ObjectRef>(args, 3);
        int x = int(std::get<std::int64_t>(offset->GetField("x")));
        int y = int(std::get<std::int64_t>(offset->GetField("y")));
        // The panel has a fixed picture, "house_match2", and takes no part in the turn. It does
        // not look at the cache, so it shows without a load, and a new panel replaces the old one.
        library.panel = std::make_unique<PanelCard>(kRoomCards[3], x, y, [] { Send(Format::Panel, Kind::Clicked); });
        Send(Format::Panel, Kind::Show);
        return {};
    }
    if (method == "hidePanel") return library.panel.reset(), Value();
    // Held to the end of the method, so no branch below may call Send, Show or RegisterNames.
    std::lock_guard lock(library.mutex);
    if (method == "setCloseableVideo") return library.closable_video = Arg<bool>(args, 0), Value();
    if (method == "interstitialVideoDuration")
        return library.interstitial_video_seconds = int(Arg<std::int64_t>(args, 0)), Value();
    if (method == "addFilter") return library.filters.push_back(Arg<std::string>(args, 0)), Value();
    if (method == "removeFilter") return std::erase(library.filters, Arg<std::string>(args, 0)), Value();
    if (method == "getFilters") {
        // A Java array is modelled as an object with a "length" field and its elements in fields
        // named "0", "1" and so on.
        auto array = std::make_shared<JavaObject>("java.lang.String[]");
        array->SetField("length", std::int64_t(library.filters.size()));
        for (std::size_t i = 0; i < library.filters.size(); ++i)
            array->SetField(std::to_string(i), library.filters[i]);
        return array;
    }
    // Like setCloseableVideo, this must stand before the catch-all for names starting with "set",
    // which would accept the call and store nothing.
    if (method == "setTargetAdCampaign") return library.target_campaign = Arg<std::string>(args, 0), Value();
    if (method == "getTargetAdCampaign") return library.target_campaign;
    if (method == "getConversionModelJson") return library.conversion_model_json;
    if (method == "getIsCappingEnabled") return true;
    // Settings, capping switches and name registrations the stand-in only records.
    if (method.starts_with("set") || method == "init" || method == "print") return {};
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(kBridgeClass) + "." + std::string(method));
}
}  // namespace

void SetScript(Format format, Script script) {
    std::lock_guard lock(TheLibrary().mutex);
    // Show reads the script when it is called and a load when its task runs, so a change also
    // reaches a load that is queued but not yet running.
    TheLibrary().scripts[Index(format)] = script;
}

std::vector<std::string> ReceivedCalls() {
    std::lock_guard lock(TheLibrary().mutex);
    // The copy is made before the lock is released, so later calls do not change the caller's
    // list.
    return TheLibrary().calls;
}

void ResetLibrary() {
    Library& library = TheLibrary();
    library.card.reset();
    library.panel.reset();
    std::lock_guard lock(library.mutex);
    library.calls.clear();
    library.scripts = {};
    library.cached = {};
    // With the names gone, events are dropped until native code registers them again.
    library.object = {};
    library.methods = {};
    library.filters.clear();
    library.target_campaign.clear();
    library.closable_video = false;
    library.interstitial_video_seconds = 0;
    // The next show starts again with the first picture.
    library.shows = 0;
}

double ShowSeconds(Format format) {
    switch (format) {
        case Format::Interstitial:
            return kInterstitialSeconds;
        case Format::InterstitialVideo: {
            std::lock_guard lock(TheLibrary().mutex);
            int seconds = TheLibrary().interstitial_video_seconds;
            // A duration of 15 gives 15.0 seconds; zero or less falls back to 6. This branch takes
            // the mutex, so callers must not hold it.
            return seconds > 0 ? double(seconds) : kVideoSeconds;
        }
        case Format::RewardedVideo:
            return kVideoSeconds;
        case Format::Playable:
            return kPlayableSeconds;
        case Format::Panel:
            return 0;
    }
    return 0;
}

bool CardShowing() {
    // A closed card stays in the library until the next one replaces it, so having a card is not
    // enough and it must be asked whether it is open.
    return TheLibrary().card && TheLibrary().card->open();
}

void TapClose() {
    // The local copy keeps the card alive during the call, even if an event it sets off lets go of
    // the library's or the engine's reference.
    if (auto card = TheLibrary().card) card->TapClose();
}

void TapCard() {
    if (auto card = TheLibrary().card) card->TapCard();
}

std::vector<PackageEntry> AdsClasses() {
    // The class objects keep no ad state of their own; it lives in TheLibrary, so new ones made by
    // ResetPackage carry on with the same settings and cache.
    return {{std::string(kBridgeClass), std::make_shared<AdsNativeBridgeClass>()},
            {std::string(kOffsetClass), std::make_shared<AdOffsetClass>()}};
}

}  // namespace platform::norva_ads
