// Finding targets on screen and touching them through the real pointer path.
#include "playtest/runner/runner.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace playtest {
namespace {
constexpr double kFrame = 1.0 / 60.0;
constexpr double kDragSeconds = 0.5;
constexpr double kMonkeyActionSeconds = 0.25;
// A monkey that finds nothing tappable on screen for this long has reached a dead end (a loading screen or a
// full-screen card's countdown takes far less).
constexpr double kDeadEndSeconds = 90;
// A seek drags a third of the screen at a time, slowly enough not to fling the view, and gives up after this many.
constexpr int kSeekDrags = 24;
constexpr float kSeekDragShare = 0.3f;
constexpr double kSeekDragSeconds = 0.6;
constexpr double kSeekSettleSeconds = 0.8;
constexpr int kSeekGrid = 5;
// Swipes of the view start this far down the window (or on the first free row near it), and a `swipe` rests its
// finger this long before letting go.
constexpr float kSwipeRow = 0.72f;
constexpr double kSwipeRestSeconds = 0.5;

bool Related(const engine::Object& a, const engine::Object& b) {
    return a.transform().IsChildOf(b.transform()) || b.transform().IsChildOf(a.transform());
}

bool Tappable(const engine::Object& object) {
    for (auto& component : object.components()) {
        auto* c = component.get();
        if (!c->enabled()) continue;
        if (dynamic_cast<engine::PointerDownHandler*>(c) || dynamic_cast<engine::PointerClickHandler*>(c) ||
            dynamic_cast<engine::PointerUpHandler*>(c) || dynamic_cast<engine::DragHandler*>(c))
            return true;
    }
    return false;
}

const engine::Camera* CameraFor(int layer) {
    const engine::Camera* best = nullptr;
    for (engine::Camera* camera : engine::Engine::Current().FindAll<engine::Camera>())
        if (camera->enabled() && camera->SeesLayer(layer) && (!best || camera->depth > best->depth)) best = camera;
    return best;
}

// min x, min y, max x, max y in screen pixels.
std::optional<glm::vec4> ScreenRect(engine::Object& object) {
    glm::vec4 rect{1e9f, 1e9f, -1e9f, -1e9f};
    auto add = [&rect](glm::vec2 p) {
        rect.x = std::min(rect.x, p.x);
        rect.y = std::min(rect.y, p.y);
        rect.z = std::max(rect.z, p.x);
        rect.w = std::max(rect.w, p.y);
    };
    if (auto* element = object.GetComponent<engine::RectTransform>()) {
        engine::Canvas* canvas = element->canvas();
        if (!canvas) return std::nullopt;
        for (glm::vec2 corner : element->canvasCorners())
            add(canvas->CanvasToScreen(corner));
        return rect;
    }
    auto renderers = object.GetComponentsInChildren<engine::Renderer>();
    const engine::Camera* camera = CameraFor(object.layer());
    if (!camera) return std::nullopt;
    std::vector<engine::Bounds> boxes;
    for (engine::Renderer* renderer : renderers)
        boxes.push_back(renderer->bounds());
    // A touch area with nothing drawn (a pet's collider) is found by its shape.
    if (boxes.empty())
        if (auto* collider = object.GetComponent<engine::Collider>(); collider && collider->enabled())
            boxes.push_back(collider->bounds());
    if (boxes.empty()) return std::nullopt;
    for (const engine::Bounds& b : boxes) {
        for (int corner = 0; corner < 8; ++corner) {
            glm::vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y, corner & 4 ? b.max.z : b.min.z};
            glm::vec3 screen = camera->WorldToScreenPoint(p);
            if (screen.z <= 0) continue;
            add(glm::vec2(screen));
        }
    }
    if (rect.x > rect.z) return std::nullopt;
    return rect;
}

bool OnScreen(glm::vec2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < float(engine::Screen::width()) && p.y < float(engine::Screen::height());
}

bool ParsePoint(const std::string& text, glm::vec2& point) {
    float x = 0;
    float y = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), "%f,%f%c", &x, &y, &extra) != 2) return false;
    point = {x, y};
    return true;
}

