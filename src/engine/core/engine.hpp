// The runtime: one per program (and per test). It owns the scenes, runs the frame in a fixed order, wakes and starts
// components, runs routines and delayed calls, destroys at the end of the frame, and keeps the services that modules
// add (drawing, tweens, physics and the rest) for as long as it lives.
#pragma once

#include "engine/core/cover.hpp"
#include "engine/core/object.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/time.hpp"

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// The frame, in order. Fixed steps run zero or more times; Draw only when something draws.
enum class Phase { Input, FixedStep, Physics, Update, Animate, Skeletons, LateUpdate, Draw, Count };

// Module state that lives as long as the engine: the tween runner, the physics worlds, the renderer.
class Service {
public:
    virtual ~Service() = default;
    // Called before the objects of a scene that is being replaced are destroyed.
    virtual void OnSceneUnloading(Scene&) {}
};

struct EngineOptions {
    std::uint64_t seed = 0;
    // Scripted runs use a virtual wall clock that starts at the real time and moves only with frames.
    bool virtual_clock = false;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    // One frame with `real_seconds` of real time since the last.
    void Frame(double real_seconds);
    bool inFrame() const { return in_frame_; }
    // Runs `work` with destruction held back: objects destroyed meanwhile go when it has returned, so that `work`
    // never walks an object freed under it.
    template <class F>
    void Holding(F&& work) {
        ++busy_;
        work();
        --busy_;
        SettleOutsideFrame();
    }
    // A scene's builder is running: its objects wake together when it is done, each once it is wired.
    bool buildingScene() const { return building_scene_ > 0; }

    // Scenes.
    void RegisterScene(std::string name, int build_index, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    std::string SceneName(int build_index) const;
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }
    // Replaces the active scene. Inside a frame it happens at the end of the frame; outside, at once.
    void LoadScene(std::string_view name);
    // Builds the scene when the load is allowed to activate; progress stops at 0.9 until then.
    Ref<AsyncLoad> LoadSceneAsync(std::string_view name);
    void DontDestroyOnLoad(Object& object);
    Signal<Scene&> sceneLoaded;
    Signal<Scene&> sceneUnloaded;

    // Every loaded scene, persistent one last.
    std::vector<Scene*> scenes() const;
    Object* Find(std::string_view name_or_path, bool include_inactive = false) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag, bool include_inactive = false) const;
    template <class T>
    std::vector<T*> FindAll(bool include_inactive = false) const;
    template <class T>
    T* FindFirst(bool include_inactive = false) const;

    // Copies a template with its components; references and handlers inside it point to the copy.
    Object& Instantiate(const Object& original, Transform* parent = nullptr);
    // Destroyed at the end of the frame, children first; a destroyed object's components stop at once.
    void Destroy(Object& object);
    void Destroy(Component& component);
    void DestroyImmediate(Object& object);
    // Runs pending wakes now: objects made outside any callback wake here.
    void FlushWakes();

    // Runs the draw hooks; logic runs without them.
    void Draw();

    // Application lifecycle, as the system reports it.
    void Pause(bool paused);
    bool paused() const { return paused_; }
    void Quit();
    bool quitRequested() const { return quit_requested_; }
    // The most frames per second the frame loop runs (a developer's cap to try a slow device); 0 leaves it to the
    // display.
    void SetTargetFrameRate(int frames_per_second) {
        target_frame_rate_ = frames_per_second > 0 ? frames_per_second : 0;
    }
    int targetFrameRate() const { return target_frame_rate_; }
    Signal<bool> applicationPaused;
    // Raised before the components' quit calls.
    Signal<> applicationQuitting;
    // Raised after every component's quit call, for what must be written last.
    Signal<> applicationQuitDone;

    // A cover over the game (engine/core/cover.hpp): from the next frame on, frames tick the cover instead of the
    // game until it is lifted with null. `coverChanged` tells modules with their own clocks (sound) to hold.
    void SetCover(std::shared_ptr<Cover> cover);
    bool covered() const { return cover_ != nullptr; }
    Signal<bool> coverChanged;

    // Module hooks, run in each phase in the order of `order`, then of registration.
    std::uint64_t AddHook(Phase phase, std::function<void()> hook, int order = 0);
    void RemoveHook(std::uint64_t id);

    template <class T>
    T& Get();
    template <class T>
    T* Find() const;

    // Runs a callback of `owner`, reporting what it throws.
    template <class F>
    void Guard(Id owner, F&& callback);
    // Runs `piece(i)` for every i below `count` side by side on the worker threads (see parallel.hpp), then reports
    // what each piece threw as Guard does, for its owner `owner_of(i)` as it was before the pieces ran.
    void GuardSideBySide(std::size_t count, const std::function<Id(std::size_t)>& owner_of,
                         const std::function<void(std::size_t)>& piece, bool more_soon = false);

