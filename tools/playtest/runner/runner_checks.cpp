// The conditions of expect and until, and the benchmark.
#include "playtest/runner/runner.hpp"

#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/text/text_renderer.hpp"
#include "engine/ui/text.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace playtest {
namespace {
// The same step that Tick in runner.cpp gives the engine. Until adds it once per Tick, so the two
// must stay equal or its time limit drifts.
constexpr double kFrame = 1.0 / 60.0;

// "name-0" followed by digits only.
bool IsVariantOf(std::string_view clip, std::string_view group) {
    // For the group "Ding" the stem is "Ding-0": "Ding-01" and "Ding-012" match, "Ding-1" and
    // "Ding-10" do not.
    std::string stem = std::string(group) + "-0";
    // A clip no longer than the stem is refused first, since all_of is true for an empty range and
    // would accept a bare "Ding-0".
    if (clip.size() <= stem.size() || !clip.starts_with(stem)) return false;
    return std::all_of(clip.begin() + std::ptrdiff_t(stem.size()), clip.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}
// Seconds of game time that Until and PlayBot allow when the script gives no `within`.
constexpr double kDefaultWithin = 10.0;
// An odd count, so that the median is the middle run: index 0.5 * 4 = 2 of the five sorted times.
constexpr int kFloorRuns = 5;

// Points into the component, so use it before the next frame can change or destroy the object. The
// UI text wins when an object has both kinds; null means it has neither.
const std::string* TextOf(const engine::Object& object) {
    if (auto* text = object.GetComponent<engine::Text>()) return &text->text;
    if (auto* text = object.GetComponent<engine::TextRenderer>()) return &text->text;
    return nullptr;
}

// Takes a copy because it sorts, which leaves the caller's samples in frame order.
double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Rounds down to a real sample and does not interpolate: with 600 values, share 0.99 gives
    // 0.99 * 599 = 593.01, so index 593. The clamp keeps a share outside 0 to 1 within the list.
    auto index = std::size_t(std::clamp(share * double(values.size() - 1), 0.0, double(values.size() - 1)));
    return values[index];
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
}  // namespace

// The inequality flips the answer for a `not` condition. A StepFailed thrown below passes straight
// through, so `not` does not turn a question the game cannot answer into a success.
bool Runner::Holds(const Condition& c) const {
    return HoldsAsWritten(c) != c.negated;
}

// Returns the index rather than the name, because the same clip may have started several times and
// each start is matched on its own.
std::optional<std::size_t> Runner::HeardClip(const std::string& name) const {
    // A group's name stands for any of its numbered variants ("-01" to "-09"); a clip that an earlier condition
    // matched is not heard again.
    for (std::size_t i = heard_from_; i < clips_.size(); ++i)
        if ((clips_[i] == name || IsVariantOf(clips_[i], name)) && !matched_.contains(i)) return i;
    return std::nullopt;
}

// Called right after Holds with no frame in between, so HeardClip finds the very clip that made
// the condition true. With two Dings in the window, two `expect heard Ding` steps pass and a third
// fails. A negated `heard` found no clip and has none to take.
void Runner::Matched(const Condition& c) {
    if (c.kind == "heard" && !c.negated)
        if (auto clip = HeardClip(c.args[0])) matched_.insert(*clip);
    if (c.kind != "loudness") level_since_ = engine::Time::unscaledTime();
}

// Answers the condition without its `not`. Something that is merely absent from the screen gives
// false, which Until can wait out; a number or skeleton that cannot be had throws and ends the
// step at once. It changes nothing itself: Matched does the bookkeeping once a condition has held.
bool Runner::HoldsAsWritten(const Condition& c) const {
    const auto& a = c.args;
    if (c.kind == "scene") return engine_->activeScene().name() == a[0];
    if (c.kind == "visible" || c.kind == "hidden") {
        auto target = Find(a[0]);
        // The rectangle is left, top, right, bottom in screen pixels. Any overlap with the window
        // is enough: one reaching from x = -50 to 10 counts as visible, one ending at -5 does not.
        bool visible = target && target->rect.z >= 0 && target->rect.w >= 0 &&
                       target->rect.x < float(engine::Screen::width()) &&
                       target->rect.y < float(engine::Screen::height());
        // A name that Find does not know is hidden too, so `hidden` also passes for a misspelt
        // name.
        return c.kind == "visible" ? visible : !visible;
    }
    if (c.kind == "shown") {
        // Shown somewhere in the scene, on screen or beside it (a pet's bubble while the view is elsewhere).
        auto target = Find(a[0]);
        return target && target->object;
    }
    if (c.kind == "tappable") {
        return Reachable(a[0]);
    }
    if (c.kind == "covers") {
        // Its pictures reach past every edge of the window: nothing behind it shows.
        // A picture scaled to fill the window exactly meets its edges, give or take the rounding of its corners.
        constexpr float kEdgeSlack = 1.0f;
        auto target = Find(a[0]);
        // In a 1280x720 window, a rectangle from 0.6,0 to 1279.4,720 still covers; one that starts
        // at x = 1.5 does not.
        return target && target->object && target->rect.x <= kEdgeSlack && target->rect.y <= kEdgeSlack &&
               target->rect.z >= float(engine::Screen::width()) - kEdgeSlack &&
               target->rect.w >= float(engine::Screen::height()) - kEdgeSlack;
    }
    if (c.kind == "inside") {
        // The middle of the first target's rectangle on screen lies within the second's (an item on the shelf).
        auto inner = Find(a[0]);
        auto outer = Find(a[1]);
        if (!inner || !outer) return false;
        // An inner rectangle from x = 100 to 200 has its middle at 150, so it may stick out of the
        // outer one by up to half its width. The edges themselves count as inside.
        glm::vec2 middle{(inner->rect.x + inner->rect.z) * 0.5f, (inner->rect.y + inner->rect.w) * 0.5f};
        return middle.x >= outer->rect.x && middle.x <= outer->rect.z && middle.y >= outer->rect.y &&
               middle.y <= outer->rect.w;
    }
    if (c.kind == "shows") {
        // The target's text, or any text shown below it.
        auto target = Find(a[0]);
        if (!target || !target->object) return false;
        // Looks for a part of the text in UI texts, while `text` below wants the whole text equal
        // and reads a TextRenderer as well.
        for (const auto* text : target->object->GetComponentsInChildren<engine::Text>())
            if (text->text.find(a[1]) != std::string::npos) return true;
        return false;
    }
    if (c.kind == "text") {
        // When Find gives a target, its object is the one compared. Otherwise every active object
        // of that name, in all scenes, is a candidate, and the first that has a text decides;
        // later ones are not tried.
        auto target = Find(a[0]);
        for (engine::Scene* scene : engine_->scenes())
            for (auto& object : scene->objects())
                if (object->activeInHierarchy() && (target ? object.get() == target->object : object->name() == a[0]))
                    if (const std::string* text = TextOf(*object)) return *text == a[1];
        return false;
    }
    if (c.kind == "heard") return HeardClip(a[0]).has_value();
    if (c.kind == "loudness") return Loudness(c);
    if (c.kind == "wears") {
        // Both words travel as one key joined by a space, which the game's `value` function has to
        // split again.
        std::optional<double> worn = game_.value ? game_.value(c.kind, a[0] + " " + a[1]) : std::nullopt;
        if (!worn) throw StepFailed("this game has no pets to dress");
        return *worn == 1;
    }
    if (c.kind == "pets") {
        // The game counts the pets that are not free; all are free when it counts none.
        std::optional<double> held = game_.value ? game_.value(c.kind, a[0]) : std::nullopt;
        if (!held) throw StepFailed("this game has no pets to look at");
        return *held == 0;
    }
    if (c.kind == "value") {
        // A number the game keeps about one of its things: `value KIND KEY OP N`.
        std::optional<double> value = Value(a[0], a[1]);
        // No value is a failure and not a false, so a wrong kind or key stops an `until` on its
        // first check instead of running out its time.
        if (!value) throw StepFailed(fmt::format("this game has no {} {} to compare", a[0], a[1]));
        return Compare(*value, a[2], std::stod(a[3]));
    }
    if (c.kind == "plays") {
        // The skeleton of the target, or the first one below it, plays that animation on that track now.
        const engine::TrackEntry* entry = Track(a[0], std::stoi(a[1]));
        // An empty track gives a null entry and so false; a target without any skeleton makes
        // Track throw.
        return entry && entry->animationName() == a[2];
    }
    // Every kind without a case of its own ends here. `stat` carries a key before the operator,
    // the others do not: `stat fed >= 3` asks for the key "fed", `money >= 3` for the empty key,
    // and both compare with 3.
    std::string key = c.kind == "stat" ? a[0] : std::string();
    const std::string& op = c.kind == "stat" ? a[1] : a[0];
    double wanted = std::stod(c.kind == "stat" ? a[2] : a[1]);
    std::optional<double> value = game_.value ? game_.value(c.kind, key) : std::nullopt;
    if (!value) throw StepFailed(fmt::format("this game has no {} to compare", c.kind));
    return Compare(*value, op, wanted);
}

// Time scale and positions are answered from the engine first, so a game's own `value` is not
// asked about `position` or `time scale`.
std::optional<double> Runner::Value(const std::string& kind, const std::string& key) const {
    if (kind == "time" && key == "scale") return engine::Time::scale();
    if (kind == "position") {
        // "NAME.x", ".y" or ".z": where the object stands in the world; ".sx" or ".sy": its middle on screen.
        const std::size_t dot = key.rfind('.');
        if (dot == std::string::npos) return std::nullopt;
        auto target = Find(key.substr(0, dot));
        if (!target || !target->object) return std::nullopt;
        const std::string axis = key.substr(dot + 1);
        const glm::vec3 at = target->object->transform().position();
        if (axis == "x") return at.x;
        if (axis == "y") return at.y;
        if (axis == "z") return at.z;
        if (axis == "sx") return target->point.x;
        if (axis == "sy") return target->point.y;
        return std::nullopt;
    }
    return game_.value ? game_.value(kind, key) : std::nullopt;
}

engine::SkeletonAnimation* Runner::SkeletonOf(const std::string& name) const {
    auto target = Find(name);
    if (!target || !target->object) return nullptr;
    // With several skeletons below the target, the first in the list is the one that counts, both
    // for the check and for the message.
    auto skeletons = target->object->GetComponentsInChildren<engine::SkeletonAnimation>();
    return skeletons.empty() ? nullptr : skeletons.front();
}

// Throws when there is no skeleton at all, but gives null for one that is not valid or has nothing
// on that track, so an `until plays` can wait for the animation to start.
const engine::TrackEntry* Runner::Track(const std::string& name, int track) const {
    engine::SkeletonAnimation* skeleton = SkeletonOf(name);
    if (!skeleton) throw StepFailed(fmt::format("\"{}\" has no skeleton", name));
    if (!skeleton->valid()) return nullptr;
    return skeleton->state().GetCurrent(track);
}

// Feeds the failure message, so it says "nothing" where Track would throw; an exception here would
// hide the failure being described.
std::string Runner::Playing(const std::string& name) const {
    engine::SkeletonAnimation* skeleton = SkeletonOf(name);
    if (!skeleton || !skeleton->valid()) return "nothing";
    std::string playing;
    for (int track = 0; track < engine::AnimationState::kTracks; ++track)
        if (const engine::TrackEntry* entry = skeleton->state().GetCurrent(track))
            playing += fmt::format("{}{} on track {}", playing.empty() ? "" : ", ", entry->animationName(), track);
    return playing.empty() ? "nothing" : playing;
}

// Words the condition as the script wrote it and adds what is true at this moment. No frame passes
// between the failed check and this call, so the values shown are those that failed. Each lookup
// is guarded, since the target may be the very thing that is missing.
std::string Runner::Describe(const Condition& c) const {
    std::string text = c.negated ? "not " + c.kind : c.kind;
    for (auto& word : c.args)
        text += " " + word;
    if (c.kind == "scene") text += fmt::format(" (the scene is \"{}\")", engine_->activeScene().name());
    if (c.kind == "tappable") text += fmt::format(" ({})", WhyNot(c.args[0]));
    if (c.kind == "covers")
        if (auto target = Find(c.args[0]); target && target->object)
            text += fmt::format(" (its pictures reach from {:.1f},{:.1f} to {:.1f},{:.1f} of {}x{})", target->rect.x,
                                target->rect.y, target->rect.z, target->rect.w, engine::Screen::width(),
                                engine::Screen::height());
    if (c.kind == "loudness") text += DescribeLevels();
    if (c.kind == "pets")
        if (auto held = game_.value ? game_.value(c.kind, c.args[0]) : std::nullopt)
            text += fmt::format(" ({} of them are not)", *held);
    if (c.kind == "text")
        if (auto target = Find(c.args[0]); target && target->object)
            if (const std::string* shown = TextOf(*target->object)) text += fmt::format(" (it reads \"{}\")", *shown);
    if (c.kind == "value")
        if (auto value = Value(c.args[0], c.args[1])) text += fmt::format(" (it is {})", *value);
    if (c.kind == "plays") text += fmt::format(" (it plays {})", Playing(c.args[0]));
    if ((c.kind == "text" || c.kind == "shows") && !Find(c.args[0])) text += " (nothing of that name is shown)";
    if (c.kind == "shows")
        if (auto target = Find(c.args[0]); target && target->object) {
            // Lists all the texts `shows` searched, so a near miss can be told from a wrong
            // target.
            std::vector<std::string> shown;
            for (const auto* below : target->object->GetComponentsInChildren<engine::Text>())
                shown.push_back(fmt::format("\"{}\"", below->text));
            text += shown.empty() ? std::string(" (it shows no text)")
                                  : fmt::format(" (it shows {})", fmt::join(shown, ", "));
        }
    if (c.kind == "stat" || c.kind == "money")
        if (auto value = game_.value ? game_.value(c.kind, c.kind == "stat" ? c.args[0] : "") : std::nullopt)
            text += fmt::format(" (it is {})", *value);
    return text;
}

// Looks once and plays no frame, so several expects in a row judge the same moment, and the
// `heard` window stays where it was.
void Runner::Expect(const std::vector<std::string>& words) {
    Condition condition = ParseCondition(words, line_);
    if (!Holds(condition)) throw StepFailed(fmt::format("expected {}", Describe(condition)));
    Matched(condition);
}

// Checks before it ticks, so a condition that already holds costs no frame. Run moves the `heard`
// window only after the step, so `until heard` also accepts a clip that started during the step
// before. Tick throws on a logged error, which ends the wait early.
void Runner::Until(const std::vector<std::string>& words) {
    std::vector<std::string> condition_words = words;
    double within = kDefaultWithin;
    // At least three words, so that one is left for the condition: `scene Home within 5` becomes
    // `scene Home` with 5 seconds.
    if (condition_words.size() >= 3 && condition_words[condition_words.size() - 2] == "within") {
        within = std::stod(condition_words.back());
        condition_words.resize(condition_words.size() - 2);
    }
    Condition condition = ParseCondition(condition_words, line_);
    double waited = 0;
    while (!Holds(condition)) {
        // Comes after the check in the loop, so the last frame played still has its chance to
        // fulfil the condition.
        if (waited >= within) throw StepFailed(fmt::format("waited {:.1f} s for {}", within, Describe(condition)));
        Tick();
        waited += kFrame;
    }
    Matched(condition);
}

void Runner::PlayBot(const std::vector<std::string>& words) {
    const std::string& player = words.front();
    std::vector<std::string> condition_words(words.begin() + 1, words.end());
    double within = kDefaultWithin;
    if (condition_words.size() >= 3 && condition_words[condition_words.size() - 2] == "within") {
        within = std::stod(condition_words.back());
        condition_words.resize(condition_words.size() - 2);
    }
    Condition condition = ParseCondition(condition_words, line_);
    // Reads the clock instead of adding up frames, because a Tap may play several. The limit is
    // looked at between moves, so the last tap may run past it.
    double started = engine::Time::unscaledTime();
    while (!Holds(condition)) {
        if (engine::Time::unscaledTime() - started >= within)
            throw StepFailed(fmt::format("{} played {:.1f} s without {}", player, within, Describe(condition)));
        std::optional<std::string> target = game_.move ? game_.move(player) : std::nullopt;
        // A move whose target is not found is skipped for one frame instead of failing the step,
        // and the player is asked again afterwards.
        if (target && Find(*target))
            Tap(*target);
        else
            Tick();
    }
    Matched(condition);
}

// Plays the given time twice, first undrawn and then drawn, so `bench 10` moves the game on by 20
// seconds. It calls the engine's Frame directly, which keeps Tick's clock saving out of the
// timings; hence its own CheckErrors after each frame.
void Runner::Bench(double seconds) {
    using Clock = std::chrono::steady_clock;
    // At least one frame, so that there are samples even for zero seconds.
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    // The scene's first picture reads and uploads its pages: with the build, that is what a scene change costs.
    auto first_started = Clock::now();
    // A `shot` earlier in the scene has already drawn it, and this would then time a later
    // picture.
    render_->DrawFrame();
    render_->Finish();
    double load_ms = scene_build_ms_ + Milliseconds(Clock::now() - first_started);
    // Undrawn play first, as scripted runs and tests play: game seconds per wall second.
    std::vector<double> undrawn_logic;
    auto undrawn_started = Clock::now();
    for (int i = 0; i < frames; ++i) {
        double cpu_started = engine::Time::threadCpuMs();
        engine_->Frame(kFrame);
        undrawn_logic.push_back(engine::Time::threadCpuMs() - cpu_started);
        CheckErrors();
    }
    double undrawn_seconds = std::chrono::duration<double>(Clock::now() - undrawn_started).count();
    // 600 frames are 10 game seconds; played in 0.5 wall seconds that is a speed of 20. The lower
    // bound keeps the division from meeting zero.
    double undrawn_speed = double(frames) * kFrame / std::max(undrawn_seconds, 1e-9);
    // Logic and the drawing's set-up are the main thread's CPU time, which other programs on the machine do not
    // stretch; the drawing itself is wall time with the GPU finished, as a player waits for it.
    std::vector<double> logic;
    std::vector<double> setup;
    std::vector<double> draw;
    std::vector<double> frame;
    double pixels = 0;
    int draw_calls = 0;
    render_->countPixels = true;
    for (int i = 0; i < frames; ++i) {
        auto started = Clock::now();
        double cpu_started = engine::Time::threadCpuMs();
        engine_->Frame(kFrame);
        // Read before DrawFrame, so the drawing's CPU time stays out of it; only the set-up is
        // added back below.
        double logic_cpu = engine::Time::threadCpuMs() - cpu_started;
        auto drawing = Clock::now();
        render_->DrawFrame();
        render_->Finish();
        // Taken before CheckErrors and the bookkeeping, which therefore do not count as frame
        // time.
        auto drawn = Clock::now();
        CheckErrors();
        const engine::FrameStats& stats = render_->stats();
        // Logic includes the set-up: 2 ms of game and 1 ms of set-up give logic 3 and setup 1, so
        // the two reported numbers must not be added.
        logic.push_back(logic_cpu + stats.prepareMs);
        setup.push_back(stats.prepareMs);
        draw.push_back(Milliseconds(drawn - drawing));
        frame.push_back(Milliseconds(drawn - started));
        // Pixels and draw calls keep the worst frame, while the times are reported as percentiles.
        pixels = std::max(pixels, stats.pixels);
        draw_calls = std::max(draw_calls, stats.drawCalls);
    }
    // The first floor also uploads its pictures and compiles its shaders; the median of the rest is the measure.
    render_->DrawFloor();
    // Read while counting is still on, from the untimed first floor; the timed floors run with it
    // off.
    double floor_pixels = render_->stats().pixels;
    render_->countPixels = false;
    std::vector<double> floors;
    for (int i = 0; i < kFloorRuns; ++i)
        floors.push_back(render_->DrawFloor());
    double floor = Percentile(floors, 0.5);
    double screen = double(engine::Screen::width()) * engine::Screen::height();
    // The ratio below, with 4 ms for 2,000,000 pixels against a floor of 1 ms for 1,000,000, is 2:
    // a scene pixel costs twice a floor pixel. Pixel counts are raised to at least 1 so that none
    // counted does not divide by zero.
    double draw50 = Percentile(draw, 0.5);
    // What a pixel of the scene costs against a pixel of the floor: above 1, the scene pays for more than its fill.
    double per_pixel = (draw50 / std::max(pixels, 1.0)) / (floor / std::max(floor_pixels, 1.0));
    rusage usage{};
    // Linux gives ru_maxrss in KiB, hence the division by 1024 for MiB. It is the peak of the
    // whole process, earlier scenes included.
    getrusage(RUSAGE_SELF, &usage);
    // One line of JSON for other programs to read. The doubled braces are fmt's escape for single
    // ones, and the arguments must keep the order of the keys.
    fmt::print(
        "{{\"scene\": \"{}\", \"logic_ms_p50\": {:.3f}, \"logic_ms_p99\": {:.3f}, \"setup_ms_p50\": {:.3f}, "
        "\"setup_ms_p99\": {:.3f}, \"frame_ms_p50\": {:.3f}, \"draw_ms_p50\": {:.3f}, \"floor_ms\": {:.3f}, "
        "\"floor_screens\": {:.2f}, \"screens_drawn\": {:.2f}, \"per_pixel\": {:.2f}, \"draw_calls_max\": {}, "
        "\"peak_rss_mib\": {:.1f}, \"load_ms\": {:.1f}, \"undrawn_speed\": {:.1f}, \"undrawn_logic_ms_p50\": "
        "{:.3f}}}\n",
        engine_->activeScene().name(), Percentile(logic, 0.5), Percentile(logic, 0.99), Percentile(setup, 0.5),
        Percentile(setup, 0.99), Percentile(frame, 0.5), draw50, floor, floor_pixels / screen, pixels / screen,
        per_pixel, draw_calls, double(usage.ru_maxrss) / 1024.0, load_ms, undrawn_speed,
        Percentile(undrawn_logic, 0.5));
}

}  // namespace playtest
