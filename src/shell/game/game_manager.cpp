/*
 * Holds run-wide switches and the scene's draggable objects, with static methods that look up the
 * instance and cope without one. Awake sets the instance up once a run, and Update stores the A/B
 * test's variant once the test is enabled, from which GetBalanceVersion derives its number.
 * SetPauseTime and TakeSecondsSincePause work as a pair around a span away, while
 * TimeAwayCountedElsewhere keeps DataHandler from applying that span as well. OnNewSceneLoad
 * empties the list of draggables for the next scene.
 */
#include "shell/game/game_manager.hpp"

#include "engine/io/format.hpp"
#include "framework/config/ab_testing.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/draggable_room_object.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/hud/panels_controller.hpp"
#include "shell/ui/input_helpers.hpp"

#include <glm/geometric.hpp>

#include <chrono>

namespace {
// Kept apart from 0, which counts as a stored variant.
constexpr int kNoVariant = -1;
// Seasonal gift wrapping: all of April and May up to the 14th.
constexpr int kApril = 4;
constexpr int kMay = 5;
constexpr int kLastEasterDayInMay = 14;
}  // namespace

void GameManager::Awake() {
    MonoSingleton::Awake();
    // The initialized flag is static, so a further instance in the same run skips the set-up until
    // ResetForNewRun clears it.
    if (!registered() || initialized) return;
    object().transform().SetParent(nullptr);
    engine::Engine::Current().DontDestroyOnLoad(object());
    // Settings already on the object win; the packaged ones step in only when both lists are
    // empty.
    if (defaultSettings.pets.empty() && defaultSettings.rooms.empty()) defaultSettings = GameSettings::Packaged();
    OnNewSceneLoad();
    showInterstitials = SavedStats::GetStat("hide_interstitials", 0) == 0;
    showRewarded = SavedStats::GetStat("hide_rewarded", 0) == 0;
    initialized = true;
}

void GameManager::Update() {
    StoreAbTestVariant();
}

void GameManager::StoreAbTestVariant() {
    // A play time of 599 still lets a variant in, 600 does not. With a variant stored, this line
    // lets the call pass and the next one ends it.
    if (!AbTestVariantSet() && static_cast<int>(Norvale::SavedData::total_play_time) >= PLAY_TIME_TO_AVOID_AB) return;
    if (abTestSet || Norvale::ABTesting::state != Norvale::ABTesting::STATE_ENABLED || AbTestVariantSet()) return;
    SavedStats::SetStat(AB_TEST_ID, Norvale::ABTesting::test_id);
    SavedStats::SetStat(AB_TEST_VARIANT, Norvale::ABTesting::variant_id);
    abTestSet = true;
}

bool GameManager::InputShouldBeBlocked() {
    PanelsController* panels = PanelsController::instance();
    return (panels && panels->AnyPanelEnabled()) || IsGamePaused();
}

bool GameManager::IsPointerOverUI() {
    ExtendedStandaloneInputModule* input = ExtendedStandaloneInputModule::instance.get();
    return input && input->IsPointerOverUI();
}

bool GameManager::IsGamePaused() {
    GameManager* manager = instance();
    return manager && manager->gamePaused;
}

void GameManager::SetGamePaused(bool _value) {
    if (GameManager* manager = instance()) manager->gamePaused = _value;
}

void GameManager::SetPauseTime() {
    if (GameManager* manager = instance()) {
        manager->pauseTime = engine::WallClock::Now();
        manager->pauseTimeRecorded = true;
    }
}

double GameManager::TakeSecondsSincePause() {
    GameManager* manager = instance();
    if (!manager || !manager->pauseTimeRecorded) return 0;
    manager->pauseTimeRecorded = false;
    double seconds = std::chrono::duration<double>(engine::WallClock::Now() - manager->pauseTime).count();
    // A clock set back between the two readings would give a negative span.
    return seconds > 0 ? seconds : 0;
}

