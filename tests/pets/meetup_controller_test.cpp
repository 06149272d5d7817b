// Two pets that decided to talk: where the service sends them, when their arrival starts the talk, how it finds a
// new spot on the floor for pets that stand too far apart, and how it gives up or forgets a pair.
#include "pets/meetup_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "support/engine_test.hpp"

#include <optional>
#include <vector>

namespace {

// Drives MeetupController with pets that write down the orders they get instead of walking.
// Assigning two pets makes a pair and sends both off; Arrive then puts a pet somewhere and reports
// it, and once both have reported, the controller starts the talk, sends one of them to a new spot
// or has the meetup cancelled. The pets reach the controller through its static instance, so the
// fixture creates it before any of them.
struct TalkingPet : engine::Component, IMeetup {
    std::vector<glm::vec3> sentTo;
    std::optional<glm::vec3> lookedAt;
    int meetups = 0;
    int cancels = 0;

    void StartMeetup() override { ++meetups; }
    void SetRotationToLookAt(glm::vec3 position) override { lookedAt = position; }
    void MovePetToMeetupPos(glm::vec3 target) override { sentTo.push_back(target); }
    // Calls back into the controller, so a cancel that the controller orders while it handles an
    // arrival enters it again through CancelMeetup.
    void CancelPetInteraction() override {
        ++cancels;
        MeetupController::instance()->CancelMeetup(*this);
    }
    engine::Transform& GetTransform() override { return transform(); }
    // Moves the pet before reporting it, because the controller judges the distance during the
    // report.
    void Arrive(glm::vec3 at) {
        transform().SetPosition(at);
        MeetupController::instance()->MeetupTargetReached(*this);
    }
};

class Meetups : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        controller = &scene().Create("meetups").AddComponent<MeetupController>();
        // Lets the controller wake before a test calls it.
        engine().FlushWakes();
    }
    // A floor strip 20 long in x and 4 deep around the origin.
    void Floor() {
        engine::Object& floor = scene().Create("floor");
        auto& source = floor.AddComponent<engine::NavMeshSource>();
        source.shape = engine::NavMeshSource::Shape::Plane;
        source.size = {20, 0, 4};
        auto& surface = scene().Create("surface").AddComponent<engine::NavMeshSurface>();
        // The source and the surface must both be awake before the build.
        engine().FlushWakes();
        surface.BuildNavMesh();
    }
    TalkingPet& Pet(glm::vec3 at) {
        engine::Object& object = scene().Create("pet");
        object.transform().SetPosition(at);
        auto& pet = object.AddComponent<TalkingPet>();
        engine().FlushWakes();
        return pet;
    }
    // Two pets assigned, the starter first.
    std::pair<TalkingPet*, TalkingPet*> Pair(glm::vec3 first, glm::vec3 second) {
        TalkingPet& a = Pet(first);
        TalkingPet& b = Pet(second);
        // The order of these two calls decides the roles: the pet assigned first is the starter,
        // pet1 of the pair.
        controller->AssignPetToMeetup(a);
        controller->AssignPetToMeetup(b);
        return {&a, &b};
    }
    MeetupController* controller = nullptr;
};

// Each pet goes one to its side of the middle, at the mean depth. From x 4 and 0 the middle is 2,
// so the starter goes to 3 and its partner to 1, and depths 1 and 3 give 2. With equal x the
// starter takes the left.
TEST_F(Meetups, TheStarterKeepsItsSideOfTheMiddleAndThePartnerTakesTheOther) {
    struct Case {
        float firstX, secondX, firstGoesTo, secondGoesTo;
    };
    for (Case c : {Case{4, 0, 3, 1}, Case{0, 4, 1, 3}, Case{2, 2, 1, 3}}) {
        auto [first, second] = Pair({c.firstX, 0, 1}, {c.secondX, 0, 3});
        ASSERT_EQ(first->sentTo.size(), 1u);
        ASSERT_EQ(second->sentTo.size(), 1u);
        EXPECT_EQ(first->sentTo[0], glm::vec3(c.firstGoesTo, 0, 2)) << c.firstX << " against " << c.secondX;
        EXPECT_EQ(second->sentTo[0], glm::vec3(c.secondGoesTo, 0, 2)) << c.firstX << " against " << c.secondX;
        // Cancelling for one member drops the whole pair, so the next round starts with none.
        controller->CancelMeetup(*first);
    }
    EXPECT_TRUE(controller->petMeetPairs.empty());

    TalkingPet& alone = Pet({0, 0, 0});
    controller->AssignPetToMeetup(alone);
    // Assigned a second time, the pet must not be matched with its own waiting entry.
    controller->AssignPetToMeetup(alone);
    EXPECT_TRUE(alone.sentTo.empty()) << "a pet never becomes its own partner";
}

