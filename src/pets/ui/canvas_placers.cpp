/*
 * Both components place their object from values worked out on the spot: one once per enabling,
 * from the skeleton's initial skin name, the other again at each update, from the object's current
 * world position.
 */
#include "pets/ui/canvas_placers.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"

#include <string_view>

namespace {
constexpr std::string_view kChildSkinEnding = "Child";
}  // namespace

void SetCanvasPosByStage::OnEnable() {
    auto* graphic = object().GetComponent<engine::SkeletonGraphic>();
    if (!graphic) return;
    bool child = std::string_view(graphic->initialSkin).ends_with(kChildSkinEnding);
    transform().SetLocalPosition(child ? childPos : adultPos);
}

void TargetPositionSetter::Update() {
    glm::vec3 world = transform().position();
    // The cast cuts towards zero: with the default step, 0.5 gives 2 and lands on 0.4375, and -0.5
    // gives -2 and -0.4375.
    xPos = int(world.x / step);
    yPos = int(world.y / step);
    transform().SetPosition({step * float(xPos), step * float(yPos), 0.0f});
}
