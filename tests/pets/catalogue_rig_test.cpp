// Every name the pets' catalogue asks for is in the baked rigs, for each breed as a child and as a grown pet. A toy
// whose motions are still to be drawn has its names listed here one by one, and the list must shrink as it is
// drawn: a name missing beyond it, or a listed name that has been drawn since, fails.
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "pets/animations_names.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// A pet standing for one breed and stage of a baked rig.
struct RigPet : Pet::AnimatedPet {
    std::shared_ptr<engine::SkeletonData> rig;
    Pet::Breed breed = Pet::Breed::tigerCat;
    Pet::Stage stage = Pet::Stage::Child;

    Pet::Breed GetBreed() const override { return breed; }
    Pet::Stage GetStage() const override { return stage; }
    std::vector<std::string> FilterAvailableAnimations(const std::vector<std::string>& names) const override {
        std::vector<std::string> held;
        for (const std::string& name : names)
            if (rig->FindAnimation(name)) held.push_back(name);
        return held;
    }
};

// Every toy of the cats room and the carried ball are drawn.
const Names kCatsToysNotDrawn = {};

// Every toy of the horses room is drawn.
const Names kHorsesToysNotDrawn = {};

// Every toy of the bears room and the carried ball are drawn.
const Names kBearsToysNotDrawn = {};

// The names a pet of the species plays: every group but the toys, and its own room's toys.
Names Asked(AnimationsNames& names, Pet::Species species) {
    Names asked;
    for (AnimationType* group : names.Groups())
        if (group != &names.toys) asked.insert(group->Named().begin(), group->Named().end());
    std::vector<const AnimationType*> toys;
    if (species == Pet::Species::cat) toys = {&names.toys.cats, &names.toys.ballsMachine};
    if (species == Pet::Species::horse) toys = {&names.toys.horses};
    if (species == Pet::Species::bear) toys = {&names.toys.bears, &names.toys.ballsMachine};
    for (const AnimationType* group : toys)
        asked.insert(group->Named().begin(), group->Named().end());
    return asked;
}

struct Species {
    Pet::Species species;
    const char* rig;
    const Names* notDrawn;
};

TEST(CatalogueAgainstRigs, EachSpeciesLacksOnlyTheToysNotDrawnYet) {
    fs::path rigs = fs::read_symlink("/proc/self/exe").parent_path() / "assets" / "rigs";
    for (const Species& each : {Species{Pet::Species::cat, "cat.rig", &kCatsToysNotDrawn},
                                Species{Pet::Species::horse, "horse.rig", &kHorsesToysNotDrawn},
                                Species{Pet::Species::bear, "bear.rig", &kBearsToysNotDrawn}}) {
        RigPet pet;
        pet.rig = engine::rig::LoadBaked(rigs / each.rig);
        Names missing;
        for (Pet::Breed breed : Pet::AllBreeds()) {
            if (Pet::SpeciesOf(breed) != each.species) continue;
            for (Pet::Stage stage : {Pet::Stage::Child, Pet::Stage::Adult}) {
                pet.breed = breed;
                pet.stage = stage;
                AnimationsNames names;
                names.UpdateNames(pet);
                for (const std::string& name : Asked(names, each.species))
                    if (!pet.rig->FindAnimation(name)) missing.insert(name);
                EXPECT_EQ(names.idle.GetListCount(), 6) << each.rig << " " << Pet::BreedName(breed);
            }
        }
        for (const std::string& name : missing)
            EXPECT_TRUE(each.notDrawn->count(name)) << each.rig << " lacks " << name;
        for (const std::string& name : *each.notDrawn)
            EXPECT_TRUE(missing.count(name)) << each.rig << " now has " << name << ": take it off the list";
    }
}

}  // namespace
