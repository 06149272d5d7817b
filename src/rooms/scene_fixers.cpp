/*
 * Each helper does its one job from a single engine callback and shares nothing with the others.
 */
#include "rooms/scene_fixers.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"

#include <glm/gtc/quaternion.hpp>

void OrientationFix::Start() {
    // A square screen counts as landscape and leaves the owl's scale alone.
    bool portrait = engine::Screen::height() > engine::Screen::width();
    if (!portrait || !owl) return;
    glm::vec3 scale = owl->transform().localScale();
    owl->transform().SetLocalScale({PORTRAIT_SCALE, PORTRAIT_SCALE, scale.z});
}

void FixRotation::OnEnable() {
    cTransform = engine::Ref<engine::Object>(&object());
}

void FixRotation::FixedUpdate() {
    // The identity rotation, set again every fixed step because the parent may have turned since.
    if (cTransform) cTransform->transform().SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

void DestroyOnDisable::OnDisable() {
    engine::Destroy(object());
}

void DisableOnAwake::Awake() {
    object().SetActive(false);
}
