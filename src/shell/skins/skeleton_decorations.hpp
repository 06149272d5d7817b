// Small scene decorations around skeletons: a tinted slot over an idling skeleton, the sorting of a skeleton's
// separately drawn parts, and the cradle's marker for its special animation.
#pragma once

#include "engine/render/color.hpp"
#include "engine/render/drawing.hpp"
#include "engine/skeleton/skeleton_animation.hpp"

#include <memory>
#include <string>
#include <vector>

// Idles the skeleton on its object with "idle1" or "idle2" and keeps one slot in a colour of its own.
class SkeletonColorSetter : public engine::Component {
public:
    static constexpr const char* IDLE_ANIMATIONS[] = {"idle1", "idle2"};

    engine::Color color = engine::Color::White();
    // The rig the slot is chosen from.
    std::shared_ptr<const engine::SkeletonData> skeletonDataAsset;
    std::string slotName;
    engine::Ref<engine::SkeletonAnimation> skeletonAnim;

    void OnEnable() override;
    void Start() override;
    // After the skeletons have posed, so that no animated slot colour covers the tint.
    void LateUpdate() override;
};

// Puts every part renderer of a skeleton on one sorting layer and order whenever it is enabled.
class SkeletonPartsSortingLayerSetter : public engine::Component {
public:
    std::vector<engine::Ref<engine::Renderer>> skeletonParts;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    void OnEnable() override;
};

// Marks a cradle whose special animation the scene plays; placing it changes nothing by itself.
class CradleSpecialAnimationPlayer : public engine::Component {};
