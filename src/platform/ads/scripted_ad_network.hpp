// The desktop's stand-in for an outside ad network's SDK. It takes the calls a network SDK takes (start-up, consent
// and metadata, load, ready test, show) and answers with the events such an SDK sends, each in a later frame on the
// main thread. Nothing fills unless a test scripts it: every load answers no fill until `Script` says otherwise.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform::ads {

enum class Fill { NoFill, Loaded, Error };
enum class Ending { Completed, ClosedEarly, ShowError, Silent };

// What the mediation network reports of one shown ad: where it came from and what it earned.
struct AdImpression {
    std::string instance_id;
    std::string instance_name;
    std::string auction_id;
    std::string ad_network;
    std::string placement_name;
    std::string ad_unit;
    std::optional<double> revenue;
};

struct AdScript {
    Fill fill = Fill::NoFill;
    Ending ending = Ending::Completed;
    // A rewarded video's reward event comes this many frames after its close instead of before it.
    int reward_frames_after_close = -1;
    // Frames between the open and the close.
    int frames_on_screen = 2;
    // Reported a frame after the open, when the network has impression data for its shows.
    std::optional<AdImpression> impression;
};

enum class EventKind {
    Loaded,
    NoFill,
    LoadError,
    Opened,
    Impression,
    Started,
    Rewarded,
    Ended,
    Closed,
    ShowError,
    Clicked
};

struct AdEvent {
    EventKind kind;
    std::string type;
    int placement = 0;
    std::string message;
    std::optional<AdImpression> impression;
};

class ScriptedAdNetwork {
public:
    explicit ScriptedAdNetwork(std::string name) : name_(std::move(name)) {}

    // The three outside networks the game can be configured with.
    static ScriptedAdNetwork& Mediation();
    static ScriptedAdNetwork& Kidoz();
    static ScriptedAdNetwork& SuperAwesome();

    const std::string& name() const { return name_; }
    void Initialize(const std::vector<std::string>& _keys);
    bool initialized() const { return initialized_; }
    void SetConsent(bool _consent) { consent_ = _consent; }
    std::optional<bool> consent() const { return consent_; }
    void SetMetaData(const std::string& _key, const std::string& _value) { metadata_.emplace_back(_key, _value); }
    const std::vector<std::pair<std::string, std::string>>& metadata() const { return metadata_; }
    std::string MetaData(const std::string& _key) const;
    void SetPaused(bool _paused) { paused_ = _paused; }
    bool paused() const { return paused_; }

    void SetListener(std::function<void(const AdEvent&)> _listener) { listener_ = std::move(_listener); }

    // How every later load and show of this type goes.
    void Script(const std::string& _type, AdScript _script) { scripts_[_type] = _script; }
    void Load(const std::string& _type, int _placement = 0);
    bool IsReady(const std::string& _type, int _placement = 0) const;
    // False when nothing is ready; otherwise the show's events follow in later frames.
    bool Show(const std::string& _type, int _placement = 0);
    // Sends an event now, as the SDK would on its own (tests).
    void Send(const AdEvent& _event);

    // Every call taken, as "load video 0", "show interstitial 0", "init k1,k2".
    const std::vector<std::string>& calls() const { return calls_; }
    void Reset();

private:
    AdScript ScriptFor(const std::string& type) const;
    void Later(int frames, AdEvent event);

    std::string name_;
    bool initialized_ = false;
    bool paused_ = false;
    std::optional<bool> consent_;
    std::vector<std::pair<std::string, std::string>> metadata_;
    std::function<void(const AdEvent&)> listener_;
    std::map<std::string, AdScript> scripts_;
    std::set<std::pair<std::string, int>> ready_;
    std::vector<std::string> calls_;
    // Bumped by Reset, so that events still on their way from before are dropped.
    unsigned generation_ = 0;
};

}  // namespace platform::ads
