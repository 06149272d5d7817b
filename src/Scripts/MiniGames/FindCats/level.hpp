// One level of the hidden-cat search: where the mask that uncovers the picture stands and how large it is, the cats
// hidden in the uncovered part in the order the hints point at them, and how hard the level is (its reward).
#pragma once

#include "engine/core/handle.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace MiniGames::FindCats {

class Cat;

struct Level {
    enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

    glm::vec3 maskPos{0.0f};
    glm::vec3 maskScale{1.0f};
    std::vector<engine::Ref<Cat>> hiddenBunnies;
    Difficulty difficulty = Difficulty::Easy;

    glm::vec3 GetMaskPos() const { return maskPos; }
    glm::vec3 GetMaskScale() const { return maskScale; }
    std::vector<engine::Ref<Cat>>& GetHiddenBunnies() { return hiddenBunnies; }
    Difficulty GetDifficulty() const { return difficulty; }
};

}  // namespace MiniGames::FindCats
