// The map bear's invisibility: a talk makes it seen again whatever time is left, and its see-through double takes
// the grown bear's skin once, the first time the bear is grown while invisible; a cub's double keeps its skin.
#include "map/pets/invisibility_controller_map.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "map_fixture.hpp"
#include "shell/animation/animations_controller.hpp"

namespace map_testing {
namespace {

class MapInvisibility : public MapTest {
protected:
    // Wires a controller to the bear and to a second skeleton that serves as its see-through
    // double. The double starts in the child skin, so a later change to the adult one can be told
    // from its starting look. The bear must already be started by Figure, since its animations
    // controller is read here, and the links are set before the wakes are flushed.
    InvisibilityControllerMap& Controller(MapPetBehaviour& bear) {
        engine::Object& twin = scene().Create("Duplicate");
        auto& skeleton = twin.AddComponent<engine::SkeletonAnimation>("bear");
        skeleton.initialSkin = "specialBearChild";
        auto& duplicate = twin.AddComponent<AnimationsController>();
        auto& controller = scene().Create("InvisibilityController").AddComponent<InvisibilityControllerMap>();
        controller.animControlDuplicate = &duplicate;
        controller.animControl = bear.petAnimationsController;
        controller.petBehaviour = &bear;
        engine().FlushWakes();
        return controller;
    }
};

TEST_F(MapInvisibility, ATalkEndsItAndTheGrownBearsDoubleTakesItsSkinOnce) {
    Own(Pet::Breed::specialBear);
    MapPetBehaviour& bear = Figure(Pet::Breed::specialBear);
    InvisibilityControllerMap& controller = Controller(bear);
    controller.EnableInvisibility();
    Frames(2);
    EXPECT_TRUE(controller.changedSyncedSkeletonSkinToAdult);
    EXPECT_EQ(controller.animControlDuplicate->currentSkin, InvisibilityControllerMap::ADULT_DUPLICATE_SKIN);
    // A skin set by hand acts as a marker: if the controller gave its own skin on every frame, the
    // next two frames would overwrite it.
    controller.animControlDuplicate->SetSkin("specialBearAdult");
    Frames(2);
    EXPECT_EQ(controller.animControlDuplicate->currentSkin, "specialBearAdult") << "given once, never again";

    controller.DisableInvisibilityIfNeeded();
    EXPECT_TRUE(controller.IsInvisible()) << "time is left and the bear is not talking";
    // Only the action changes between the two calls, so the talk alone must be what ends the
    // invisibility; no partner or walk is needed.
    bear.currentAction = MapPetBehaviour::MapPetAction::InteractWithPets;
    controller.DisableInvisibilityIfNeeded();
    EXPECT_FALSE(controller.IsInvisible());
}

TEST_F(MapInvisibility, ACubsDoubleKeepsItsSkin) {
    // Own saves the cub with an age blend of 0.2 and its adult transition unconfirmed, against 1.0
    // and confirmed for the grown bear.
    Own(Pet::Breed::specialBear, false);
    MapPetBehaviour& cub = Figure(Pet::Breed::specialBear);
    InvisibilityControllerMap& controller = Controller(cub);
    EXPECT_FALSE(controller.IsBaby()) << "a map pet is never an egg";
    controller.EnableInvisibility();
    Frames(3);
    EXPECT_FALSE(controller.changedSyncedSkeletonSkinToAdult);
    EXPECT_NE(controller.animControlDuplicate->currentSkin, InvisibilityControllerMap::ADULT_DUPLICATE_SKIN);
}

}  // namespace
}  // namespace map_testing
