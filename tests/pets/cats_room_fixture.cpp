/*
 * Opens a room scene in a silent, offscreen engine that keeps its saved data in a folder of its
 * own, and brings it to a steady state in which tests can place pets and feed touches. The order
 * in SetUp matters: the data folder is set before the game starts, stats are loaded before they
 * are written, and the scene is entered before its pets are looked up. The helpers build on one
 * another, as SendOthersAway uses StandAt, which uses HoldIdleLife. Each pointer helper also plays
 * one frame, so a press and a lift reach the game in separate frames.
 */
#include "cats_room_fixture.hpp"

#include "economy/gifts/gift_item.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/tasks.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_run_checks.hpp"
#include "scenes/game.hpp"
#include "scenes/scripted_runs.hpp"
#include "shell/game/game_manager.hpp"

#include <unistd.h>

namespace pets_testing {
namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kCats[] = {"tigerCat", "lynxCat", "leopardCat", "lionCat", "blackLeopardCat", "specialCat"};
constexpr double kStartSeconds = 30;
constexpr float kLongWhile = -1e6f;
constexpr glm::vec3 kOutOfTheWay{14.0f, 0.0f, 0.8f};
constexpr float kOutOfTheWayStep = 1.6f;
}  // namespace

CatsRoomTest::CatsRoomTest()
    : CatsRoomTest(RoomUnderTest{"CatsRoom", {std::begin(kCats), std::end(kCats)}, kOutOfTheWay, kOutOfTheWayStep}) {}

void CatsRoomTest::SetUp() {
    EngineTest::SetUp();
    namespace fs = std::filesystem;
    // The process id and the test's name keep runs that go on side by side out of each other's
    // data.
    data_ = fs::temp_directory_path() / ("norvale-cats-room-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(data_);
    fs::create_directories(data_);
    engine::io::SetDataFolder(data_);
    engine::io::Preferences::Reload();
    engine::Audio::UseBackend(engine::AudioBackend::Silent);
    engine().Get<engine::Audio>();
    auto& render = engine().Get<engine::RenderService>();
    render.Open({.width = kWidth, .height = kHeight, .vsync = false, .offscreen = true});
    scenes::StartGame(engine(), render, {});
    // The stats are an optional that is still empty for a while after the start, and the writes
    // below need it filled. A failed assertion here ends SetUp; GoogleTest then skips the test
    // body but still runs TearDown.
    ASSERT_TRUE(RunUntil([] { return SavedStats::stats.has_value(); }, kStartSeconds));
    SavedStats::SetStat("tutorial_progress", Pet::PetBehaviour::MAX_TUTORIAL_STEP);
    for (const std::string& pet : room_.pets)
        SavedStats::SetStat(pet + "_previously_hatched", 1);
    ASSERT_TRUE(scenes::EnterScene(engine(), room_.scene));
    // The day's bonus comes up by itself on a first day; it is put away as a player would.
    engine::Ref<engine::Object> close;
    for (auto& owned : scene().objects())
        if (owned->path().ends_with("DailyBonus/Close")) close = owned.get();
    ASSERT_TRUE(close);
    ASSERT_TRUE(RunUntil([close] { return close->activeInHierarchy(); }, 3));
    Run(1);
    // Read after the extra second, so the press goes to where the button is by then.
    glm::vec2 centre = close->GetComponent<engine::RectTransform>()->screenRect().center();
    Press(centre);
    Lift(centre);
    ASSERT_TRUE(RunUntil([] { return !GameManager::InputShouldBeBlocked(); }, 3)) << "the bonus panel stays open";
    scenes::SetGameValue("pets", "owned", 1);
    Frames(2);
    scenes::SetGameValue("pets", "age", 1);
    Frames(2);
    for (const std::string& pet : room_.pets)
        ASSERT_TRUE(Pet(pet).IsAdult()) << pet;
    // The room's level gifts stand opened, so that no need's first use pans the camera to its gift.
    for (GiftItem* gift : engine().FindAll<GiftItem>(true))
        if (!gift->GetUnboxed()) gift->Unbox();
    Run(2);
}

void CatsRoomTest::TearDown() {
    // Saves and tasks still under way must end before the folder they may write to is removed
    // below.
    Norvale::SavedData::WaitForPendingSaves();
    engine::io::Tasks::WaitIdle();
    engine::Input::Reset();
    EngineTest::TearDown();
    engine::Audio::UseBackend(engine::AudioBackend::Device);
    std::filesystem::remove_all(data_);
}

Pet::PetBehaviour& CatsRoomTest::Pet(const std::string& name) {
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets())
        if (pet->name() == name) return *pet;
    // A reference cannot say "not found", so a wrong name throws and GoogleTest reports it as a
    // failure.
    throw std::logic_error("no room pet is named " + name);
}

bool CatsRoomTest::RunUntil(const std::function<bool()>& done, double seconds) {
    // Time is counted in frames played, not by the clock. The condition is asked before the limit,
    // so one that already holds costs no frame, and one that comes true on the last allowed frame
    // still counts.
    for (double played = 0; !done(); played += kFrame) {
        if (played >= seconds) return false;
        Frames(1);
    }
    return true;
}

void CatsRoomTest::HoldIdleLife(Pet::PetBehaviour& pet) {
    pet.timeSinceLastWalking = kLongWhile;
    pet.timeSinceLastCloseUp = kLongWhile;
    pet.timeSinceLastIdleAction = kLongWhile;
    pet.timeSinceLastInteractionWithPets = kLongWhile;
}

void CatsRoomTest::StandAt(Pet::PetBehaviour& pet, glm::vec3 position) {
    pet.StopWalking(true);
    pet.CancelPlacement();
    pet.SetState(Pet::State::Idling);
    Frames(1);
    pet.DisableObstacle();
    pet.SetPosition(position);
    pet.agent->SetEnabled(true);
    pet.agent->Warp(position);
    pet.SetToObstacle();
    // Comes last, so that whatever the steps and the frame above did to these timers is
    // overwritten.
    HoldIdleLife(pet);
}

void CatsRoomTest::SendOthersAway(std::initializer_list<const Pet::PetBehaviour*> keep) {
    glm::vec3 spot = room_.outOfTheWay;
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
        if (std::find(keep.begin(), keep.end(), pet) != keep.end()) continue;
        StandAt(*pet, spot);
        // The spot moves on for sent pets alone, so kept ones leave no gap: in the cats room two
        // sent pets stand at x 14 and 12.4.
        spot.x -= room_.outOfTheWayStep;
    }
    Frames(1);
}

void CatsRoomTest::Press(glm::vec2 point) {
    engine::Input::FeedPointer(0, point, true);
    Frames(1);
}

void CatsRoomTest::MoveFinger(glm::vec2 point) {
    engine::Input::FeedPointer(0, point, true);
    Frames(1);
}

void CatsRoomTest::Lift(glm::vec2 point) {
    engine::Input::FeedPointer(0, point, false);
    Frames(1);
}

glm::vec2 CatsRoomTest::ScreenPoint(glm::vec3 world) const {
    return glm::vec2(engine::Camera::main()->WorldToScreenPoint(world));
}

}  // namespace pets_testing
