// A pet's stage of life: an egg, a child, a grown pet. The stage's word in lower case starts most of the pet's
// animation names ("child00careActivityEatFirst").
#pragma once

#include <string_view>

namespace Pet {

enum class Stage { Baby = 0, Child = 1, Adult = 2 };

constexpr std::string_view StageWord(Stage stage) {
    switch (stage) {
        case Stage::Baby:
            return "baby";
        case Stage::Child:
            return "child";
        case Stage::Adult:
            break;
    }
    return "adult";
}

// The stage's member name as logs show it ("Baby", "Child", "Adult").
constexpr std::string_view StageName(Stage stage) {
    switch (stage) {
        case Stage::Baby:
            return "Baby";
        case Stage::Child:
            return "Child";
        case Stage::Adult:
            break;
    }
    return "Adult";
}

}  // namespace Pet
