// The cats room as the game opens it, with all six cats owned, hatched and grown, for tests of what the pets do in
// a real room: its floor, its furniture, its camera and the pets' own rigs, colliders, agents and canvases.
#pragma once

#include "pets/pet_behaviour.hpp"
#include "support/engine_test.hpp"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pets_testing {

// Which room a test opens: its scene, its six pets, and where pets that a test sends away stand, one beside another.
struct RoomUnderTest {
    std::string scene;
    std::vector<std::string> pets;
    glm::vec3 outOfTheWay{0.0f};
    float outOfTheWayStep = 0;
};

class CatsRoomTest : public testing_support::EngineTest {
protected:
    // The cats room; a test of another room passes its own.
    CatsRoomTest();
    explicit CatsRoomTest(RoomUnderTest room) : room_(std::move(room)) {}

    void SetUp() override;
    void TearDown() override;

    // The room pet of that breed's name ("lynxCat").
    Pet::PetBehaviour& Pet(const std::string& name);
    // Runs frames until the condition holds; false when it did not within the seconds.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    // The pet stands as it would after a while of idling there: no walk, agent off, obstacle on.
    void StandAt(Pet::PetBehaviour& pet, glm::vec3 position);
    // Every pet but these stands still at the room's far right, out of the way.
    void SendOthersAway(std::initializer_list<const Pet::PetBehaviour*> keep);
    // Nothing starts by itself: no strolls, close-ups, idle actions or talks for a long while.
    static void HoldIdleLife(Pet::PetBehaviour& pet);
    // A finger pressed on, moved to and lifted from screen points, a frame each.
    void Press(glm::vec2 point);
    void MoveFinger(glm::vec2 point);
    void Lift(glm::vec2 point);
    glm::vec2 ScreenPoint(glm::vec3 world) const;

private:
    RoomUnderTest room_;
    std::filesystem::path data_;
};

}  // namespace pets_testing