bool NameMatches(const engine::Object& object, const std::string& name) {
    if (object.name() == name) return true;
    std::string path = object.path();
    return path == name || (path.size() > name.size() && path.ends_with("/" + name));
}

engine::Object* TopHit(glm::vec2 point) {
    auto hits = engine::Engine::Current().Get<engine::EventSystem>().RaycastAll(point);
    return hits.empty() ? nullptr : hits.front().object.get();
}

// Whether a finger put down there would take hold of something (a pet, a carried toy) instead of the view.
bool TakesHold(glm::vec2 point) {
    for (engine::Object* object = TopHit(point); object;
         object = object->transform().parent() ? &object->transform().parent()->object() : nullptr)
        for (auto& component : object->components())
            if (component->enabled() && dynamic_cast<engine::PointerDownHandler*>(component.get())) return true;
    return false;
}

// A swipe of the view that a player starts where their finger takes hold of nothing: the first of a few rows,
// from the bottom up, where the start is free; the given row when none is.
std::pair<glm::vec2, glm::vec2> ViewSwipe(glm::vec2 from, glm::vec2 to) {
    constexpr float kRows[] = {0.0f, 0.12f, -0.12f, -0.24f, -0.36f, 0.2f};
    const float height = float(engine::Screen::height());
    for (float shift : kRows) {
        glm::vec2 offset{0.0f, shift * height};
        if (!TakesHold(from + offset)) return {from + offset, to + offset};
    }
    return {from, to};
}

// Whether a carried load stands inside a trigger box on the floor (the area where a toy or a bowl takes a pet),
// sideways and in depth, and meets no other area of its kind: an outline already shows while the load only grazes
// the area, and where two areas overlap the game may give the load to the other one.
bool StandsAloneInside(engine::Object& load, const engine::Collider& area) {
    const glm::vec3 at = load.transform().position();
    const engine::Bounds target = area.bounds();
    if (at.x < target.min.x || at.x > target.max.x || at.z < target.min.z || at.z > target.max.z) return false;
    // The load's own box, where it has one: that is what meets the areas on the floor.
    auto* own = load.GetComponent<engine::Collider>();
    const engine::Bounds reach = own ? own->bounds() : engine::Bounds{at, at};
    for (engine::Collider* other : engine::Engine::Current().FindAll<engine::Collider>()) {
        if (other == &area || !other->isTrigger || !other->enabled() ||
            other->object().name() != area.object().name() || other->object().layer() != area.object().layer())
            continue;
        engine::Bounds bounds = other->bounds();
        if (reach.min.x < bounds.max.x && bounds.min.x < reach.max.x && reach.min.z < bounds.max.z &&
            bounds.min.z < reach.max.z)
            return false;
    }
    return true;
}
}  // namespace

std::optional<Runner::Target> Runner::Find(const std::string& name) const {
    glm::vec2 point;
    if (ParsePoint(name, point)) return Target{point, glm::vec4(point, point), nullptr};
    std::optional<Target> fallback;
    for (engine::Scene* scene : engine_->scenes())
        for (auto& owned : scene->objects()) {
            engine::Object& object = *owned;
            if (object.destroying() || !object.activeInHierarchy() || !NameMatches(object, name)) continue;
            auto rect = ScreenRect(object);
            if (!rect) continue;
            Target target{(glm::vec2(rect->x, rect->y) + glm::vec2(rect->z, rect->w)) * 0.5f, *rect, &object};
            engine::Object* hit = OnScreen(target.point) ? TopHit(target.point) : nullptr;
            if (hit && Related(*hit, object)) return target;
            if (!fallback) fallback = target;
        }
    return fallback;
}

