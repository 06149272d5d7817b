/*
 * Keeps local position, rotation and scale, and derives world values by walking up the parents.
 * Local setters and reparenting end in MarkDirty, which flags the subtree; localToWorld rebuilds a
 * flagged matrix when it is next read, parents first. World setters convert their value into the
 * parent's space and pass it to the local ones. The angles last set are stored beside the
 * quaternion, because a quaternion alone cannot tell which of several equal triples was meant.
 */
#include "engine/core/transform.hpp"

#include "engine/core/object.hpp"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kFullTurn = 360.0f;
constexpr float kEulerTolerance = 1e-3f;

// Rotation order: z, then x, then y, so that a yaw turns the already tilted object.
glm::quat FromEuler(glm::vec3 degrees) {
    glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 ToEuler(glm::quat q) {
    glm::mat4 m = glm::mat4_cast(q);
    float x = 0;
    float y = 0;
    float z = 0;
    // The extraction order must mirror FromEuler, or the angles would rebuild a different
    // rotation.
    glm::extractEulerAngleYXZ(m, y, x, z);
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)), NormalizeDegrees(glm::degrees(z))};
}

bool SameRotation(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle between them, so the limit of 1 - 1e-6 accepts about 0.16 degrees of
    // difference.
    return std::abs(glm::dot(a, b)) > 1.0f - kEulerTolerance * 1e-3f;
}
}  // namespace

float NormalizeDegrees(float degrees) {
    float wrapped = std::fmod(degrees, kFullTurn);
    // fmod keeps the sign, so -90 becomes 270 here. A tiny negative such as -0.0001 would land at
    // 359.9999, which the next step snaps to 0.
    if (wrapped < 0) wrapped += kFullTurn;
    if (wrapped >= kFullTurn - kEulerTolerance) wrapped = 0;
    return wrapped;
}

void Transform::SetLocalPosition(glm::vec3 position) {
    position_ = position;
    MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
    rotation_ = glm::normalize(rotation);
    euler_hint_ = ToEuler(rotation_);
    MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
    scale_ = scale;
    MarkDirty();
}

glm::vec3 Transform::localEulerAngles() const {
    // The hint is trusted only while it still describes rotation_. Extraction keeps x within
    // -90..90, so an x of 100 set by hand would otherwise read back as (80, 180, 180).
    if (SameRotation(FromEuler(euler_hint_), rotation_)) return euler_hint_;
    return ToEuler(rotation_);
}

void Transform::SetLocalEulerAngles(glm::vec3 degrees) {
    rotation_ = FromEuler(degrees);
    euler_hint_ = {NormalizeDegrees(degrees.x), NormalizeDegrees(degrees.y), NormalizeDegrees(degrees.z)};
    MarkDirty();
}

glm::vec3 Transform::position() const {
    return glm::vec3(localToWorld()[3]);
}

void Transform::SetPosition(glm::vec3 position) {
    if (parent_) position = parent_->InverseTransformPoint(position);
    SetLocalPosition(position);
}

glm::quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * rotation_ : rotation_;
}

void Transform::SetRotation(glm::quat rotation) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

glm::vec3 Transform::eulerAngles() const {
    return parent_ ? ToEuler(rotation()) : localEulerAngles();
}

void Transform::SetEulerAngles(glm::vec3 degrees) {
    if (!parent_) return SetLocalEulerAngles(degrees);
    SetRotation(FromEuler(degrees));
}

glm::vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotations between the levels, so it is only approximate
    // under a rotated, unevenly scaled parent.
    return parent_ ? parent_->lossyScale() * scale_ : scale_;
}

const glm::mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Read right to left: scale, then rotate, then move. Another order would scale or turn the
        // offset itself.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), position_) * glm::mat4_cast(rotation_) *
                          glm::scale(glm::mat4(1.0f), scale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ = false;
    }
    return world_;
}

void Transform::MarkDirty() {
    ++version_;
    // The walk may stop here because a matrix is rebuilt only after its parents', so everything
    // below a dirty transform is dirty already.
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_)
        child->MarkDirty();
}

void Transform::SetParent(Transform* parent, bool keep_world_position) {
    // Refusing itself and its own descendants keeps the hierarchy free of cycles, which would make
    // the upward walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    // World values and the active state must be read before Detach, while the old parent still
    // counts.
    glm::vec3 world_position = position();
    glm::quat world_rotation = rotation();
    glm::vec3 world_scale = lossyScale();
    bool was_active = owner_->activeInHierarchy();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    owner_->OnParentChanged(was_active);
    // Clearing the flag first keeps MarkDirty from returning early, so the whole subtree gets a
    // new version under its new parent.
    dirty_ = false;
    MarkDirty();
    if (!keep_world_position) return;
    SetPosition(world_position);
    SetRotation(world_rotation);
    glm::vec3 parent_scale = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
    // An axis the parent flattens to zero cannot be divided out, so it counts as 1. Otherwise a
    // world scale of 2 under a parent scale of 4 gives a local 0.5.
    for (int axis = 0; axis < 3; ++axis)
        if (parent_scale[axis] == 0.0f) parent_scale[axis] = 1.0f;
    SetLocalScale(world_scale / parent_scale);
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

std::size_t Transform::siblingIndex() const {
    if (!parent_) return owner_->RootIndex();
    auto& siblings = parent_->children_;
    return std::size_t(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(std::size_t index) {
    if (!parent_) return owner_->SetRootIndex(index);
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Clamped after the removal: with three children, index 9 becomes 2, the last place.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), this);
    MarkDirty();
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    // An empty path returns this transform. Each step takes the first child of that name and does
    // not go back to try a later one with the same name.
    while (!path.empty() && at) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : at->children_)
            if (child->owner_->name() == name) {
                next = child;
                break;
            }
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}
}  // namespace engine
