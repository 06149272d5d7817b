#include "engine/ui/canvas_group.hpp"

#include "engine/core/object.hpp"

namespace engine {

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* group = t->object().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        if (!group->interactable) return false;
        if (group->ignoreParentGroups) return true;
    }
    return true;
}

float CanvasGroup::EffectiveAlpha(const Object& object) {
    float alpha = 1.0f;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        auto* group = t->object().GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        alpha *= group->alpha;
        if (group->ignoreParentGroups) break;
    }
    return alpha;
}

}  // namespace engine