std::optional<std::string> Runner::Refusal(const Target& target) const {
    if (!target.object) return std::nullopt;
    if (!OnScreen(target.point)) return fmt::format("is off screen at {:.0f},{:.0f}", target.point.x, target.point.y);
    engine::Object* hit = TopHit(target.point);
    if (!hit) return fmt::format("does not answer to touch at {:.0f},{:.0f}", target.point.x, target.point.y);
    if (!Related(*hit, *target.object)) return fmt::format("is covered by \"{}\"", hit->path());
    if (target.rect.z - target.rect.x < 1.0f || target.rect.w - target.rect.y < 1.0f)
        return std::string("is not shown yet: it has no size on screen");
    // What the finger lands on is the deeper of the two; the groups above it fade it and switch it off.
    engine::Object& touched = hit->transform().IsChildOf(target.object->transform()) ? *hit : *target.object;
    const float alpha = engine::CanvasGroup::EffectiveAlpha(touched);
    if (alpha <= 0.0f) return std::string("is not shown yet: it is wholly faded out");
    if (alpha < 1.0f) return fmt::format("is still fading in: its alpha is {:.2f}", alpha);
    // The control that takes the touch is the nearest one at or above what the finger lands on.
    for (engine::Object* object = &touched; object;
         object = object->transform().parent() ? &object->transform().parent()->object() : nullptr)
        if (auto* control = object->GetComponent<engine::Selectable>(); control && control->enabled())
            return control->IsInteractable()
                       ? std::nullopt
                       : std::optional<std::string>(fmt::format("is not interactable (\"{}\")", object->path()));
    return std::nullopt;
}

bool Runner::Reachable(const std::string& name) const {
    auto target = Find(name);
    return target && target->object && !Refusal(*target);
}

std::string Runner::WhyNot(const std::string& name) const {
    auto target = Find(name);
    if (!target || !target->object) return "nothing of that name is there";
    return fmt::format("it {}", Refusal(*target).value_or("can be tapped now"));
}

Runner::Target Runner::Reach(const std::string& name) const {
    auto target = Find(name);
    if (!target) throw StepFailed(fmt::format("nothing called \"{}\" is on screen", name));
    if (auto refusal = Refusal(*target)) throw StepFailed(fmt::format("\"{}\" {}", name, *refusal));
    return *target;
}

void Runner::Tap(const std::string& name) {
    Target target = Reach(name);
    pointer_ = target.point;
    engine::Input::FeedPointer(0, pointer_, true);
    Tick();
    engine::Input::FeedPointer(0, pointer_, false);
    Tick();
}

void Runner::FindAndTap(const std::string& name) {
    for (int drag = 0; drag <= kSeekDrags; ++drag) {
        auto target = Find(name);
        if (!target || !target->object) throw StepFailed(fmt::format("nothing called \"{}\" is there", name));
        // The first point of the target, row by row, where a touch reaches it.
        glm::vec4 r = target->rect;
        for (int row = 0; row < kSeekGrid; ++row)
            for (int column = 0; column < kSeekGrid; ++column) {
                glm::vec2 p{r.x + (r.z - r.x) * (float(column) + 0.5f) / kSeekGrid,
                            r.y + (r.w - r.y) * (float(row) + 0.5f) / kSeekGrid};
                engine::Object* hit = OnScreen(p) ? TopHit(p) : nullptr;
                if (!hit || !Related(*hit, *target->object)) continue;
                pointer_ = p;
                engine::Input::FeedPointer(0, pointer_, true);
                Tick();
                engine::Input::FeedPointer(0, pointer_, false);
                Tick();
                return;
            }
        // Drag the view toward the target: the finger moves the other way.
        glm::vec2 middle{float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * 0.5f};
        float step = float(engine::Screen::width()) * kSeekDragShare;
        float direction = target->point.x > middle.x ? -1.0f : 1.0f;
        auto [from, to] = ViewSwipe(middle - glm::vec2(direction * step * 0.5f, 0.0f),
                                    middle + glm::vec2(direction * step * 0.5f, 0.0f));
        Stroke(from, to, std::max(1, int(std::lround(kSeekDragSeconds / kFrame))));
        engine::Input::FeedPointer(0, to, false);
        Tick(int(kSeekSettleSeconds / kFrame));
    }
    throw StepFailed(fmt::format("\"{}\" never answered to touch", name));
}

