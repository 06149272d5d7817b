// The birthday party in the cats room: who stands where in which hat, when the pet grows up, what the player may
// touch meanwhile, and the room as it is afterwards; and the party data's checks.
#include "cats_room_fixture.hpp"

#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/party/birthday_sequence_controller.hpp"
#include "pets/party/birthday_spot.hpp"
#include "scenes/prefabs/birthday_party.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Pet::PetBehaviour;
using Pet::State;

// Attachment names as they appear in a pet's preview list; the guests and the birthday pet must
// never swap them.
constexpr const char* kGuestHat = "1-birthdayGuestCap";
constexpr const char* kJubileeHat = "1-birthdayJubileeCrown";

bool Previews(PetBehaviour& pet, const std::string& item) {
    const std::vector<std::string>& previews = pet.GetPreviewAttachments();
    return std::find(previews.begin(), previews.end(), item) != previews.end();
}

// Runs the party on the cats room's own pets. A test prepares the birthday pet and the egg, calls
// StartBirthday, then advances time until the flags it waits for change.
class BirthdayParty : public pets_testing::CatsRoomTest {
protected:
    BirthdaySequenceController& Party() {
        BirthdaySequenceController* party = BirthdaySequenceController::instance();
        // The result is a reference, so a room without a party has to stop the test here instead
        // of being dereferenced.
        if (!party) throw std::logic_error("the room has no party");
        return *party;
    }
    // The tiger cat at the halfway mark, waiting for its birthday; the lion cat still in its egg.
    PetBehaviour& PrepareJubilee() {
        PetBehaviour& jubilee = Pet("tigerCat");
        // The field and the saved stat are both reset, so neither still says the pet is grown; the
        // tests later watch the stat go from 0 to 1.
        jubilee.adultTransitionConfirmed = false;
        jubilee.currentStage = Pet::Stage::Child;
        jubilee.SetStatByBreed("adult_transition_confirmed", 0);
        PetBehaviour& egg = Pet("lionCat");
        egg.currentStage = Pet::Stage::Baby;
        if (egg.babyStage) egg.babyStage->SetActive(true);
        return jubilee;
    }
    // Looks at track 0 only, so animations layered on other tracks do not count.
    bool JubileePlays(PetBehaviour& jubilee, const char* animation) {
        return jubilee.petAnimationsController->GetCurrentAnimationName(0) == animation;
    }
};

TEST_F(BirthdayParty, GuestsTakeTheSpotsInOrderInHatsTheEggHidesAndThePetGrowsUpBeforeTheBlow) {
    PetBehaviour& jubilee = PrepareJubilee();
    PetBehaviour& egg = Pet("lionCat");
    std::vector<std::string> worn = {"3-collar"};
    Pet("lynxCat").SetAttachments(worn);
    jubilee.StartBirthday();
    // Input is blocked as soon as StartBirthday returns, before birthdayEnabled is set.
    EXPECT_TRUE(GameManager::InputShouldBeBlocked());
    ASSERT_TRUE(RunUntil([&] { return jubilee.birthdayEnabled; }, 3));

    // Guests in the room's order, each on the next free spot; the egg only hides.
    const std::vector<engine::Ref<BirthdaySpot>>& spots = Party().spots;
    // Advances for guests only, so skipping the birthday pet or the egg leaves no gap: the guest
    // after a skipped pet takes the very next spot.
    int spot = 0;
    for (PetBehaviour* pet : PetBehaviour::Pets()) {
        if (pet == &jubilee || pet == &egg) continue;
        // Guards the indexing below when there are more guests than spots.
        ASSERT_LT(spot, int(spots.size()));
        EXPECT_EQ(pet->assignedBirthdaySpot.get(), spots[std::size_t(spot)].get()) << pet->name();
        EXPECT_TRUE(spots[std::size_t(spot)]->IsOccupied());
        EXPECT_NEAR(glm::distance(pet->transform().position(), spots[std::size_t(spot)]->GetPosition()), 0.0f, 1e-3)
            << pet->name();
        EXPECT_TRUE(Previews(*pet, kGuestHat)) << pet->name();
        EXPECT_TRUE(pet->birthdayEnabled);
        ++spot;
    }
    EXPECT_TRUE(Previews(jubilee, kJubileeHat));
    EXPECT_FALSE(Previews(jubilee, kGuestHat));
    EXPECT_FALSE(egg.babyStage->activeSelf());
    EXPECT_FALSE(egg.birthdayEnabled);

    // Grown up half a second into its jubilee dance, and a second later it blows.
    ASSERT_TRUE(RunUntil([&] { return JubileePlays(jubilee, BirthdaySequenceController::JUBILEE); }, 10));
    // The waits add up from the start of the dance: at 0.4 s the pet is not yet grown and at 0.6 s
    // it is, which brackets the half second. At 1.4 s it is not yet blowing and at 1.7 s it is,
    // which brackets 1.5 s.
    Run(0.4);
    EXPECT_EQ(jubilee.GetStatByBreed("adult_transition_confirmed"), 0);
    Run(0.2);
    EXPECT_EQ(jubilee.GetStatByBreed("adult_transition_confirmed"), 1);
    // Growing up must not cut the dance short.
    EXPECT_TRUE(JubileePlays(jubilee, BirthdaySequenceController::JUBILEE));
    Run(0.8);
    EXPECT_FALSE(JubileePlays(jubilee, BirthdaySequenceController::BLOW));
    Run(0.3);
    EXPECT_TRUE(JubileePlays(jubilee, BirthdaySequenceController::BLOW));
    EXPECT_TRUE(GameManager::InputShouldBeBlocked());
}

