#include "playtest/runner/runner.hpp"

#include "playtest/runner/runner_record.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace playtest {
namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kMoveSeconds = 0.3;
constexpr double kDragSeconds = 0.5;
constexpr double kSeekSeconds = 60;
constexpr double kSwipeSeconds = 1;
constexpr double kCarrySeconds = 15;
constexpr double kDefaultWithin = 10.0;
constexpr int kFramesAfterEnter = 3;
constexpr std::uint64_t kSceneSeedStride = 1000003;
constexpr std::uint64_t kOpeningStride = 7919;
// Ten seconds of play.
constexpr std::uint64_t kKeepClockFrames = 600;

double WallMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

Runner::Runner(Options options, Game game) : options_(std::move(options)), game_(std::move(game)) {
    engine::ResetCountedErrors();
    // Every error line counts, whoever logs it: failed callbacks and missing assets log theirs too.
    // Each line says when in the run it was logged, in seconds of the virtual clock since the start.
    engine::log::SetStamp([] { return fmt::format("@{:.3f}", engine::Time::unscaledTime()); });
    log_listener_ = engine::log::Listen([this](const std::string& message, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error || type == engine::LogType::Assert || type == engine::LogType::Exception)
            CountError(message);
    });
    // Scripted runs are as fast as they can be and heard only through the log of started clips, unless they record.
    engine::Audio::UseBackend(options_.hear ? engine::AudioBackend::Loopback : engine::AudioBackend::Silent);
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.seed = options_.seed, .virtual_clock = true});
    if (options_.hear) recorder_ = std::make_unique<Recorder>(*engine_);
    // The clock starts at the real time, or later where an earlier run on the same folder left it.
    if (!options_.dataDir.empty())
        if (std::optional<double> last = LastClock(options_.dataDir); last && *last > engine::WallClock::NowSeconds())
            engine::WallClock::UseVirtual(
                engine::WallClock::TimePoint(std::chrono::duration_cast<engine::WallClock::TimePoint::duration>(
                    std::chrono::duration<double>(*last))));
    render_ = &engine_->Get<engine::RenderService>();
    engine::WindowOptions window;
    window.width = options_.width;
    window.height = options_.height;
    window.offscreen = true;
    window.vsync = false;
    render_->Open(window);
    engine_->Get<engine::EventSystem>();
    engine_->Get<engine::Audio>().started.Connect(
        engine::Id{}, [this](const engine::Audio::Heard& heard) { clips_.push_back(heard.clip); });
    // Each scene the run opens draws its random numbers from a start of its own (the run's seed, the scene, and how
    // often the run has opened it), so what a scene decides does not hang on how much the scenes before it drew.
    // The benchmark reports how long the latest scene change took, from the old scene's unloading to the new one
    // woken; its first picture is timed by the benchmark itself.
    engine_->sceneUnloaded.Connect([this](engine::Scene&) { scene_change_started_ms_ = WallMilliseconds(); });
    engine_->sceneLoaded.Connect(
        [this](engine::Scene&) { scene_build_ms_ = WallMilliseconds() - scene_change_started_ms_; });
    engine_->sceneLoaded.Connect([this](engine::Scene& scene) {
        const int opened = sceneOpenings_[scene.buildIndex()]++;
        engine::random::Seed(options_.seed * kSceneSeedStride + std::uint64_t(scene.buildIndex()) * kOpeningStride +
                             std::uint64_t(opened));
    });
    if (game_.start) game_.start(*engine_, options_);
    CheckErrors();
}

Runner::~Runner() {
    engine::log::Unlisten(log_listener_);
    engine::log::SetStamp({});
}

int Runner::Run(const std::vector<Step>& steps) {
    try {
        for (const Step& step : steps) {
            if (step.line < options_.firstLine) continue;
            line_ = step.line;
            const std::uint64_t frames_before = frames_;
            const std::size_t clips_before = clips_.size();
            Execute(step);
            CheckErrors();
            // A wait belongs to the step before it: `tap Bell`, `wait 1`, `expect heard Ding` hears the tap's ding.
            if (frames_ != frames_before && step.verb != "wait") heard_from_ = clips_before;
        }
        line_ = 0;
        engine_->Quit();
        Tick();
        KeepClock();
        CheckErrors();
    } catch (const std::exception& failure) {
        if (line_ > 0)
            fmt::print(stderr, "playtest: line {}: {}\n", line_, failure.what());
        else
            fmt::print(stderr, "playtest: at the end: {}\n", failure.what());
        CloseAfterFailure();
        return 1;
    }
    return 0;
}

void Runner::CloseAfterFailure() {
    // The game still quits as closing the window does, so that its data folder shows the state the run reached.
    if (!engine_ || line_ == 0) return;
    try {
        engine_->Quit();
        engine_->Frame(kFrame);
        KeepClock();
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: the closing save failed: {}\n", error.what());
    }
}

void Runner::CountError(const std::string& message) {
    for (const std::string& allowed : options_.allowedErrors)
        if (message.find(allowed) != std::string::npos) return;
    if (errors_++ == 0) first_error_ = message;
}