glm::vec2 Runner::Fingertip(const std::string& name) const {
    auto target = Find(name);
    if (!target || !target->object) throw StepFailed(fmt::format("no pointer called \"{}\" is shown", name));
    if (!OnScreen(target->point))
        throw StepFailed(
            fmt::format("\"{}\" points off screen at {:.0f},{:.0f}", name, target->point.x, target->point.y));
    // A pointer's picture points with its pivot (a fingertip), not with its middle; a turned picture turns about it.
    if (auto* element = target->object->GetComponent<engine::RectTransform>(); element && element->canvas()) {
        auto corners = element->canvasCorners();
        glm::vec2 tip =
            corners[0] + (corners[3] - corners[0]) * element->pivot.x + (corners[1] - corners[0]) * element->pivot.y;
        return element->canvas()->CanvasToScreen(tip);
    }
    return target->point;
}

void Runner::Follow(const std::string& name) {
    pointer_ = Fingertip(name);
    engine::Input::FeedPointer(0, pointer_, true);
    Tick();
    engine::Input::FeedPointer(0, pointer_, false);
    Tick();
}

void Runner::Hold(const std::string& name) {
    pointer_ = Fingertip(name);
    pressed_ = true;
    engine::Input::FeedPointer(0, pointer_, true);
    Tick();
}

void Runner::Press(const std::string& name) {
    Target target = Reach(name);
    pointer_ = target.point;
    pressed_ = true;
    engine::Input::FeedPointer(0, pointer_, true);
    Tick();
}

void Runner::MoveTo(const std::string& name, double seconds) {
    auto target = Find(name);
    if (!target) throw StepFailed(fmt::format("nothing called \"{}\" is on screen", name));
    glm::vec2 from = pointer_;
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    for (int i = 1; i <= frames; ++i) {
        pointer_ = from + (target->point - from) * (float(i) / float(frames));
        engine::Input::FeedPointer(0, pointer_, pressed_);
        Tick();
    }
}

void Runner::Release() {
    if (!pressed_) throw StepFailed("release without a press");
    pressed_ = false;
    engine::Input::FeedPointer(0, pointer_, false);
    Tick();
}

void Runner::Seek(const std::string& name, double seconds) {
    // A player looking for something swipes the room sideways near the bottom of the window, towards where it is,
    // and looks again a moment after each swipe.
    constexpr float kSwipeReach = 0.3f;
    constexpr double kLookSeconds = 0.5;
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    const float width = float(engine::Screen::width());
    const float row = float(engine::Screen::height()) * kSwipeRow;
    while (frames > 0) {
        if (Reachable(name)) return;
        auto target = Find(name);
        if (target && target->object && !OnScreen(target->point)) {
            float towards = target->point.x < 0 ? 1.0f : -1.0f;
            auto [from, to] =
                ViewSwipe({width * (0.5f - towards * kSwipeReach), row}, {width * (0.5f + towards * kSwipeReach), row});
            int steps = std::max(1, int(std::lround(kDragSeconds / kFrame)));
            Stroke(from, to, steps);
            engine::Input::FeedPointer(0, pointer_, false);
            frames -= steps + 1;
        }
        int look = int(std::lround(kLookSeconds / kFrame));
        Tick(look);
        frames -= look;
    }
    if (!Reachable(name))
        throw StepFailed(fmt::format("looked for \"{}\" for {:.1f} s: {}", name, seconds, WhyNot(name)));
}

void Runner::Stroke(glm::vec2 from, glm::vec2 to, int frames) {
    pointer_ = from;
    engine::Input::FeedPointer(0, pointer_, true);
    Tick();
    for (int i = 1; i <= frames; ++i) {
        pointer_ = from + (to - from) * (float(i) / float(frames));
        engine::Input::FeedPointer(0, pointer_, true);
        Tick();
    }
}

void Runner::Swipe(float dx, double seconds) {
    const glm::vec2 middle{float(engine::Screen::width()) * 0.5f, float(engine::Screen::height()) * kSwipeRow};
    auto [from, to] = ViewSwipe(middle - glm::vec2(dx * 0.5f, 0.0f), middle + glm::vec2(dx * 0.5f, 0.0f));
    Stroke(from, to, std::max(1, int(std::lround(seconds / kFrame))));
    Tick(int(std::lround(kSwipeRestSeconds / kFrame)));
    engine::Input::FeedPointer(0, pointer_, false);
    Tick();
}