TEST_F(BirthdayParty, AfterThePartyGuestsWearTheirOwnClothesAndIdleWhereTheyStoodAndThePetIsInItsCloseUp) {
    PetBehaviour& jubilee = PrepareJubilee();
    PetBehaviour& egg = Pet("lionCat");
    PetBehaviour& guest = Pet("lynxCat");
    guest.SetAttachments({"3-collar"});
    jubilee.StartBirthday();
    ASSERT_TRUE(RunUntil([&] { return jubilee.birthdayEnabled; }, 3));
    // A copy, taken while the guest is on its spot, to compare with its place once the party is
    // over.
    const glm::vec3 stood = guest.transform().position();
    // The player's input stays blocked until the wipe that ends the party has closed.
    ASSERT_TRUE(RunUntil([&] { return !jubilee.birthdayEnabled; }, 30));
    EXPECT_TRUE(GameManager::InputShouldBeBlocked());
    // The party ends in two stages: the pet's birthdayEnabled falls first, with input still
    // blocked, and the controller stops running later. The state below holds only after the
    // second.
    ASSERT_TRUE(RunUntil([&] { return !Party().IsRunning(); }, 10));
    EXPECT_FALSE(GameManager::IsGamePaused());

    // Whole lists are compared, so a hat left behind or a collar added twice would fail.
    EXPECT_EQ(guest.GetOriginAttachments(), std::vector<std::string>{"3-collar"});
    EXPECT_EQ(guest.GetPreviewAttachments(), std::vector<std::string>{"3-collar"});
    EXPECT_FALSE(Previews(jubilee, kJubileeHat));
    EXPECT_FALSE(guest.birthdayEnabled);
    EXPECT_FALSE(guest.assignedBirthdaySpot);
    EXPECT_NEAR(glm::distance(guest.transform().position(), stood), 0.0f, 1e-3);
    // Either state will do, as a freed guest may already have begun to walk.
    EXPECT_TRUE(guest.IsState({State::Idling, State::Walking}));
    EXPECT_TRUE(egg.babyStage->activeSelf());
    for (const engine::Ref<BirthdaySpot>& spot : Party().spots)
        EXPECT_FALSE(spot->IsOccupied());
    EXPECT_EQ(jubilee.GetCurrentState(), State::Closeup);
    EXPECT_TRUE(jubilee.IsAdult());
    EXPECT_FALSE(jubilee.ignoreGamePause);
}

// Parses text only, so it needs no room or scene.
TEST(BirthdayPartyData, EachRoomOnceWithSixAnimationsForEverySpot) {
    const std::string six = R"(["a", "b", "c", "d", "e", "f"])";
    // Builds a room with a single spot, varying only the parts the checks are about.
    auto room = [&](const std::string& scene, const std::string& facing, const std::string& animations) {
        return R"({"scene": ")" + scene + R"(", "jubilee": [0, 0, 1], "cake": [0, 0, 1], "camera": [0, 3, -9],
                   "spots": [{"position": [0, 0, 2], "facing": ")" +
               facing + R"(", "animations": )" + animations + "}]}";
    };
    EXPECT_NO_THROW(scenes::prefabs::PartyData::Parse(R"({"rooms": [)" + room("CatsRoom", "Left", six) + "]}"));
    // Each entry departs from the accepted room in one way: five animations instead of six, an
    // unknown facing, the same scene listed twice, and an empty scene name. A rejection can
    // therefore be put down to that one change.
    const std::string faults[] = {
        room("CatsRoom", "Left", R"(["a", "b", "c", "d", "e"])"),
        room("CatsRoom", "Up", six),
        room("CatsRoom", "Left", six) + "," + room("CatsRoom", "Right", six),
        room("", "Left", six),
    };
    for (const std::string& fault : faults)
        EXPECT_ANY_THROW(scenes::prefabs::PartyData::Parse(R"({"rooms": [)" + fault + "]}")) << fault;
}

}  // namespace
