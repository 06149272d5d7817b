// The pets' animation names: which follow the stage and which stay "adult", the idle list cut down to what the
// skeleton holds, the breed's special idle, and random picks that keep to their list and never fail on an empty one.
#include "pets/animations_names.hpp"
#include "engine/core/log.hpp"
#include "support/engine_test.hpp"

#include <algorithm>
#include <set>

namespace {

// A pet whose skeleton holds every name, or only the given ones.
struct FakePet : Pet::AnimatedPet {
    // By default a child cat; tests change the breed, stage or skeleton and then call UpdateNames
    // again to refill the names.
    Pet::Breed breed = Pet::Breed::tigerCat;
    Pet::Stage stage = Pet::Stage::Child;
    // Unset means the skeleton holds every name, while an empty set means it holds none.
    std::optional<std::set<std::string>> skeleton;

    Pet::Breed GetBreed() const override { return breed; }
    Pet::Stage GetStage() const override { return stage; }
    // Keeps the order of the names asked for, not the sorted order of the set.
    std::vector<std::string> FilterAvailableAnimations(const std::vector<std::string>& names) const override {
        std::vector<std::string> held;
        for (const std::string& name : names)
            if (!skeleton || skeleton->count(name)) held.push_back(name);
        return held;
    }
};

// Collects the different names seen in many draws. With seven entries drawn evenly, the chance
// that 200 draws miss one is far below one in a billion, so comparing with the full set is steady.
// A range of {} stands for the whole list.
std::set<std::string> Draws(const AnimationType& group, glm::vec2 range, int times = 200) {
    std::set<std::string> seen;
    for (int i = 0; i < times; ++i)
        seen.insert(group.GetRandom(range));
    return seen;
}

// As a set, this drops order and repeats; tests that care about either compare the vector itself.
std::set<std::string> All(const AnimationType& group) {
    return {group.animations.begin(), group.animations.end()};
}

class AnimationNames : public testing_support::EngineTest {
protected:
    FakePet pet;
    AnimationsNames names;
};

TEST_F(AnimationNames, EatingDrinkingThePinataAndTheTrumpetFollowTheStageTheRestStaysAdult) {
    names.UpdateNames(pet);
    EXPECT_EQ(names.care.drinkFirst, "child00careActivityDrinkFirst");
    EXPECT_EQ(names.care.eatThird, "child00careActivityEatThird");
    EXPECT_EQ(names.care.shower1, "adult00careActivityShower1");
    EXPECT_EQ(names.closeUp.idleReaction, "child00closeUpIdleReaction");
    EXPECT_EQ(names.toys.cats.pinata.pinata2, "child00toyPinata2");
    EXPECT_EQ(names.toys.horses.iceMachine.ice1, "child00toyIceMachine1");
    // Copies, so that they keep the child's values when the next UpdateNames overwrites the
    // fields.
    std::string lantern = names.toys.horses.lantern.lantern1;
    std::string sleep = names.sleep.jumpStart;

    pet.stage = Pet::Stage::Adult;
    names.UpdateNames(pet);
    EXPECT_EQ(names.care.drinkFirst, "adult00careActivityDrinkFirst");
    EXPECT_EQ(names.closeUp.idleReaction, "adult00closeUpIdleReaction");
    // Checks the list that random picks draw from, since a field could follow the stage while its
    // list kept the old word.
    EXPECT_EQ(All(names.toys.cats.pinata), (std::set<std::string>{"adult00toyPinata1", "adult00toyPinata2"}));
    EXPECT_EQ(names.toys.horses.trumpet.sequence1, "adult00toyTrumpet1");
    EXPECT_EQ(names.toys.horses.lantern.lantern1, lantern);
    EXPECT_EQ(names.sleep.jumpStart, sleep);
    EXPECT_EQ(names.toys.bears.xylophoneChild.play1, "child00toyXylophone1") << "the child's xylophone keeps its word";
}

TEST_F(AnimationNames, TheIdleListKeepsWhatTheSkeletonHoldsInOrder) {
    // Given out of order on purpose: the result has to follow the order of the idle list. Idle 5
    // and 6 are missing here and must fall out of it.
    pet.skeleton = std::set<std::string>{"adult00idle4", "adult00idle2", "adult00idle1", "adult00idle3"};
    names.UpdateNames(pet);
    EXPECT_EQ(names.idle.animations,
              (std::vector<std::string>{"adult00idle1", "adult00idle2", "adult00idle3", "adult00idle4"}));
    EXPECT_EQ(names.idle.idle6, "adult00idle6") << "the fields stay named";
    // A name that is still in its field but not in the list, such as idle6, must never be drawn.
    EXPECT_EQ(Draws(names.idle, {}), All(names.idle));
}

TEST_F(AnimationNames, ASkeletonWithoutIdlesGetsAnEmptyListThatLogsAndPlaysNothing) {
    pet.skeleton = std::set<std::string>{};
    pet.breed = Pet::Breed::specialBear;
    names.UpdateNames(pet);
    EXPECT_EQ(names.idle.GetListCount(), 0);
    // "Special" stands twice because the breed's own name, with a capital first letter, follows
    // the common prefix. The field is filled even though the skeleton holds nothing.
    EXPECT_EQ(names.idle.idleSpecial, "adult00idleSpecialSpecialBear");

    int errors = 0;
    // The listener holds a reference to the local counter, so it must be taken off before the test
    // ends.
    std::uint64_t listener = engine::log::Listen([&](const std::string&, const std::string&, engine::LogType type) {
        if (type == engine::LogType::Error) ++errors;
    });
    EXPECT_EQ(names.idle.GetRandom(), "");
    // Whatever index an empty list hands out, looking it up has to end in an empty name as well.
    EXPECT_EQ(names.idle.GetByIndex(names.idle.GetRandomIndex()), "");
    EXPECT_EQ(names.walk.GetByIndex(3), "") << "past the end of a full list";
    // The walk list ends before index 3, so this range starts inside it and ends outside. The
    // answer is an empty name, not a pick from the part that fits.
    EXPECT_EQ(names.walk.GetRandom({2, 7}), "") << "a range that leaves the list";
    engine::log::Unlisten(listener);
    // A lower bound, which leaves open how many messages one failed pick may log.
    EXPECT_GE(errors, 3);
}

TEST_F(AnimationNames, EachBreedHasItsOwnSpecialIdleWhichIsNeverCutShort) {
    for (auto [breed, special] : {std::pair{Pet::Breed::blackLeopardCat, "adult00idleSpecialBlackLeopardCat"},
                                  std::pair{Pet::Breed::zebraHorse, "adult00idleSpecialZebraHorse"},
                                  std::pair{Pet::Breed::specialBear, "adult00idleSpecialSpecialBear"}}) {
        pet.breed = breed;
        names.UpdateNames(pet);
        EXPECT_EQ(names.idle.idleSpecial, special);
        // The special idle is the only entry in the unskippable list and is absent from the
        // ordinary idles, so a random idle never brings it up.
        EXPECT_EQ(names.unskippable.animations, std::vector<std::string>{special});
        EXPECT_EQ(std::count(names.idle.animations.begin(), names.idle.animations.end(), special), 0);
    }
}

TEST_F(AnimationNames, RandomPicksKeepToTheirListAndTheirRange) {
    names.UpdateNames(pet);
    EXPECT_EQ(Draws(names.happyEmotions, {}), All(names.happyEmotions));
    EXPECT_EQ(names.happyEmotions.GetListCount(), 7);
    EXPECT_EQ(Draws(names.sadEmotions, {}),
              (std::set<std::string>{"adult01emotionAngry", "adult01emotionBored", "adult01emotionSad"}));
    EXPECT_EQ(Draws(names.toys.cats.chimes, {}),
              (std::set<std::string>{"adult00toyChimes1", "adult00toyChimes2", "adult00toyChimes3"}));
    // Fractional bounds still lead to whole entries: from 1.9 to 3.0 exactly two of the seven
    // emotions appear.
    EXPECT_EQ(Draws(names.happyEmotions, {1.9f, 3.0f}),
              (std::set<std::string>{names.happyEmotions.goofyEmotion, names.happyEmotions.laughEmotion}));
    // This name can be asked for through its field but is kept out of random picks.
    EXPECT_EQ(All(names.toys.horses.balloonMachine).count(names.toys.horses.balloonMachine.balloonIdle), 0u);
    std::set<int> indexes;
    for (int i = 0; i < 200; ++i)
        indexes.insert(names.toys.horses.kicker.GetRandomIndex());
    // Both ends of the list have to turn up, so an index range one short or one too long fails.
    EXPECT_EQ(indexes, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(AnimationNames, RefillingReplacesTheListsAndTheNamesAskedFor) {
    names.UpdateNames(pet);
    std::vector<std::vector<std::string>> lists;
    std::vector<std::vector<std::string>> asked;
    // Groups() returns pointers to the live groups, so their contents are copied here; otherwise
    // the comparison below would hold the refilled lists against themselves.
    for (AnimationType* group : names.Groups()) {
        lists.push_back(group->animations);
        asked.push_back(group->Named());
    }
    // Nothing about the pet has changed, so a refill must give equal lists. If it appended, the
    // seven happy emotions would become fourteen.
    names.UpdateNames(pet);
    std::vector<AnimationType*> groups = names.Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i]->animations, lists[i]) << i;
        EXPECT_EQ(groups[i]->Named(), asked[i]) << i;
    }
    // The toys' names must be the sum of their four parts, which shows a part left out or counted
    // twice.
    EXPECT_EQ(names.toys.Named().size(), names.toys.cats.Named().size() + names.toys.horses.Named().size() +
                                             names.toys.bears.Named().size() + names.toys.ballsMachine.Named().size());
}

}  // namespace
