// Position, rotation and scale of an object in a 3D hierarchy. Euler angles read back as they were set, in 0..360.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {

class Object;

class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }

    // Local values, relative to the parent.
    glm::vec3 localPosition() const { return position_; }
    void SetLocalPosition(glm::vec3 position);
    glm::quat localRotation() const { return rotation_; }
    void SetLocalRotation(glm::quat rotation);
    glm::vec3 localScale() const { return scale_; }
    void SetLocalScale(glm::vec3 scale);
    void SetLocalScale(float uniform) { SetLocalScale(glm::vec3(uniform)); }
    // Degrees, each in 0..360.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);

    // World values.
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);
    glm::vec3 lossyScale() const;

    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    const glm::mat4& localToWorld() const;
    glm::mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    glm::vec3 TransformPoint(glm::vec3 local) const { return glm::vec3(localToWorld() * glm::vec4(local, 1)); }
    glm::vec3 InverseTransformPoint(glm::vec3 world) const { return glm::vec3(worldToLocal() * glm::vec4(world, 1)); }
    glm::vec3 TransformDirection(glm::vec3 local) const { return rotation() * local; }
    void Translate(glm::vec3 world_offset) { SetPosition(position() + world_offset); }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool keep_world_position = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t siblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const Transform& ancestor) const;
    Transform& root();
    // A child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view path) const;

    // Bumped whenever this transform or an ancestor moves; renderers compare it to skip work.
    std::uint64_t version() const { return version_; }

private:
    friend class Object;
    friend class Engine;
    void MarkDirty();
    void Detach();

    Object* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 position_{0.0f};
    glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale_{1.0f};
    glm::vec3 euler_hint_{0.0f};
    mutable glm::mat4 world_{1.0f};
    mutable bool dirty_ = true;
    std::uint64_t version_ = 0;
};

// Degrees normalised into 0..360 as a turn would read back.
float NormalizeDegrees(float degrees);

}  // namespace engine