void Runner::CheckErrors() {
    if (errors_ > 0)
        throw StepFailed(fmt::format("{} error(s) were logged that the script does not allow, the first: \"{}\"",
                                     errors_, first_error_));
}

void Runner::Tick(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine_->Frame(kFrame);
        ++frames_;
        // Kept as the run goes too, so that a run that is killed leaves the clock near where it was.
        if (frames_ % kKeepClockFrames == 0) KeepClock();
        CheckErrors();
    }
}

void Runner::Play(double seconds) {
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    Tick(frames);
}

void Runner::Away(double seconds) {
    engine_->Pause(true);
    engine::WallClock::Advance(seconds);
    engine_->Pause(false);
    Tick();
}

void Runner::Execute(const Step& step) {
    const auto& a = step.args;
    const std::string& verb = step.verb;
    if (verb == "wait") return Play(std::stod(a[0]));
    if (verb == "tap") return Tap(a[0]);
    if (verb == "find") return FindAndTap(a[0]);
    if (verb == "surf") return Surf(std::stod(a[0]));
    if (verb == "press") return Press(a[0]);
    if (verb == "follow") return Follow(a[0]);
    if (verb == "hold") return Hold(a[0]);
    if (verb == "seek") return Seek(a[0], a.size() > 1 ? std::stod(a[1]) : kSeekSeconds);
    if (verb == "swipe") return Swipe(std::stof(a[0]), a.size() > 1 ? std::stod(a[1]) : kSwipeSeconds);
    if (verb == "move") return MoveTo(a[0], a.size() > 1 ? std::stod(a[1]) : kMoveSeconds);
    if (verb == "release") return Release();
    if (verb == "drag") return Drag(a[0], a[1]);
    if (verb == "carry") return Carry(a[0], a[1], a.size() > 2 ? std::stod(a[2]) : kCarrySeconds);
    if (verb == "type") return Type(a[0]);
    if (verb == "key") return Key(a[0]);
    if (verb == "expect") return Expect(a);
    if (verb == "until") return Until(a);
    if (verb == "away") return Away(std::stod(a[0]));
    if (verb == "clock") return JumpClock(std::stod(a[0]));
    if (verb == "memory") return PrintMemory();
    if (verb == "resize") return Resize(a[0]);
    if (verb == "enter") return Enter(a[0]);
    if (verb == "list") return List();
    if (verb == "shot") return Shot(a[0]);
    if (verb == "record") return Record(a[0]);
    if (verb == "monkey") {
        if (a.size() == 2 && a[1] != "stay")
            throw StepFailed("monkey takes seconds and, to keep to its scene, \"stay\"");
        return Monkey(std::stod(a[0]), a.size() == 2);
    }
    if (verb == "bench") return Bench(std::stod(a[0]));
    if (verb == "set") return Set(a);
    if (verb == "play") return PlayBot(a);
    if (verb == "bot") return Bot(a[0], std::stod(a[1]));
    if (verb == "allow") return;
    if (verb == "script") {
        if (!game_.script) throw StepFailed("this game has no stand-ins to script");
        if (std::string wrong = game_.script(a); !wrong.empty()) throw StepFailed(wrong);
        return Tick();
    }
    if (verb == "relaunch") Relaunch();
    if (verb == "closed") Relaunch(std::stod(a[0]));
    throw StepFailed(fmt::format("unknown step \"{}\"", verb));
}

void Runner::Set(const std::vector<std::string>& args) {
    if (args[0] == "text") {
        if (args.size() != 3 || !game_.setText || !game_.setText(args[1], args[2]))
            throw StepFailed("the game cannot set that text stat");
        return Tick();
    }
    const std::string& key = args.size() == 3 ? args[1] : std::string();
    if (!game_.set || !game_.set(args[0], key, std::stod(args.back())))
        throw StepFailed(fmt::format("the game cannot set \"{}\"", args[0]));
    Tick();
}

void Runner::Key(const std::string& name) {
    engine::Input::FeedKey(name, true);
    Tick();
    engine::Input::FeedKey(name, false);
    Tick();
}

void Runner::Type(const std::string& text) {
    engine::Input::FeedText(text);
    Tick();
}

void Runner::Resize(const std::string& size) {
    int width = 0;
    int height = 0;
    if (std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        throw StepFailed(fmt::format("bad size \"{}\"", size));
    render_->window()->Resize(width, height);
    Tick();
}

void Runner::Enter(const std::string& scene) {
    if (!engine_->HasScene(scene)) throw StepFailed(fmt::format("there is no scene \"{}\"", scene));
    if (game_.enter)
        game_.enter(*engine_, scene);
    else
        engine_->LoadScene(scene);
    Tick(kFramesAfterEnter);
    if (engine_->activeScene().name() != scene)
        throw StepFailed(fmt::format("entered \"{}\" but the scene is \"{}\"", scene, engine_->activeScene().name()));
}

void Runner::Shot(const std::string& file) {
    render_->DrawFrame();
    render_->SavePng(file);
    fmt::print("playtest: saved {}\n", file);
}

}  // namespace playtest
