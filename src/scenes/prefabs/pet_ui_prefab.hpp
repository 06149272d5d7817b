// The pets' world-space interface as the rooms put it together: once per room the two skip panels that every pet
// shares and the keeper of the sleep timers' places, then for each pet its own canvas standing above it.
#pragma once

#include "pets/breed.hpp"
#include "shell/game/scenes.hpp"

#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class Scene;
class SkeletonGraphic;
class Text;
}  // namespace engine
namespace Pet {
class PetBehaviour;
}
class PetUiModule;

namespace scenes::prefabs {

// The shared skip panels: the skip-hatch panel shows the egg's time now and after the skip (or the hatched egg when
// the skip would end it), the skip-sleep panel the sleeper now and awake; each has a skip button with an ad "Icon".
struct PetSkipPanels {
    engine::Object* hatchPanel = nullptr;
    engine::Text* hatchNow = nullptr;
    engine::Image* hatchNowBar = nullptr;
    engine::Text* hatchAfter = nullptr;
    engine::Image* hatchAfterBar = nullptr;
    engine::Object* hatchPuppy = nullptr;
    engine::Object* hatchCradleAfter = nullptr;
    std::vector<engine::SkeletonGraphic*> cradles;
    engine::Button* hatchSkip = nullptr;

    engine::Object* sleepPanel = nullptr;
    engine::Text* sleepNow = nullptr;
    engine::Image* sleepNowBar = nullptr;
    engine::SkeletonGraphic* sleepingPet = nullptr;
    engine::SkeletonGraphic* awakePet = nullptr;
    engine::Button* sleepSkip = nullptr;
};

// The room's skip panels, drawing the pets of `species`, and its sleep-timer keeper with the room's rows.
PetSkipPanels PlacePetSkipPanels(engine::Scene& scene, RoomsEnum room, Pet::Species species);

// The pet's canvas, a child of the pet's object standing over its head, wired to the pet and to the shared panels.
// The pet keeps it as `petUiModule`.
PetUiModule& AttachPetUi(Pet::PetBehaviour& pet, const PetSkipPanels& panels);

// A canvas holding only the talk bubble, `headHeight` world units over the object's feet (the map's pets talk but
// have no needs or timers).
PetUiModule& AttachTalkBubble(engine::Object& owner, float headHeight);

}  // namespace scenes::prefabs
