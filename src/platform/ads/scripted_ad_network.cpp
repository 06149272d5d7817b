/*
 * Plays an ad network from a script: Load and Show look up the script for the ad type and queue
 * the events it calls for through Later. Later counts frames by reposting itself to the main
 * thread, then Send updates the ready set and calls the listener. A Loaded event makes a type and
 * placement ready, and Show uses that up. Reset starts a new generation, which cuts off events
 * still queued.
 */
#include "platform/ads/scripted_ad_network.hpp"

#include "engine/io/tasks.hpp"

#include <fmt/format.h>

namespace platform::ads {

ScriptedAdNetwork& ScriptedAdNetwork::Mediation() {
    static ScriptedAdNetwork network("mediation");
    return network;
}

ScriptedAdNetwork& ScriptedAdNetwork::Kidoz() {
    static ScriptedAdNetwork network("kidoz");
    return network;
}

ScriptedAdNetwork& ScriptedAdNetwork::SuperAwesome() {
    static ScriptedAdNetwork network("superawesome");
    return network;
}

void ScriptedAdNetwork::Initialize(const std::vector<std::string>& _keys) {
    calls_.push_back(fmt::format("init {}", fmt::join(_keys, ",")));
    initialized_ = true;
}

std::string ScriptedAdNetwork::MetaData(const std::string& _key) const {
    // Searches from the newest entry back, so when a key was set twice the later value wins. An
    // unknown key gives an empty string.
    for (auto it = metadata_.rbegin(); it != metadata_.rend(); ++it)
        if (it->first == _key) return it->second;
    return {};
}

AdScript ScriptedAdNetwork::ScriptFor(const std::string& type) const {
    auto found = scripts_.find(type);
    return found == scripts_.end() ? AdScript{} : found->second;
}

// Later(3, event) reposts itself with 2, then with 1, and sends on the third turn. Counts of 1 and
// below send on the first.
void ScriptedAdNetwork::Later(int frames, AdEvent event) {
    unsigned generation = generation_;
    engine::io::MainThread::Here().Post([this, frames, event = std::move(event), generation] {
        if (generation != generation_) return;
        if (frames > 1) {
            Later(frames - 1, event);
            return;
        }
        Send(event);
    });
}

void ScriptedAdNetwork::Send(const AdEvent& _event) {
    // Marked ready before the listener hears of it, so a listener may call IsReady or Show
    // straight away.
    if (_event.kind == EventKind::Loaded) ready_.insert({_event.type, _event.placement});
    if (listener_) listener_(_event);
}

void ScriptedAdNetwork::Load(const std::string& _type, int _placement) {
    calls_.push_back(fmt::format("load {} {}", _type, _placement));
    switch (ScriptFor(_type).fill) {
        case Fill::Loaded:
            Later(1, {EventKind::Loaded, _type, _placement, {}});
            break;
        case Fill::NoFill:
            Later(1, {EventKind::NoFill, _type, _placement, "no fill"});
            break;
        case Fill::Error:
            Later(1, {EventKind::LoadError, _type, _placement, "network error"});
            break;
    }
}

bool ScriptedAdNetwork::IsReady(const std::string& _type, int _placement) const {
    return ready_.contains({_type, _placement});
}

bool ScriptedAdNetwork::Show(const std::string& _type, int _placement) {
    calls_.push_back(fmt::format("show {} {}", _type, _placement));
    // One load pays for one show: a second Show without a new Loaded event returns false. The call
    // is recorded either way.
    if (!ready_.erase({_type, _placement})) return false;
    AdScript script = ScriptFor(_type);
    if (script.ending == Ending::ShowError) {
        Later(1, {EventKind::ShowError, _type, _placement, "show failed"});
        return true;
    }
    if (script.ending == Ending::Silent) return true;
    Later(1, {EventKind::Opened, _type, _placement, {}});
    if (script.impression) Later(2, {EventKind::Impression, _type, _placement, {}, script.impression});
    Later(1, {EventKind::Started, _type, _placement, {}});
    // With 2 frames on screen, close is 3: Opened and Started arrive in frame 1, Rewarded and
    // Ended in frame 2, Closed in frame 3.
    int close = 1 + script.frames_on_screen;
    bool completes = script.ending == Ending::Completed;
    if (completes && script.reward_frames_after_close < 0) {
        Later(close - 1, {EventKind::Rewarded, _type, _placement, {}});
        Later(close - 1, {EventKind::Ended, _type, _placement, {}});
    }
    Later(close, {EventKind::Closed, _type, _placement, {}});
    // With a reward delay of 2 and the same 2 frames on screen, Closed comes in frame 3 and
    // Rewarded in frame 5; this path sends no Ended.
    if (completes && script.reward_frames_after_close >= 0)
        Later(close + script.reward_frames_after_close, {EventKind::Rewarded, _type, _placement, {}});
    return true;
}

void ScriptedAdNetwork::Reset() {
    // Queued events carry the old number and drop themselves when their turn comes.
    ++generation_;
    initialized_ = false;
    paused_ = false;
    consent_.reset();
    metadata_.clear();
    listener_ = nullptr;
    scripts_.clear();
    ready_.clear();
    calls_.clear();
}

}  // namespace platform::ads
