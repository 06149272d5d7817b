// A sorting group makes everything drawn below its object sort as one item at the group's own layer and order;
// inside, the members sort among themselves. Groups nest. Switching the component off lets its members sort freely.
#pragma once

#include "engine/core/component.hpp"

#include <string>

namespace engine {

class SortingGroup : public Component {
public:
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int sortingLayer() const;
};

}  // namespace engine
