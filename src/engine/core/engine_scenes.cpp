// Registering, loading and replacing scenes.
#include "engine/core/engine.hpp"

namespace engine {
namespace {
// Keeps a catalog of scene builders and replaces the active scene with a newly built one.
// LoadScene does so at once outside a frame and otherwise leaves the name for ApplyPendingLoads,
// which also moves the asynchronous loads forward by one step per call. Both ways end in
// ReplaceActiveScene, which destroys the old objects, builds the new scene, wakes it and then
// announces it.
constexpr float kHeldLoadProgress = 0.9f;
constexpr int kFramesToPrepare = 2;
}  // namespace

// Registering a name again replaces its earlier index and builder.
void Engine::RegisterScene(std::string name, int build_index, SceneBuilder builder) {
    catalog_[std::move(name)] = {build_index, std::move(builder)};
}

bool Engine::HasScene(std::string_view name) const {
    return catalog_.find(name) != catalog_.end();
}

std::string Engine::SceneName(int build_index) const {
    for (auto& [name, entry] : catalog_)
        if (entry.first == build_index) return name;
    return {};
}

void Engine::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        ReportMissing("scene", name);
        return;
    }
    if (in_frame_) {
        // A second request in the same frame overwrites the first, so the last one wins.
        pending_load_ = std::string(name);
        return;
    }
    ReplaceActiveScene(std::string(name));
}

Ref<AsyncLoad> Engine::LoadSceneAsync(std::string_view name) {
    auto load = std::make_unique<AsyncLoad>();
    load->scene_ = std::string(name);
    Ref<AsyncLoad> ref(load.get());
    if (!HasScene(name)) {
        ReportMissing("scene", name);
        // An unknown name gives a load that is already done, so code that polls it does not wait
        // forever.
        load->done_ = true;
    } else {
        async_loads_.push_back(ref);
    }
    async_owned_.push_back(std::move(load));
    return ref;
}

void Engine::ApplyPendingLoads() {
    std::string ready;
    for (auto& load : async_loads_) {
        if (!load || load->done_) continue;
        ++load->frames_;
        // Progress is 0.45 after the first call and 0.9 after the second, and stays there until
        // activation is allowed.
        load->progress_ = std::min(kHeldLoadProgress, kHeldLoadProgress * float(load->frames_) / kFramesToPrepare);
        // One load at most is activated per call; another that is ready waits for the next.
        if (load->frames_ >= kFramesToPrepare && load->allowActivation && ready.empty()) {
            ready = load->scene_;
            load->progress_ = 1;
            load->done_ = true;
        }
    }
    std::erase_if(async_loads_, [](const Ref<AsyncLoad>& load) { return !load || load->done_; });
    // An activated load takes precedence over a name left by LoadScene.
    if (!ready.empty()) pending_load_ = ready;
    if (pending_load_.empty()) return;
    std::string name = std::move(pending_load_);
    // A moved-from string has no guaranteed content, and a leftover name would load the scene
    // again.
    pending_load_.clear();
    ReplaceActiveScene(name);
    // Done loads are kept a while for those who poll them, then let go.
    constexpr std::size_t kKeptLoads = 8;
    if (async_owned_.size() > kKeptLoads) async_owned_.erase(async_owned_.begin(), async_owned_.end() - kKeptLoads);
}

// The name must be in the catalog, since the iterator is used unchecked; LoadScene and
// LoadSceneAsync test it beforehand.
void Engine::ReplaceActiveScene(const std::string& name) {
    auto entry = catalog_.find(name);
    Scene& old = *active_;
    for (auto& type : service_order_)
        services_[type]->OnSceneUnloading(old);
    std::vector<Id> roots;
    for (Object* root : old.roots())
        roots.push_back(root->id());
    for (Id root : roots)
        if (auto* object = static_cast<Object*>(handles::Resolve(root))) DestroyNow(*object);
    CompactComponents();
    old.loaded_ = false;
    sceneUnloaded.Emit(old);
    // The old scene is set aside and freed only once active_ holds its successor.
    auto replaced = std::move(active_);
    active_ = std::make_unique<Scene>(name, entry->second.first);
    replaced.reset();
    ++busy_;
    ++building_scene_;
    try {
        entry->second.second(*active_);
    } catch (const std::exception& error) {
        // A builder that throws leaves a partly built scene, which is still woken and announced as
        // loaded.
        ReportCallbackError(Id{}, fmt::format("building scene {}: {}", name, error.what()));
    }
    --building_scene_;
    active_->loaded_ = true;
    FlushWakes();
    sceneLoaded.Emit(*active_);
    --busy_;
    SettleOutsideFrame();
}

}  // namespace engine