bool GameManager::TimeAwayCountedElsewhere() {
    GameManager* manager = instance();
    // Taking the span clears pauseTimeRecorded; from then on only the start screen's pause keeps
    // this true.
    return manager && (manager->gamePaused || manager->pauseTimeRecorded);
}

engine::WallClock::TimePoint GameManager::GetPauseTime() {
    GameManager* manager = instance();
    return manager ? manager->pauseTime : engine::WallClock::TimePoint{};
}

bool GameManager::AbTestVariantSet() {
    return SavedStats::GetStat(AB_TEST_VARIANT, kNoVariant) != kNoVariant;
}

int GameManager::GetAbTestId() {
    return SavedStats::GetStat(AB_TEST_ID, 0);
}

int GameManager::GetAbTestVariant() {
    return SavedStats::GetStat(AB_TEST_VARIANT, 0);
}

int GameManager::GetBalanceVersion() {
    // With test id 1 and variant 2 the result is 2; with id 3 and the same variant it is 0,
    // because that variant belongs to another test.
    if (AbTestVariantSet() && GetAbTestId() == AB_BALANCING_TEST_ID) return GetAbTestVariant();
    return 0;
}

void GameManager::OnNewSceneLoad() {
    // A variant stored for another test leaves this false, yet StoreAbTestVariant does not
    // overwrite it, as it checks the stored variant too.
    abTestSet = AbTestVariantSet() && GetAbTestId() == AB_BALANCING_TEST_ID;
    draggableObjects.clear();
}

int GameManager::GetPriceOf(RoomsEnum _room) {
    GameManager* manager = instance();
    const GameSettings& settings = manager ? manager->defaultSettings : GameSettings::Packaged();
    const PurchasableInfoSO* info = settings.Find(_room);
    // An unlisted room gives 0, which the caller can't tell from a price of 0.
    return info ? info->GetPrice() : 0;
}

int GameManager::GetPriceOf(Pet::Breed _pet) {
    GameManager* manager = instance();
    const GameSettings& settings = manager ? manager->defaultSettings : GameSettings::Packaged();
    const PurchasableInfoSO* info = settings.Find(_pet);
    return info ? info->GetPrice() : 0;
}

void GameManager::AssignDraggableObject(DraggableRoomObject& _object) {
    // Duplicates are not filtered: an object that registers twice is listed twice until the next
    // scene load.
    draggableObjects.emplace_back(&_object);
}

void GameManager::DraggableObjectsResetOffsetGranted() {
    for (auto& draggable : draggableObjects)
        if (draggable) draggable->wasProperlyPlaced = false;
}

bool GameManager::AnyOtherDraggableObjectsInPos(const DraggableRoomObject& _object, glm::vec3 _position) const {
    for (const auto& draggable : draggableObjects) {
        // The object itself would match at distance 0 when asked about its own spot.
        if (!draggable || draggable.get() == &_object) continue;
        if (glm::distance(draggable->RoomPosition(), _position) < SAME_PLACE_DISTANCE) return true;
    }
    return false;
}

void GameManager::PlaceAllObjects() {
    if (GameManager* manager = instance()) {
        // Placing may change the list (an object that is set down can register again), so walk a copy.
        auto objects = manager->draggableObjects;
        for (auto& draggable : objects)
            if (draggable && draggable->IsHeld()) draggable->Place(true);
    }
    // Stands outside the check, so a pet's drag is stopped without an instance too.
    RoomHooks::StopDraggingPet();
}

bool GameManager::IsEasterDatePeriod() {
    // Local time, so the period turns at the device's midnight: 1 April and 14 May are in, 31
    // March and 15 May are out.
    engine::io::DateTime today = engine::io::ToDateTime(engine::WallClock::Now(), engine::io::Zone::Local);
    return today.month == kApril || (today.month == kMay && today.day <= kLastEasterDayInMay);
}

void GameManager::ResetForNewRun() {
    showInterstitials = true;
    showRewarded = true;
    // Lets the next Awake run its full set-up again; the fields of an existing instance keep their
    // values.
    initialized = false;
}