TEST_F(Meetups, PetsCloseEnoughFaceEachOtherAndTalkOthersAreSentBesideThePartner) {
    Floor();
    struct Case {
        float apartX, apartZ;
        bool meet;
    };
    // Width and depth are judged apart, not as one distance: 2.4 across and 0.5 deep is near
    // enough, while 1 across and 0.6 deep is refused although those pets stand closer together.
    for (Case c : {Case{2.4f, 0.5f, true}, Case{2.5f, 0, false}, Case{1, 0.6f, false}}) {
        auto [first, second] = Pair({0, 0, 0}, {2, 0, 0});
        first->Arrive({c.apartX, 0, c.apartZ});
        EXPECT_EQ(first->meetups, 0) << "the partner is still on its way";
        second->Arrive({0, 0, 0});
        EXPECT_EQ(first->meetups, c.meet ? 1 : 0) << c.apartX << ", " << c.apartZ;
        EXPECT_EQ(second->meetups, c.meet ? 1 : 0);
        if (c.meet) {
            EXPECT_EQ(first->lookedAt, glm::vec3(0, 0, 0));
            EXPECT_EQ(second->lookedAt, glm::vec3(c.apartX, 0, c.apartZ));
            EXPECT_TRUE(controller->petMeetPairs.empty());
            continue;
        }
        // The starter goes to the right of its partner, and its next arrival is tested afresh.
        ASSERT_EQ(first->sentTo.size(), 2u);
        EXPECT_EQ(first->sentTo[1], glm::vec3(2, 0, 0));
        ASSERT_EQ(controller->petMeetPairs.size(), 1u);
        // Only the starter has to report again: the partner's arrival still counts, which is why
        // the single arrival below starts the talk.
        EXPECT_FALSE(controller->petMeetPairs[0].pet1ReachedTarget);
        first->Arrive({2, 0, 0});
        EXPECT_EQ(first->meetups, 1);
        EXPECT_TRUE(controller->petMeetPairs.empty());
    }
}

TEST_F(Meetups, ANewSpotMustLieOnTheFloorAndWithoutOneTheStarterGivesTheMeetupUp) {
    // The floor is a strip: walkable from x -9.5 to 9.5 and z -1.5 to 1.5, so depth 1.8 is off it.
    Floor();
    struct Case {
        glm::vec3 firstAt, secondAt;
        bool firstMoves;
        glm::vec3 spot;
    };
    // A new spot lies two to the side of the pet that stays. From 8.5 the right side would be
    // 10.5, past the walkable 9.5, so 6.5 is taken; in the last case the partner's own depth rules
    // out both its sides and it goes to -3 + 2.
    for (Case c : {Case{{-3, 0, 0}, {3, 0, 0}, true, {5, 0, 0}},          // right of the partner
                   Case{{-3, 0, 0}, {8.5f, 0, 0}, true, {6.5f, 0, 0}},    // its right is off the floor: its left
                   Case{{-3, 0, 0}, {3, 0, 1.8f}, false, {-1, 0, 0}}}) {  // neither: the partner joins the starter
        auto [first, second] = Pair(c.firstAt, c.secondAt);
        // Both report from where they started, six apart or more, so every case needs a new spot.
        first->Arrive(c.firstAt);
        second->Arrive(c.secondAt);
        TalkingPet* moved = c.firstMoves ? first : second;
        ASSERT_EQ(moved->sentTo.size(), 2u);
        EXPECT_EQ(moved->sentTo[1], c.spot);
        EXPECT_EQ(first->cancels, 0);
        controller->CancelMeetup(*first);
    }

    // Now both depths are off the floor, so the search fails for the partner's sides and for the
    // starter's.
    auto [first, second] = Pair({-3, 0, 1.8f}, {3, 0, 1.8f});
    first->Arrive({-3, 0, 1.8f});
    second->Arrive({3, 0, 1.8f});
    EXPECT_EQ(first->cancels, 1) << "no side of either pet lies on the floor";
    EXPECT_EQ(first->meetups + second->meetups, 0);
    EXPECT_TRUE(controller->petMeetPairs.empty());
}

TEST_F(Meetups, StrangersChangeNothingAndAPartnerThatIsGoneEndsTheTalk) {
    auto [first, second] = Pair({0, 0, 0}, {2, 0, 0});
    TalkingPet& stranger = Pet({5, 0, 0});
    stranger.Arrive({5, 0, 0});
    controller->CancelMeetup(stranger);
    ASSERT_EQ(controller->petMeetPairs.size(), 1u);
    // A stranger's report must not be credited to the pair that is waiting.
    EXPECT_FALSE(controller->petMeetPairs[0].pet1ReachedTarget);

    second->Arrive({1, 0, 0});
    // The partner has already reported and is then destroyed at once. The starter arrives two away
    // from where it stood, near enough for a talk, so the cancel can only come from the partner
    // being gone.
    engine().DestroyImmediate(second->object());
    first->Arrive({-1, 0, 0});
    EXPECT_EQ(first->meetups, 0);
    EXPECT_EQ(first->cancels, 1);
    EXPECT_TRUE(controller->petMeetPairs.empty());
}

}  // namespace
