// The map's floor with its walk boxes, its manager and the meetup service, a fresh data folder and stats, and pet
// figures built as the map builds them, for the map pets' and the raccoon's tests.
#pragma once

#include "map/pets/map_pet_behaviour.hpp"
#include "pets/breed.hpp"
#include "scenes/map/map_pet_figure.hpp"
#include "shell/shell_fixture.hpp"

#include <filesystem>
#include <functional>

class MapPetBehaviourTest {
public:
    static void RandomIdle(MapPetBehaviour& pet) { pet.SetToRandomIdle(); }
    static void Idle(MapPetBehaviour& pet) { pet.SetToIdle(true); }
    static void RandomState(MapPetBehaviour& pet) { pet.ExecuteRandomState(); }
    static void StartTalk(MapPetBehaviour& pet) {
        pet.SetState(MapPetBehaviour::MapPetState::WalkingToAction);
        pet.ExecuteState(true);
    }
    static void Zoomies(MapPetBehaviour& pet) { pet.StartZoomies(); }
    static glm::vec3 WalkTarget(const MapPetBehaviour& pet) { return pet.walkTarget_; }
};

namespace map_testing {

class MapTest : public shell_testing::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A saved record for the breed, hatched, grown when `adult`; `sleepLeft` seconds of sleep at the room's last
    // save, `secondsAway` ago.
    void Own(Pet::Breed breed, bool adult = true, float sleepLeft = 0, int secondsAway = 0);
    // The figure, standing at `at`, started.
    MapPetBehaviour& Figure(Pet::Breed breed, glm::vec3 at = {0, 0, 2});
    // The figure as the map builds it, not started yet.
    MapPetBehaviour& FigureUnstarted(Pet::Breed breed, glm::vec3 at = {0, 0, 2});
    bool RunUntil(const std::function<bool()>& done, double seconds);
    // Every pet stands still where it is for a long while.
    static void Hold(MapPetBehaviour& pet);

    scenes::map::MapPetsTuning tuning;

private:
    std::filesystem::path data_;
};

}  // namespace map_testing