void Runner::Drag(const std::string& from, const std::string& to) {
    Press(from);
    MoveTo(to, kDragSeconds);
    Release();
}

void Runner::Carry(const std::string& what, const std::string& onto, double seconds) {
    // A hand moves about as fast as a child's, and keeps this far inside the window while the view follows it.
    constexpr float kHandSpeed = 900.0f;
    constexpr float kEdgeMargin = 24.0f;
    constexpr float kArrived = 4.0f;
    constexpr int kHoldFrames = 6;
    // The hand holds still a moment after the press, as a child does before carrying, so that the game has lifted
    // the load under the finger before it moves: a hand that moved on during the game's hold would carry the load
    // that far behind it, and aim beside the target. When the game holds nothing then (what was pressed was busy),
    // the hand lets go and tries again a little later.
    constexpr int kPickUpFrames = 15;
    constexpr double kRetrySeconds = 0.5;
    // Over the target, a hand whose load has not reached it yet (the load is not over it in depth) moves it nearer
    // and further (up and down the window) by these many pixels in turn, until it has.
    constexpr float kSearchRows[] = {0.0f,   20.0f,   -20.0f, 40.0f,   -40.0f, 60.0f,   -60.0f, 80.0f,  -80.0f,
                                     100.0f, -100.0f, 120.0f, -120.0f, 140.0f, -140.0f, 160.0f, -160.0f};
    const glm::vec2 low{kEdgeMargin, kEdgeMargin};
    const glm::vec2 high{float(engine::Screen::width()) - kEdgeMargin, float(engine::Screen::height()) - kEdgeMargin};
    const float step = kHandSpeed * float(kFrame);
    int frames = int(std::lround(seconds / kFrame));
    // An outline in either colour says the load is over the target; targets that have no outline (or a game that
    // cannot tell) count as reached at once. A target that is an area on the floor also wants the load inside it.
    auto standsInside = [&] {
        auto load = Find(what);
        auto goal = Find(onto);
        auto* area = goal && goal->object ? goal->object->GetComponent<engine::Collider>() : nullptr;
        return !load || !load->object || !area || !area->isTrigger || StandsAloneInside(*load->object, *area);
    };
    auto ready = [&] {
        std::optional<double> glows = game_.value ? game_.value("glows", onto) : std::nullopt;
        return (!glows || *glows != 0) && standsInside();
    };
    std::size_t row = 0;
    while (frames > 0) {
        if (!Reachable(what)) {
            Tick();
            --frames;
            continue;
        }
        Press(what);
        for (int i = 0; i < kPickUpFrames; ++i) {
            engine::Input::FeedPointer(0, pointer_, true);
            Tick();
        }
        frames -= kPickUpFrames + 1;
        std::optional<double> held = game_.value ? game_.value("held", "") : std::nullopt;
        if (held && *held == 0) {
            Release();
            int wait = int(std::lround(kRetrySeconds / kFrame));
            Tick(wait);
            frames -= wait;
            continue;
        }
        for (; frames > 0; --frames) {
            auto target = Find(onto);
            if (!target) throw StepFailed(fmt::format("nothing called \"{}\" is there", onto));
            // The hand brings what it carries over the target, as a child watches the pet and not their finger: a
            // load taken hold of off its middle hangs beside the finger. Up and down the finger sets the load's
            // depth rather than its place on screen, which the search rows below try out.
            glm::vec2 aim = target->point;
            if (auto load = Find(what)) aim.x += pointer_.x - load->point.x;
            glm::vec2 goal = glm::clamp(aim + glm::vec2(0.0f, kSearchRows[row]), low, high);
            glm::vec2 way = goal - pointer_;
            float left = glm::length(way);
            if (left <= kArrived && OnScreen(target->point)) {
                for (int hold = 0; hold < kHoldFrames; ++hold) {
                    engine::Input::FeedPointer(0, pointer_, true);
                    Tick();
                }
                frames -= kHoldFrames;
                if (ready() || row + 1 == std::size(kSearchRows) || frames <= 0) {
                    Release();
                    return;
                }
                ++row;
                continue;
            }
            pointer_ += left <= step ? way : way * (step / left);
            engine::Input::FeedPointer(0, pointer_, true);
            Tick();
        }
        Release();
    }
    auto target = Find(onto);
    glm::vec2 at = target ? target->point : glm::vec2(-1.0f);
    throw StepFailed(
        fmt::format("carried \"{}\" for {:.1f} s to {:.0f},{:.0f} without reaching \"{}\" at {:.0f},{:.0f}", what,
                    seconds, pointer_.x, pointer_.y, onto, at.x, at.y));
}

