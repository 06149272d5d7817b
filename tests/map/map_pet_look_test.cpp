// How a map pet looks: the age blend its room saved, and the clothes it wears in its room.
#include "engine/core/object.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "map_fixture.hpp"
#include "pets/pet_data.hpp"
#include "scenes/wardrobe/wardrobe_data.hpp"
#include "scenes/wardrobe/wardrobe_parts.hpp"
#include "shell/animation/animations_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace map_testing {
namespace {

using Pet::Breed;

// An owned pet's record saved `secondsAway` ago, with this age blend and these clothes.
class MapPetLook : public MapTest {
protected:
    // Own comes first because it writes the record that is loaded here and dereferenced without a
    // check. Its age of 0.2 or 1.0 is then replaced and the record saved again, while the hatched
    // and adult stats stay as Own set them.
    void Save(Breed breed, bool adult, float age, int secondsAway, std::vector<std::string> clothes = {}) {
        Own(breed, adult, 0, secondsAway);
        PetData record = *PetData::Load(breed);
        record.ageAlpha = age;
        record.attachments = std::move(clothes);
        ASSERT_TRUE(record.Save(breed));
    }
};

// Reads the blend from the skeleton itself, where the age animation lies on track 6 with its
// weight as alpha. An empty track or another animation gives -1, which no expected age comes near.
float AgeShown(MapPetBehaviour& pet) {
    engine::SkeletonAnimation* skeleton = pet.petAnimationsController->GetSkeletonAnimation();
    const engine::TrackEntry* age = skeleton->state().GetCurrent(6);
    return age && age->animationName() == "06age" ? age->alpha : -1.0f;
}

// The child lion saved at 0.55 must show 0.5, the birthday mark, while the grown zebra saved at
// 0.6 is past it and keeps 0.6. The leopard's 1000 seconds away must add nothing to its 0.2.
TEST_F(MapPetLook, APetShowsTheAgeItsRoomSavedAndAChildWaitsForItsBirthday) {
    struct Case {
        Breed breed;
        bool adult;
        float saved;
        int secondsAway;
        float shown;
    };
    // Time away grows a pet only when its room next opens; a child never passes its birthday mark.
    const Case cases[] = {
        {Breed::lynxCat, false, 0.2f, 0, 0.2f},
        {Breed::leopardCat, false, 0.2f, 1000, 0.2f},
        {Breed::lionCat, false, 0.55f, 100000, 0.5f},
        {Breed::zebraHorse, true, 0.6f, 100000, 0.6f},
    };
    for (const Case& c : cases) {
        // Each pet is saved right before its figure is built, since the next save moves the dates
        // shared by all breeds.
        Save(c.breed, c.adult, c.saved, c.secondsAway);
        MapPetBehaviour& pet = Figure(c.breed);
        EXPECT_NEAR(pet.GetAgeAlpha(), c.shown, 0.002f) << Pet::BreedName(c.breed);
        EXPECT_NEAR(AgeShown(pet), c.shown, 0.002f) << Pet::BreedName(c.breed);
    }
}

TEST_F(MapPetLook, APetWearsOnTheMapWhatItWearsInItsRoom) {
    engine::Object& holder = scene().Create("DressupController");
    auto& wardrobe = holder.AddComponent<DressUp::DressupController>();
    namespace wardrobe_data = scenes::wardrobe;
    // The wardrobe gets its attachments before any pet is built, so the saved names can be turned
    // into clothes when a figure dresses.
    wardrobe.attachments =
        wardrobe_data::MakeAttachments(wardrobe_data::WardrobeData::Load(wardrobe_data::WardrobeData::DefaultFile()));
    for (auto [breed, adult] : {std::pair{Breed::tigerCat, true}, std::pair{Breed::koalaBear, false}}) {
        Save(breed, adult, adult ? 1.0f : 0.2f, 0, {"2-hat", "1-glasses"});
        MapPetBehaviour& pet = Figure(breed);
        std::vector<std::string> shown;
        // Worn clothes are recognised by their sprite name: the saved "2-hat" must appear as
        // "clothes-2-hat". Slots without an attachment are passed over.
        for (engine::Slot& slot : pet.petAnimationsController->GetSkeletonAnimation()->skeleton().slots())
            if (slot.attachment() && slot.attachment()->spriteName.starts_with("clothes-"))
                shown.push_back(slot.attachment()->spriteName);
        // Sorting makes the check independent of slot order, yet a missing, extra or doubled piece
        // still fails it.
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, (std::vector<std::string>{"clothes-1-glasses", "clothes-2-hat"})) << Pet::BreedName(breed);
    }
}

}  // namespace
}  // namespace map_testing
