// A loaded scene owns its objects, in the order they were made. Scenes are built by C++ functions registered by name
// and build index; a load replaces the active scene, while the persistent scene keeps its objects across loads.
#pragma once

#include "engine/core/handle.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Transform;

class Scene {
public:
    Scene(std::string name, int build_index);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return build_index_; }
    bool isLoaded() const { return loaded_; }

    Object& Create(std::string name, Transform* parent = nullptr);
    const std::vector<Object*>& roots() const { return roots_; }
    const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

    // By name, or by a path from a root as "Room/Pets/Cat"; active objects only unless asked otherwise.
    Object* Find(std::string_view name_or_path, bool include_inactive = false) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag, bool include_inactive = false) const;

private:
    friend class Object;
    friend class Engine;
    friend class Transform;

    void Adopt(std::unique_ptr<Object> object);
    std::unique_ptr<Object> Release(Object& object);
    void RemoveRoot(Object& object);
    void AddRoot(Object& object);

    std::string name_;
    int build_index_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<Object>> objects_;
    std::vector<Object*> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

// A load that builds in the background and waits, when asked, before it replaces the active scene.
class AsyncLoad : public Handled {
public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // While false the load stops at 0.9 and the old scene stays.
    bool allowActivation = true;

private:
    friend class Engine;
    std::string scene_;
    float progress_ = 0;
    bool done_ = false;
    int frames_ = 0;
};

}  // namespace engine
