// A position as the movement logs write it: "(x, y, z)" with a fixed number of decimals.
#pragma once

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <string>

inline std::string VectorText(glm::vec3 v, int decimals) {
    return fmt::format("({:.{}f}, {:.{}f}, {:.{}f})", v.x, decimals, v.y, decimals, v.z, decimals);
}
