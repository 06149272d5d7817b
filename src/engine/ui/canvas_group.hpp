// Fades and switches off a whole branch of UI at once: alpha multiplies down the hierarchy, and a branch that is not
// interactable or does not block raycasts lets touches through to what lies beneath.
#pragma once

#include "engine/core/component.hpp"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Starts afresh instead of combining with the groups above.
    bool ignoreParentGroups = false;

    // May controls on `object` be used, as the groups above it say?
    static bool AllowsInteraction(const Object& object);
    // The alpha the groups above `object` (and its own) give it, as the canvas draws it.
    static float EffectiveAlpha(const Object& object);
};

}  // namespace engine
