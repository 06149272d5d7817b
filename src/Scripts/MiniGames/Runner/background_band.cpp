/*
 * Lays the scenery of one background level per run of Start, then moves currentLevelIndex on. The
 * three template lists are laid in order, and currentX carries the right edge from one piece to
 * the next. The pieces made are stored by level, so that an older level can be taken down later.
 */
#include "Scripts/MiniGames/Runner/background_band.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace MiniGames::Runner {
namespace {
// The levels kept built: the one being laid and the one before it. The first level's pieces are never taken down.
constexpr int kLevelsKept = 2;
}  // namespace

void BackgroundController::Start() {
    // At index 3 this removes level 1; at index 2 the result is 0 and level 0 stays.
    if (currentLevelIndex - kLevelsKept > 0)
        if (auto old = backgroundObjects.find(currentLevelIndex - kLevelsKept); old != backgroundObjects.end()) {
            for (const auto& made : old->second)
                if (made) engine::Destroy(*made);
            backgroundObjects.erase(old);
        }
    // Only empties the list; the objects live on, referenced from backgroundObjects.
    objectsToDestroy.clear();
    for (const auto* templates : {&preLoops, &loops, &postLoops})
        Lay(*templates);
    backgroundObjects[currentLevelIndex] = objectsToDestroy;
    currentLevelIndex += 1;
}

void BackgroundController::Lay(const std::vector<engine::Ref<engine::Object>>& templates) {
    // A list that is too short or an empty entry is skipped without moving currentX, so no gap
    // appears.
    if (currentLevelIndex >= int(templates.size()) || !templates[std::size_t(currentLevelIndex)]) return;
    engine::Transform* under = parent ? &parent->transform() : nullptr;
    engine::Object& made = engine::Instantiate(*templates[std::size_t(currentLevelIndex)], under);
    made.SetActive(true);
    for (engine::SpriteRenderer* picture : made.GetComponentsInChildren<engine::SpriteRenderer>()) {
        // Pictures are placed by their centre, hence half a width before and half after. Widths 4
        // and 6 starting from 0 give centres 2 and 7, and leave currentX at 10.
        float half = picture->bounds().size().x * 0.5f;
        currentX += half;
        picture->transform().SetPosition({currentX, backgroundHeight, 0.0f});
        currentX += half;
    }
    objectsToDestroy.emplace_back(&made);
}

}  // namespace MiniGames::Runner
