/*
 * Restarts the growth on each enabling and restores full size on disabling.
 */
#include "ads/panels/pop_in.hpp"

#include "engine/core/object.hpp"

namespace Norvale {

void PopIn::OnEnable() {
    // A tween still running would fight the new one over the scale.
    engine::tween::Cancel(tween_);
    transform().SetLocalScale(glm::vec3(from));
    tween_ = engine::tween::Scale(*this, 1.0f, seconds).Ease(engine::Ease::OutBack).IgnoreTimeScale();
}

void PopIn::OnDisable() {
    engine::tween::Cancel(tween_);
    transform().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Norvale