private:
    friend class Object;
    friend class Component;
    friend class Scene;
    friend struct Time;
    friend struct WallClock;
    friend RoutineHandle StartRoutine(Routine, Id);
    friend void StopRoutine(RoutineHandle);
    friend void StopRoutinesOf(Id);
    friend bool IsRoutineRunning(RoutineHandle);
    friend void routines::SetWait(routines::Wait);
    friend void routines::SetLeaf(std::coroutine_handle<>);

    struct TimeState {
        double delta = 0;
        double unscaled_delta = 0;
        double fixed_delta = 0.02;
        double scale = 1;
        double max_delta = 1.0 / 3.0;
        double time = 0;
        double unscaled_time = 0;
        double fixed_time = 0;
        double accumulator = 0;
        std::uint64_t frame = 0;
        bool in_fixed = false;
    };

    struct RoutineEntry {
        std::uint64_t id;
        Id owner;
        bool owned;
        Routine::Handle top;
        std::coroutine_handle<> leaf;
        routines::Wait wait;
        std::uint64_t wait_frame = 0;
        bool finished = false;
    };

    struct Hook {
        std::uint64_t id;
        Phase phase;
        int order;
        std::function<void()> run;
    };

    void RunPhase(Phase phase);
    void RunFixedSteps();
    void RunComponents(const std::vector<Component*>& list, void (Component::*callback)());
    void StartPending();
    void ResumeRoutines(routines::WaitKind kind);
    bool Resume(RoutineEntry& entry);
    bool OwnerRunning(const RoutineEntry& entry) const;
    void ProcessDestroyed();
    // Outside a frame, destruction asked for inside a callback waits until the outermost callback has returned.
    void SettleOutsideFrame();
    void DestroyNow(Object& object);
    void DestroyTree(Object& object);
    void ApplyPendingLoads();
    void ReplaceActiveScene(const std::string& name);
    void Register(Component& component);
    void Unregister(Component& component);
    // Drops the places of unregistered components from the lists.
    void CompactComponents();
    void QueueWake(Component& component);
    void Wake(Component& component);
    void MarkDestroying(Object& object);

    TimeState time_;
    bool in_frame_ = false;
    // How many engine callbacks are running now (wakes, handlers, routines, scene builds).
    int busy_ = 0;
    bool paused_ = false;
    int target_frame_rate_ = 0;
    bool quit_requested_ = false;
    std::shared_ptr<Cover> cover_;
    std::map<std::string, std::pair<int, SceneBuilder>, std::less<>> catalog_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pending_load_;
    std::vector<Ref<AsyncLoad>> async_loads_;
    std::vector<std::unique_ptr<AsyncLoad>> async_owned_;
    std::vector<Component*> components_;
    // The components whose class overrides FixedUpdate, Update or LateUpdate, in the order they were added.
    std::vector<Component*> fixed_updating_;
    std::vector<Component*> updating_;
    std::vector<Component*> late_updating_;
    // Whether a component has left an empty place in the lists since they were last compacted.
    bool emptied_places_ = false;
    std::vector<Id> pending_wake_;
    int building_scene_ = 0;
    std::vector<Id> pending_start_;
    std::vector<Id> destroy_objects_;
    std::vector<Id> destroy_components_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    RoutineEntry* resuming_ = nullptr;
    std::uint64_t last_routine_id_ = 0;
    std::vector<Hook> hooks_;
    std::uint64_t last_hook_id_ = 0;
    std::map<std::type_index, std::unique_ptr<Service>> services_;
    // What FindAll found for each type, with and without inactive objects, and the structure version it holds for.
    struct FoundCache {
        std::uint64_t version = 0;
        std::vector<void*> items;
    };
    template <class T>
    const std::vector<void*>& Found(bool include_inactive) const;
    mutable std::map<std::type_index, FoundCache> found_[2];
    std::vector<std::type_index> service_order_;
};

template <class T>
T& Engine::Get() {
    auto found = services_.find(typeid(T));
    if (found != services_.end()) return static_cast<T&>(*found->second);
    auto service = std::make_unique<T>(*this);
    T& made = *service;
    services_.emplace(typeid(T), std::move(service));
    service_order_.push_back(typeid(T));
    return made;
}

template <class T>
T* Engine::Find() const {
    auto found = services_.find(typeid(T));
    return found == services_.end() ? nullptr : static_cast<T*>(found->second.get());
}

template <class T>
const std::vector<void*>& Engine::Found(bool include_inactive) const {
    FoundCache& cache = found_[include_inactive ? 1 : 0][typeid(T)];
    if (cache.version == StructureVersion()) return cache.items;
    cache.items.clear();
    for (Scene* scene : scenes())
        for (auto& object : scene->objects())
            if (!object->destroying() && (include_inactive || object->activeInHierarchy()))
                for (auto& component : object->components())
                    if (T* typed = dynamic_cast<T*>(component.get())) cache.items.push_back(typed);
    cache.version = StructureVersion();
    return cache.items;
}

template <class T>
std::vector<T*> Engine::FindAll(bool include_inactive) const {
    const std::vector<void*>& items = Found<T>(include_inactive);
    std::vector<T*> found;
    found.reserve(items.size());
    for (void* item : items)
        found.push_back(static_cast<T*>(item));
    return found;
}

template <class T>
T* Engine::FindFirst(bool include_inactive) const {
    const std::vector<void*>& items = Found<T>(include_inactive);
    return items.empty() ? nullptr : static_cast<T*>(items.front());
}

template <class F>
void Engine::Guard(Id owner, F&& callback) {
    ++busy_;
    try {
        callback();
    } catch (const std::exception& error) {
        ReportCallbackError(owner, error.what());
    }
    --busy_;
    if (!pending_wake_.empty()) FlushWakes();
    SettleOutsideFrame();
}

// Shorthands for the current engine.
inline void Destroy(Object& object) {
    Engine::Current().Destroy(object);
}
inline void Destroy(Component& component) {
    Engine::Current().Destroy(component);
}
inline Object& Instantiate(const Object& original, Transform* parent = nullptr) {
    return Engine::Current().Instantiate(original, parent);
}

}  // namespace engine
