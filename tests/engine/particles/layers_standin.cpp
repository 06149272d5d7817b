// Temporary: sorting layers until the drawing module lands.
#include "engine/render/drawing.hpp"

namespace engine {
int SortingLayers::IndexOf(std::string_view) {
    return 0;
}
}  // namespace engine
