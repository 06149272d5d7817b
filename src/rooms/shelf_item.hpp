// The saved record of one storable room item: where it was last placed and whether, and on which place, it sits on
// the room's shelf. One record per item, kept under the room scene's name and the item's name.
#pragma once

#include "engine/io/json.hpp"

#include <glm/vec3.hpp>

#include <string>

struct ShelfItem {
    std::string name;
    glm::vec3 pos{0.0f};
    bool isInShelf = false;
    int shelfIndex = 0;
};

namespace engine::io {
template <>
struct JsonRecord<glm::vec3> {
    static auto fields() {
        return Fields(Field("x", &glm::vec3::x), Field("y", &glm::vec3::y), Field("z", &glm::vec3::z));
    }
};
template <>
struct JsonRecord<ShelfItem> {
    static auto fields() {
        return Fields(Field("name", &ShelfItem::name), Field("pos", &ShelfItem::pos),
                      Field("isInShelf", &ShelfItem::isInShelf), Field("shelfIndex", &ShelfItem::shelfIndex));
    }
};
}  // namespace engine::io
