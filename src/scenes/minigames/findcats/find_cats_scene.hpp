// The hidden-cat search's scene: the wide town picture with its mask and hidden cats, the camera that scrolls it,
// the pet dressed as the magician in the corner, the goal counter, the hint button and the arrows, and the shared
// frame's pop-ups. The level manager is built before the camera, so that it starts first.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
class Scene;
}  // namespace engine
namespace MiniGames::FindCats {
class CameraMovementController;
class Cat;
class LevelManager;
struct FindCatsData;
}  // namespace MiniGames::FindCats
class MagicianBunnyController;

namespace scenes::findcats {

// What the picture holds once placed.
struct Picture {
    engine::Object* root = nullptr;
    engine::Object* mask = nullptr;
    engine::Object* mainBackground = nullptr;
    engine::Object* trail = nullptr;
    engine::Object* ring = nullptr;
    std::vector<MiniGames::FindCats::Cat*> cats;
};

struct Hud {
    engine::Object* goalText = nullptr;
    engine::Object* levelText = nullptr;
    engine::Button* hintButton = nullptr;
    engine::Object* adTag = nullptr;
    engine::Object* hintHand = nullptr;
    engine::Object* leftArrow = nullptr;
    engine::Object* rightArrow = nullptr;
};

Picture PlacePicture(engine::Scene& scene, const MiniGames::FindCats::FindCatsData& data);
Hud PlaceHud(engine::Scene& scene);
MagicianBunnyController& PlaceMagician(engine::Scene& scene, const MiniGames::FindCats::FindCatsData& data);
MiniGames::FindCats::CameraMovementController& PlaceCamera(engine::Scene& scene,
                                                           const MiniGames::FindCats::FindCatsData& data,
                                                           const Hud& hud);

void BuildFindCatsScene(engine::Scene& scene);

}  // namespace scenes::findcats
