// The runner's scenery strip: for each background level a start piece, a long middle and an end piece, laid edge to
// edge from left to right, one picture after another, at one height. Built once when the scene starts.
#pragma once

#include "engine/core/component.hpp"

#include <map>
#include <vector>

namespace MiniGames::Runner {

class BackgroundController : public engine::Component {
public:
    // Templates, one entry per background level.
    std::vector<engine::Ref<engine::Object>> preLoops, loops, postLoops;
    engine::Ref<engine::Object> parent;
    // Where the next picture starts, and the height the pictures stand at (world units).
    float currentX = 0;
    float backgroundHeight = 0;
    std::map<int, std::vector<engine::Ref<engine::Object>>> backgroundObjects;
    std::vector<engine::Ref<engine::Object>> objectsToDestroy;
    int currentLevelIndex = 0;

    void Start() override;

private:
    void Lay(const std::vector<engine::Ref<engine::Object>>& templates);
};

}  // namespace MiniGames::Runner
