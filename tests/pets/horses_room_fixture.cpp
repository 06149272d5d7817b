#include "horses_room_fixture.hpp"

#include "pets/horse.hpp"

namespace pets_testing {
namespace {
// In front of the bath and the arcade, clear of every toy.
constexpr glm::vec3 kOutOfTheWay{2.0f, 0.0f, 0.8f};
constexpr float kOutOfTheWayStep = 1.6f;
}  // namespace

HorsesRoomTest::HorsesRoomTest()
    : CatsRoomTest(
          RoomUnderTest{"HorsesRoom",
                        {"zebraHorse", "gazelleHorse", "giraffeHorse", "donkeyHorse", "alpacaHorse", "specialHorse"},
                        kOutOfTheWay,
                        kOutOfTheWayStep}) {}

Pet::Horse& HorsesRoomTest::LoneHorse(const std::string& name) {
    auto& horse = static_cast<Pet::Horse&>(Pet(name));
    SendOthersAway({&horse});
    HoldIdleLife(horse);
    horse.currentNeed = nullptr;
    return horse;
}

}  // namespace pets_testing
