// Tweens of a transform's position, scale and rotation.
#include "engine/tween/tween.hpp"

#include "engine/core/object.hpp"
#include "engine/tween/tween_setter.hpp"

namespace engine {
namespace {
using tweening::Setter;

Object* ResolveObject(Id id) {
    return dynamic_cast<Object*>(handles::Resolve(id));
}

// A tween of one property of the target's transform.
template <class T>
Tween OfTransform(const TweenTarget& target, T to, float duration, T (*get)(const Transform&),
                  void (*set)(Transform&, const T&)) {
    Id object = target.object;
    return Setter<T>(
        target,
        [object, get](T& from) {
            Object* found = ResolveObject(object);
            if (found) from = get(found->transform());
            return found != nullptr;
        },
        [object, set](const T& value) {
            Object* found = ResolveObject(object);
            if (found) set(found->transform(), value);
            return found != nullptr;
        },
        to, duration);
}

// Transform property accessors, one per tweened property.
glm::vec3 WorldPosition(const Transform& t) {
    return t.position();
}
void SetWorldPosition(Transform& t, const glm::vec3& v) {
    t.SetPosition(v);
}
glm::vec3 LocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, const glm::vec3& v) {
    t.SetLocalPosition(v);
}
glm::vec3 LocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, const glm::vec3& v) {
    t.SetLocalScale(v);
}
glm::vec3 WorldEuler(const Transform& t) {
    return t.eulerAngles();
}
void SetWorldEuler(Transform& t, const glm::vec3& v) {
    t.SetEulerAngles(v);
}
glm::vec3 LocalEuler(const Transform& t) {
    return t.localEulerAngles();
}
void SetLocalEuler(Transform& t, const glm::vec3& v) {
    t.SetLocalEulerAngles(v);
}

template <int Axis, bool World>
float AxisOf(const Transform& t) {
    return (World ? t.position() : t.localPosition())[Axis];
}

template <int Axis, bool World>
void SetAxis(Transform& t, const float& value) {
    glm::vec3 p = World ? t.position() : t.localPosition();
    p[Axis] = value;
    if (World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

template <int Axis, bool World>
Tween MoveAxis(const TweenTarget& target, float to, float duration) {
    return OfTransform<float>(target, to, duration, &AxisOf<Axis, World>, &SetAxis<Axis, World>);
}
}  // namespace

namespace tween {

Tween Move(TweenTarget target, glm::vec3 to, float duration) {
    return OfTransform<glm::vec3>(target, to, duration, &WorldPosition, &SetWorldPosition);
}

Tween MoveLocal(TweenTarget target, glm::vec3 to, float duration) {
    return OfTransform<glm::vec3>(target, to, duration, &LocalPosition, &SetLocalPosition);
}

Tween MoveX(TweenTarget target, float to, float duration) {
    return MoveAxis<0, true>(target, to, duration);
}

Tween MoveY(TweenTarget target, float to, float duration) {
    return MoveAxis<1, true>(target, to, duration);
}

Tween MoveZ(TweenTarget target, float to, float duration) {
    return MoveAxis<2, true>(target, to, duration);
}

Tween MoveLocalX(TweenTarget target, float to, float duration) {
    return MoveAxis<0, false>(target, to, duration);
}

Tween MoveLocalY(TweenTarget target, float to, float duration) {
    return MoveAxis<1, false>(target, to, duration);
}

Tween MoveLocalZ(TweenTarget target, float to, float duration) {
    return MoveAxis<2, false>(target, to, duration);
}

Tween Scale(TweenTarget target, glm::vec3 to, float duration) {
    return OfTransform<glm::vec3>(target, to, duration, &LocalScale, &SetLocalScale);
}

Tween Scale(TweenTarget target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

Tween Rotate(TweenTarget target, glm::vec3 degrees, float duration) {
    return OfTransform<glm::vec3>(target, degrees, duration, &WorldEuler, &SetWorldEuler);
}

Tween RotateLocal(TweenTarget target, glm::vec3 degrees, float duration) {
    return OfTransform<glm::vec3>(target, degrees, duration, &LocalEuler, &SetLocalEuler);
}

}  // namespace tween
}  // namespace engine
