// A place with an echo: while the listener stands within `minDistance` of an enabled zone every sound gets the zone's
// reverb, fading out to none at `maxDistance`. Where several zones overlap the one heard strongest decides.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

namespace engine {

class AudioReverbZone : public Component {
public:
    // Full reverb within this distance of the zone, none beyond `maxDistance` (world units).
    float minDistance = 10;
    float maxDistance = 15;
    // Seconds the echo takes to die away, and its level against the dry sound (0..1).
    float decayTime = 1.5f;
    float wetLevel = 0.5f;
    // Seconds before the first reflections arrive: small for a tight space, larger for a wide one.
    float reflectionsDelay = 0.02f;

    // How strongly a listener at this point hears the zone, 0..1; 0 while the zone is off.
    float Weight(glm::vec3 listener) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
