#include "playtest/game/stand_ins.hpp"

#include "platform/ads/ad_quality_sdk.hpp"
#include "platform/ads/scripted_ad_network.hpp"
#include "platform/norva_ads/ads_library.hpp"

#include <fmt/format.h>

#include <chrono>
#include <map>

namespace playtest_game {
namespace {
namespace ads = platform::ads;
namespace own = platform::norva_ads;

// Looks a word up in a handler's table; an unknown word gives an empty optional, which the callers
// turn into a message.
template <class T>
std::optional<T> Word(const std::map<std::string, T>& words, const std::string& word) {
    auto found = words.find(word);
    if (found == words.end()) return std::nullopt;
    return found->second;
}

// Sets how one ad format answers a load and a show: "own rewarded fill early" loads the ad and
// then has it closed early.
std::string OwnNetwork(const std::vector<std::string>& a) {
    static const std::map<std::string, own::Format> formats = {{"interstitial", own::Format::Interstitial},
                                                               {"interstitial_video", own::Format::InterstitialVideo},
                                                               {"rewarded", own::Format::RewardedVideo},
                                                               {"playable", own::Format::Playable},
                                                               {"panel", own::Format::Panel}};
    static const std::map<std::string, own::LoadAnswer> loads = {{"fill", own::LoadAnswer::Fill},
                                                                 {"nofill", own::LoadAnswer::NoFill},
                                                                 {"error", own::LoadAnswer::Error},
                                                                 {"timeout", own::LoadAnswer::TimeoutError},
                                                                 {"silent", own::LoadAnswer::Silent}};
    static const std::map<std::string, own::ShowAnswer> shows = {{"watch", own::ShowAnswer::Watch},
                                                                 {"early", own::ShowAnswer::CloseEarly},
                                                                 {"error", own::ShowAnswer::Error},
                                                                 {"silent", own::ShowAnswer::Silent}};
    // The count includes the word "own" itself, and is checked before any index is used.
    if (a.size() < 3 || a.size() > 4) return "script own FORMAT LOAD [SHOW]";
    auto format = Word(formats, a[1]);
    auto load = Word(loads, a[2]);
    // Without a fourth word the ad is watched to the end. The default is wrapped in an optional so
    // that both branches have one type, and an unknown word stays distinct from a missing one.
    auto show = a.size() == 4 ? Word(shows, a[3]) : std::optional(own::ShowAnswer::Watch);
    if (!format || !load || !show) return "script own FORMAT LOAD [SHOW]: unknown word";
    own::SetScript(*format, own::Script{*load, *show});
    return {};
}

ads::ScriptedAdNetwork* Network(const std::string& name) {
    if (name == "mediation") return &ads::ScriptedAdNetwork::Mediation();
    if (name == "kidoz") return &ads::ScriptedAdNetwork::Kidoz();
    if (name == "superawesome") return &ads::ScriptedAdNetwork::SuperAwesome();
    return nullptr;
}

// Handles two forms: one sets how a network will answer for an ad type, the other sends a single
// event at once. "network mediation rewarded nofill" is the first form, and "network mediation
// send closed rewarded" the second.
std::string OutsideNetwork(const std::vector<std::string>& a) {
    static const std::map<std::string, ads::Fill> fills = {
        {"fill", ads::Fill::Loaded}, {"nofill", ads::Fill::NoFill}, {"error", ads::Fill::Error}};
    static const std::map<std::string, ads::Ending> endings = {{"completed", ads::Ending::Completed},
                                                               {"early", ads::Ending::ClosedEarly},
                                                               {"error", ads::Ending::ShowError},
                                                               {"silent", ads::Ending::Silent}};
    static const std::map<std::string, ads::EventKind> events = {
        {"loaded", ads::EventKind::Loaded},  {"nofill", ads::EventKind::NoFill},
        {"opened", ads::EventKind::Opened},  {"rewarded", ads::EventKind::Rewarded},
        {"closed", ads::EventKind::Closed},  {"showerror", ads::EventKind::ShowError},
        {"clicked", ads::EventKind::Clicked}};
    constexpr const char* kUsage = "script network NAME TYPE FILL [ENDING], or script network NAME send EVENT TYPE";
    if (a.size() < 4 || a.size() > 5) return kUsage;
    ads::ScriptedAdNetwork* network = Network(a[1]);
    if (!network) return fmt::format("there is no ad network \"{}\"", a[1]);
    // Tested before the word is read as an ad type, so "send" cannot itself be the name of a type.
    if (a[2] == "send") {
        // Sending needs exactly five words. With four the event stays empty and the usage is
        // returned, so a[4] below is read only when it exists.
        auto event = a.size() == 5 ? Word(events, a[3]) : std::nullopt;
        if (!event) return kUsage;
        network->Send(ads::AdEvent{*event, a[4]});
        return {};
    }
    auto fill = Word(fills, a[3]);
    // The ending may be left out, and then the ad completes.
    auto ending = a.size() == 5 ? Word(endings, a[4]) : std::optional(ads::Ending::Completed);
    if (!fill || !ending) return kUsage;
    ads::AdScript script;
    script.fill = *fill;
    script.ending = *ending;
    // The ad type is passed on as typed; unlike the fill and the ending, it is not checked against
    // a table here.
    network->Script(a[2], script);
    return {};
}

std::string AdQuality(const std::vector<std::string>& a) {
    static const std::map<std::string, ads::AdQualitySdk::Answer> answers = {
        {"success", ads::AdQualitySdk::Answer::Success},
        {"failure", ads::AdQualitySdk::Answer::Failure},
        {"silent", ads::AdQualitySdk::Answer::Silent}};
    constexpr int kDefaultDelayMs = 50;
    if (a.size() < 2 || a.size() > 3) return "script adquality ANSWER [MILLISECONDS]";
    auto answer = Word(answers, a[1]);
    if (!answer) return "script adquality success|failure|silent [MILLISECONDS]";
    // Stays in force when the command has only two words, so "adquality success" answers with a
    // delay of 50 ms.
    int delay = kDefaultDelayMs;
    try {
        // std::stoi throws both for text that is no number and for one too large for an int;
        // either becomes the message below instead of ending the run.
        if (a.size() == 3) delay = std::stoi(a[2]);
    } catch (const std::exception&) {
        return fmt::format("\"{}\" is not a number of milliseconds", a[2]);
    }
    ads::AdQualitySdk::Get().Script(*answer, std::chrono::milliseconds(delay));
    return {};
}
}  // namespace

std::string ScriptStandIn(const std::vector<std::string>& args) {
    // Must come first, since the tests below read args[0].
    if (args.empty()) return "script takes what to script";
    if (args[0] == "own") return OwnNetwork(args);
    if (args[0] == "network") return OutsideNetwork(args);
    if (args[0] == "adquality") return AdQuality(args);
    return fmt::format("there is no stand-in \"{}\" to script", args[0]);
}

}  // namespace playtest_game
