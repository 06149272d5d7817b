// Bends a text along a curve, each letter lifted and turned to follow it (arched titles). Works on canvas texts and
// on texts standing in the world.
#pragma once

#include "engine/core/component.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/tween/curve.hpp"

#include <string>

class WarpText : public engine::Component {
public:
    // Height over the text's width, 0..1; by default an arch.
    engine::AnimationCurve vertexCurve{{0.0f, 0.0f, 0.0f, 10.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -10.0f, 0.0f}};
    float curveScale = 1;
    engine::Ref<engine::Component> textComponent;

    void CurveText();
    void SetPropertiesChanged(bool value) { propertiesChanged_ = value; }
    void SetPropertiesChangedOnNextFrame(bool value);

    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::TextMesh* Mesh();
    // The text and style as last bent: a change means the layout was made again.
    std::string bentText_;
    engine::TextStyle bentStyle_;
    bool propertiesChanged_ = false;
};
