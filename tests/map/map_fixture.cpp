/*
 * Builds a small map world for each test and takes it down again. SetUp points storage at an empty
 * folder, resets the shared static player, then lays the floor, the managers and the boxes pets
 * walk and appear in, and bakes the navigation mesh last. A test saves a pet with Own before it
 * asks for the figure, because the figure's look and visibility come from that record. It then
 * steps frames until the behaviour it waits for shows.
 */
#include "map_fixture.hpp"

#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/io/files.hpp"
#include "engine/io/format.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/tasks.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/map_manager.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/pet_data.hpp"

#include <unistd.h>

namespace map_testing {
namespace {
// The boxes refer to these corner objects rather than to copied positions, so a test can move a
// corner later and so resize the box.
engine::Object& Corner(engine::Scene& scene, const char* name, glm::vec3 at) {
    engine::Object& corner = scene.Create(name);
    corner.transform().SetPosition(at);
    return corner;
}

std::string SecondsAgo(int seconds) {
    auto moment = engine::WallClock::Now() - std::chrono::seconds(seconds);
    return engine::io::FormatDate(engine::io::ToDateTime(moment, engine::io::Zone::Local),
                                  engine::io::kGeneralDatePattern);
}
}  // namespace

void MapTest::SetUp() {
    ShellTest::SetUp();
    namespace fs = std::filesystem;
    // The process id and the test's name keep tests that run side by side out of each other's
    // folder.
    data_ = fs::temp_directory_path() / ("norvale-map-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data_);
    fs::create_directories(data_);
    engine::io::SetDataFolder(data_);
    engine::io::Preferences::Reload();
    // The player is static and would otherwise carry the save dates of the previous test into this
    // one.
    PlayerController::player = Player{};
    Sounds({"QV-bear-adult00idleSpecialGlitterBunny", "QV-racoon-tongue1", "QV-racoon-tongue2", "QV-racoon-laugh1",
            "QV-racoon-laugh2", "QV-racoon-angry", "QV-map-racoon-sideTrashcan", "QV-map-trashcan-click",
            "QV-map-trashcan-click-laugh"});
    engine::Sprites::LoadAtlasFolder(engine::Rigs::folder().parent_path() / "atlases");

    // A floor 40 wide and 10 deep; pets roam and appear over most of it.
    auto& floor = scene().Create("Floor").AddComponent<engine::NavMeshSource>();
    floor.shape = engine::NavMeshSource::Shape::Plane;
    floor.size = {40, 0, 10};
    auto& surface = scene().Create("Surface").AddComponent<engine::NavMeshSurface>();
    engine::Object& managers = scene().Create("Managers");
    managers.AddComponent<MapManager>();
    managers.AddComponent<MeetupController>();
    auto& places = managers.AddComponent<PetsActionManager>();
    places.walkBounds = {&Corner(scene(), "WalkFrom", {-15, 0, -3}), &Corner(scene(), "WalkTo", {15, 0, 3})};
    places.spawnBounds = {&Corner(scene(), "SpawnFrom", {-10, 0, -2}), &Corner(scene(), "SpawnTo", {10, 0, 2})};
    places.pondHousePos = &Corner(scene(), "PondHouse", {-14, 0, 0});
    engine().FlushWakes();
    surface.BuildNavMesh();
}

void MapTest::TearDown() {
    // Background tasks may still be using the data folder, so they finish before anything is torn
    // down and the folder goes last.
    engine::io::Tasks::WaitIdle();
    ShellTest::TearDown();
    engine::Sprites::Clear();
    std::filesystem::remove_all(data_);
}

// The three save dates belong to the player, not to the breed, so each call moves them for every
// pet: the last call's `secondsAway` holds for all. A failed save leaves only this helper, and the
// test itself runs on.
void MapTest::Own(Pet::Breed breed, bool adult, float sleepLeft, int secondsAway) {
    PetData record;
    record.ageAlpha = adult ? 1.0f : 0.2f;
    record.sleepTime = sleepLeft;
    ASSERT_TRUE(record.Save(breed));
    std::string name(Pet::BreedName(breed));
    SavedStats::SetStat(name + "_previously_hatched", 1);
    SavedStats::SetStat(name + "_adult_transition_confirmed", adult ? 1 : 0);
    std::string date = SecondsAgo(secondsAway);
    PlayerController::player.lastCatsSaveDate = date;
    PlayerController::player.lastHorsesSaveDate = date;
    PlayerController::player.lastBearsSaveDate = date;
}

MapPetBehaviour& MapTest::FigureUnstarted(Pet::Breed breed, glm::vec3 at) {
    return scenes::map::MapPetFigure(scene(), breed, tuning, at);
}

MapPetBehaviour& MapTest::Figure(Pet::Breed breed, glm::vec3 at) {
    MapPetBehaviour& pet = FigureUnstarted(breed, at);
    engine().FlushWakes();
    Frames(1);
    return pet;
}

// Tests the condition before each frame, so one that already holds costs no frame, and once more
// at the end to catch what the last frame brought about.
bool MapTest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (double passed = 0; passed < seconds; passed += kFrame) {
        if (done()) return true;
        Frames(1);
    }
    return done();
}

void MapTest::Hold(MapPetBehaviour& pet) {
    // A million seconds is over eleven days of game time, beyond any test's run. Only this timer
    // is held; a test can still put the pet into a state directly.
    pet.timerToNextState = 1e6f;
}

}  // namespace map_testing
