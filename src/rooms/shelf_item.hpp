// The saved record of one storable room item: where it was last placed and whether, and on which place, it sits on
// the room's shelf. One record per item, kept under the room scene's name and the item's name.
#pragma once

#include <glm/vec3.hpp>

#include <string>

struct ShelfItem {
    std::string name;
    glm::vec3 pos{0.0f};
    bool isInShelf = false;
    int shelfIndex = 0;
};
