// Shows the particle system of its object on a canvas, in the canvas's order among the other graphics, so that stars
// and sparkles can burst over a panel. One canvas unit is one unit of the system; the system is no longer drawn by
// the cameras, and its material (additive sparkles) is the graphic's.
#pragma once

#include "engine/ui/graphic.hpp"

namespace engine {

class ParticleSystem;

class UiParticles : public Graphic {
public:
    UiParticles();

    void Awake() override;
    void Populate(UiMesh& mesh, const Rect& rect, float pixels_per_unit) override;
    const Texture* texture() const override;

private:
    ParticleSystem* System() const;
};

}  // namespace engine
