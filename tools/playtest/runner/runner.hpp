// Runs a playtest script against the real game off screen, on a virtual clock that starts at the real time. Input
// goes through the real pointer path at the target's place on screen, so a covered or off-screen target fails. Any
// failed step or counted error ends the run with the line that caused it.
#pragma once

#include "playtest/runner/script.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Object;
class RenderService;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace playtest {

struct Options {
    std::filesystem::path dataDir;
    // A saved game copied into the data folder before the game starts, so the run never writes to it.
    std::filesystem::path fromSave;
    std::filesystem::path settings;
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    // The script as read, for a relaunch to read again; steps on lines before `firstLine` have run already.
    std::string scriptText;
    int firstLine = 0;
    // Texts of the errors the script expects: a logged error that holds one of them fails nothing.
    std::vector<std::string> allowedErrors;
    // The script records the mix, so the run plays its sound through the in-memory mixer instead of none.
    bool hear = false;
};

// What the program under test adds to the runner.
struct Game {
    // Registers the scenes and starts the first one.
    std::function<void(engine::Engine&, const Options&)> start;
    // Gets from wherever the game is to the named scene by the game's own way of changing scenes.
    std::function<void(engine::Engine&, const std::string& scene)> enter;
    // Numbers that conditions ask for: ("stat", key) and ("money", ""); ("held", "") is 1 while the finger holds
    // something it picked up. None when the game has no such thing.
    std::function<std::optional<double>(const std::string& kind, const std::string& key)> value;
    // Sets such a number, as a saved game would hold it; false when the game has no such thing.
    std::function<bool(const std::string& kind, const std::string& key, double value)> set;
    // `script WHAT ...`: how a stand-in of the game (an ad network, a service) answers from now on. Empty when done,
    // else what was wrong.
    std::function<std::string(const std::vector<std::string>& args)> script;
    // Sets a text stat; false when the game has no such thing.
    std::function<bool(const std::string& key, const std::string& text)> setText;
    // What the named scripted player would tap now (a target as `tap` takes it); none while it has nothing to do.
    std::function<std::optional<std::string>(const std::string& player)> move;
    // A game's player: its next move in the named game, or none while it has nothing to do. A move is a press at
    // `from`, a sideways drag by `dragPixels` and a tap at `from`.
    struct BotMove {
        glm::vec2 from{0.0f};
        float dragPixels = 0;
    };
    std::function<std::optional<BotMove>(const std::string& game)> botMove;
};

class Recorder;

class StepFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Runner {
public:
    Runner(Options options, Game game);
    ~Runner();

    // Returns the process's exit code; failures are printed with their line.
    int Run(const std::vector<Step>& steps);

private:
    // How often the run has opened each scene, by build index.
    std::map<int, int> sceneOpenings_;
    // When the last scene change began (the old scene's unloading), and how long building the new one took.
    double scene_change_started_ms_ = 0;
    double scene_build_ms_ = 0;
    struct Target {
        glm::vec2 point;
        glm::vec4 rect;
        engine::Object* object;
    };

    void Execute(const Step& step);
    void Tick(int frames = 1);
    void Play(double seconds);
    void Away(double seconds);
    // `clock S`: the wall clock jumps by S seconds (back when S is negative) while the game keeps playing, as when
    // the device's owner sets its time.
    void JumpClock(double seconds);
    // `memory`: prints the process's resident and peak resident memory, for runs that look for growth.
    void PrintMemory() const;
    // Fails the step on any error logged since the start that the script does not allow.
    void CheckErrors();
    void CountError(const std::string& message);
    // After a failed step: quits as closing the window does, which writes the closing save.
    void CloseAfterFailure();

