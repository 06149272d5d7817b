// The scenery every room may have: a breathing sun and drifting clouds in the view outside, seen through the
// windows; curtains at the big window that a tap opens and closes and that stay as they were left; a neon sign whose
// glow a tap switches; and little trees, bushes and flowers scattered anew along the view each time the room opens.
#pragma once

#include <glm/glm.hpp>

#include <span>
#include <string>

namespace engine {
class Scene;
}  // namespace engine

namespace scenes::room {

// The sun over the big window's view, and clouds across the whole sky.
void PlaceSky(engine::Scene& scene);
// The two curtains of the curtain rig in `skin` at the big window, under a rod picture.
void PlaceCurtains(engine::Scene& scene, const char* skin, const char* rod);
// A neon sign hung on the wall at `at`: its tubes (`sign`) and the glow over them (`glow`), switched by a tap.
void PlaceNeonSign(engine::Scene& scene, const std::string& name, const char* sign, const char* glow, glm::vec2 at,
                   float scale);

// One kind of decoration in the view outside, scattered across both windows' views.
struct OutsideDecoration {
    const char* name;
    const char* sprite;
    // Of two that overlap, the one of lower priority gives way.
    float priority;
    // The band of heights it stands at, from the view's foot, and its scale at the band's bottom and top.
    glm::vec2 heights;
    glm::vec2 scales;
    // How far apart, at least and at most.
    glm::vec2 steps;
    bool canBeFlipped;
};
// Scatters the decorations along the view outside; none stays over `keepClear` (a middle and a size in the view).
void PlaceOutsideDecorations(engine::Scene& scene, std::span<const OutsideDecoration> kinds, glm::vec2 clearAt,
                             glm::vec2 clearSize);

}  // namespace scenes::room
