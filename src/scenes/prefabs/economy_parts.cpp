/*
 * Builds an image panel that acts as a button with the game's click behaviour, and a one-state
 * animator controller for endless motions.
 */
#include "scenes/prefabs/economy_parts.hpp"

#include "engine/animator/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "shell/ui/button_on_click.hpp"

namespace scenes::prefabs {

engine::Button& AddPressButton(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                               glm::vec2 at) {
    engine::RectTransform& holder = AddPanel(parent, std::move(name), sprite, size, at);
    auto& button = holder.object().AddComponent<engine::Button>();
    holder.object().AddComponent<ButtonOnClick>();
    return button;
}

std::shared_ptr<const engine::AnimatorController> LoopingController(engine::AnimationClip clip) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The clip is taken by value, so forcing the loop leaves the caller's copy as it was.
    clip.loop = true;
    // The state refers to its clip by name, so the name must be read here, before the clip is
    // moved into the controller.
    controller->states.push_back({.name = clip.name, .clip = clip.name});
    controller->clips.push_back(std::move(clip));
    return controller;
}

}  // namespace scenes::prefabs