    std::optional<Target> Find(const std::string& name) const;
    // Why a touch at the target's middle would not reach it now (off screen, covered, not shown yet, fading in, not
    // interactable); none when it would.
    std::optional<std::string> Refusal(const Target& target) const;
    // On screen, and a tap at its middle would reach it.
    bool Reachable(const std::string& name) const;
    // Why the named target cannot be tapped now, in words, for failures.
    std::string WhyNot(const std::string& name) const;
    Target Reach(const std::string& name) const;
    void Tap(const std::string& name);
    // `find`: drags the view sideways until the target answers to touch somewhere on it, then taps it there.
    void FindAndTap(const std::string& name);
    // Taps whatever lies under a shown pointer (a hint hand that lets touches through).
    void Follow(const std::string& name);
    // Puts a finger down, and keeps it there, where a shown hint hand points.
    void Hold(const std::string& name);
    glm::vec2 Fingertip(const std::string& name) const;
    // Rides the surf runner for so many seconds: jumps and crouches before what lies ahead, through the pointer.
    void Surf(double seconds);
    void Press(const std::string& name);
    void MoveTo(const std::string& name, double seconds);
    void Release();
    void Drag(const std::string& from, const std::string& to);
    // Picks the first target up and carries it towards the second, wherever that is now: off screen the finger
    // waits at the window's edge while the view follows, and lets go once it is over the second target. When the
    // first does not come along (it was busy), the finger lets go and tries again while time is left.
    void Carry(const std::string& what, const std::string& onto, double seconds);
    // Swipes the room towards the target until it can be tapped.
    void Seek(const std::string& name, double seconds);
    // `swipe DX [S]`: swipes the view DX pixels sideways over S seconds, from where the finger takes hold of nothing
    // (no pet, no carried toy), and rests the finger before letting go so the view stops with it.
    void Swipe(float dx, double seconds);
    // A finger put down at `from` and moved to `to` over so many frames, still down at the end.
    void Stroke(glm::vec2 from, glm::vec2 to, int frames);
    void Key(const std::string& name);
    void Set(const std::vector<std::string>& args);
    void Type(const std::string& text);
    void Resize(const std::string& size);
    void Enter(const std::string& scene);
    void List() const;
    void Shot(const std::string& file);
    // Random taps and drags; with `stay`, a tap that leaves the scene is followed by the way back into it.
    void Monkey(double seconds, bool stay);
    void Bench(double seconds);
    void Bot(const std::string& game, double seconds);
    // Quits as closing the window does and starts the game again; `away` seconds of wall clock pass in between.
    [[noreturn]] void Relaunch(double away = 0);
    // The virtual wall clock where the last run on the data folder left it, and keeping it there for the next.
    static std::optional<double> LastClock(const std::filesystem::path& data);
    void KeepClock(double later = 0) const;

    // A number that `value KIND KEY` compares: the time scale and the places of objects here, the rest from the game.
    std::optional<double> Value(const std::string& kind, const std::string& key) const;
    // The target's skeleton (its own or the first below it), what it plays on a track, and on every track, in words.
    engine::SkeletonAnimation* SkeletonOf(const std::string& name) const;
    const engine::TrackEntry* Track(const std::string& name, int track) const;
    std::string Playing(const std::string& name) const;
    // `record FILE.wav`: keeps the mix from now on, written when the run ends.
    void Record(const std::string& file);
    // `loudness MEASURE OP N`: a level of the mix since the recording began or the last other condition held.
    bool Loudness(const Condition& condition) const;
    // The levels measured for a loudness condition, for its message.
    std::string DescribeLevels() const;
    bool Holds(const Condition& condition) const;
    bool HoldsAsWritten(const Condition& condition) const;
    // The first clip of the `heard` window that has that name (or is a variant of that group) and that no earlier
    // condition matched.
    std::optional<std::size_t> HeardClip(const std::string& name) const;
    // A `heard` that held takes its clip: a later `heard` needs the clip to start again.
    void Matched(const Condition& condition);
    std::string Describe(const Condition& condition) const;
    void Expect(const std::vector<std::string>& words);
    void Until(const std::vector<std::string>& words);
    // The game's scripted player taps through the pointer until the condition holds.
    void PlayBot(const std::vector<std::string>& words);

    Options options_;
    Game game_;
    std::unique_ptr<engine::Engine> engine_;
    // Goes before the engine it renders.
    std::unique_ptr<Recorder> recorder_;
    engine::RenderService* render_ = nullptr;
    glm::vec2 pointer_{0.0f};
    bool pressed_ = false;
    // Every clip the run has started, in order. `heard` looks at those from `heard_from_` on: the clips started since
    // the previous step that played time began (the waits after it included), less those an earlier `heard` matched.
    std::vector<std::string> clips_;
    std::size_t heard_from_ = 0;
    // `loudness` looks at the mix since the recording began or the last condition of another kind held, so that
    // several levels of one stretch may be compared in a row.
    double level_since_ = 0;
    std::set<std::size_t> matched_;
    // Frames played so far, to tell the steps that play time from those that only look.
    std::uint64_t frames_ = 0;
    int line_ = 0;
    // Logged errors that the script does not allow, and the first of them, for the failure's message.
    int errors_ = 0;
    std::string first_error_;
    std::uint64_t log_listener_ = 0;
};

// Parses the command line, reads the script and runs it. `argv` as main gets it.
int Main(int argc, char** argv, Game game);

}  // namespace playtest
