/*
 * Remembers the object's scale in Awake and springs back to it in ScaleUp, keeping the tween's id
 * so that a new start or a disable cancels the one under way.
 */
#include "shell/hud/popup.hpp"

#include "engine/core/object.hpp"

void Popup::Awake() {
    InitialScale = transform().localScale();
    InitialLossyScale = transform().lossyScale();
}

void Popup::Start() {
    if (setZeroScaleOnce) transform().SetLocalScale(glm::vec3(0.0f));
}

void Popup::OnEnable() {
    if (autoStart) ScaleUp();
}

void Popup::OnDisable() {
    CancelScale();
    // The flag covers the first showing; after a disable, ScaleUp sets the scale to zero itself.
    setZeroScaleOnce = false;
}

void Popup::ScaleUp() {
    CancelScale();
    if (!setZeroScaleOnce) transform().SetLocalScale(glm::vec3(0.0f));
    tweenId = engine::tween::Scale(transform(), InitialScale, scaleDuration)
                  .Delay(delay)
                  .Ease(engine::Ease::Spring)
                  .IgnoreTimeScale()
                  .OnComplete([this] { onFinishScale.Emit(); });
}

void Popup::CancelScale() {
    engine::tween::Cancel(tweenId);
    tweenId = 0;
}