void Runner::List() const {
    // Looking at what a touch would reach may lay out canvases, which may add objects: the list is taken first.
    std::vector<engine::Ref<engine::Object>> listed;
    for (engine::Scene* scene : engine_->scenes())
        for (auto& owned : scene->objects())
            if (!owned->destroying() && owned->activeInHierarchy() && Tappable(*owned)) listed.emplace_back(*owned);
    for (const engine::Ref<engine::Object>& kept : listed) {
        if (!kept) continue;
        engine::Object& object = *kept;
        auto rect = ScreenRect(object);
        if (!rect) continue;
        glm::vec2 centre = (glm::vec2(rect->x, rect->y) + glm::vec2(rect->z, rect->w)) * 0.5f;
        std::optional<std::string> refusal = Refusal(Target{centre, *rect, &object});
        fmt::print("{} [{:.0f},{:.0f} {:.0f}x{:.0f}]{}\n", object.path(), rect->x, rect->y, rect->z - rect->x,
                   rect->w - rect->y, refusal ? " (" + *refusal + ")" : std::string());
    }
}

void Runner::Monkey(double seconds, bool stay) {
    int actions = std::max(1, int(seconds / kMonkeyActionSeconds));
    const std::string home = engine_->activeScene().name();
    double without_aims = 0;
    for (int i = 0; i < actions; ++i) {
        if (stay && engine_->activeScene().name() != home) Enter(home);
        std::vector<glm::vec2> aims;
        for (engine::Scene* scene : engine_->scenes())
            for (auto& owned : scene->objects())
                if (!owned->destroying() && owned->activeInHierarchy() && Tappable(*owned))
                    if (auto rect = ScreenRect(*owned))
                        if (glm::vec2 middle = (glm::vec2(rect->x, rect->y) + glm::vec2(rect->z, rect->w)) * 0.5f;
                            OnScreen(middle))
                            aims.push_back(middle);
        without_aims = aims.empty() ? without_aims + kMonkeyActionSeconds : 0;
        if (without_aims >= kDeadEndSeconds)
            throw StepFailed(fmt::format("dead end: nothing tappable on screen for {:.0f} s in scene \"{}\"",
                                         without_aims, engine_->activeScene().name()));
        auto random_point = [] {
            return glm::vec2(engine::random::Range(0.0f, float(engine::Screen::width() - 1)),
                             engine::random::Range(0.0f, float(engine::Screen::height() - 1)));
        };
        glm::vec2 start = !aims.empty() && engine::random::Value() < 0.5f
                              ? aims[std::size_t(engine::random::Range(0, int(aims.size())))]
                              : random_point();
        bool drag = engine::random::Value() < 0.3f;
        glm::vec2 end = drag ? random_point() : start;
        int frames = drag ? int(kDragSeconds / kFrame) : 1;
        engine::Input::FeedPointer(0, start, true);
        Tick();
        for (int f = 1; f <= frames; ++f) {
            engine::Input::FeedPointer(0, start + (end - start) * (float(f) / float(frames)), true);
            Tick();
        }
        engine::Input::FeedPointer(0, end, false);
        Tick(int(kMonkeyActionSeconds / kFrame) - frames);
    }
}

}  // namespace playtest
