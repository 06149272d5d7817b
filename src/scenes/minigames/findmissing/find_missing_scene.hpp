// The raccoon's stolen-items scene: the kitchen with its chute, conveyor table, gears, bread box and juicer, the
// chef (the chosen pet) beside the table, the inside of the bread box far off on its own layer, the hearts, hint
// slots and stage circles, the close-ups of the raccoon and the chef in the box, the cover of the camera cut and
// the shared frame's pop-ups.
#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Image;
class Object;
class RectTransform;
class Scene;
class Text;
}  // namespace engine
namespace MiniGames::FindMissingObjects {
struct FindMissingTuning;
class LevelManager;
class MissingItemHint;
class TransitionController;
}  // namespace MiniGames::FindMissingObjects

namespace scenes::findmissing {

// The layer of the inside of the box: the kitchen's camera leaves it out and the box's view shows only it.
inline constexpr int kBoxLayer = 8;
// Where the inside of the box lies, far from the kitchen.
inline constexpr glm::vec2 kBoxInsideAt{40.0f, 0.0f};

struct Hud {
    std::vector<engine::Image*> hearts;
    std::vector<MiniGames::FindMissingObjects::MissingItemHint*> hints;
    engine::RectTransform* stages = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* difficultyText = nullptr;
    engine::Object* racoonUI = nullptr;
    engine::Object* racoonHidden = nullptr;
    engine::Object* racoonShown = nullptr;
    engine::Object* chefUI = nullptr;
    engine::Object* chefHidden = nullptr;
    engine::Object* chefShown = nullptr;
    engine::Object* cover = nullptr;
    // The sparkle burst of a hint slot that fills.
    engine::Object* revealBurst = nullptr;
};

// The kitchen's pieces, the table items' and box items' makers, the raccoon, the chef and the juicer; wired to the
// manager and its helpers.
void PlaceKitchen(engine::Scene& scene, MiniGames::FindMissingObjects::LevelManager& manager,
                  MiniGames::FindMissingObjects::TransitionController& transition, const Hud& hud,
                  const std::string& petSkin, const MiniGames::FindMissingObjects::FindMissingTuning& tuning);
Hud PlaceHud(engine::Scene& scene, const std::string& chefSkin, int hearts);
// One stage circle under the row: the link to the circle before, the number and the done mark.
engine::Object& PlaceStageCircle(engine::RectTransform& row, int number);

void BuildFindMissingObjectsScene(engine::Scene& scene);

}  // namespace scenes::findmissing
