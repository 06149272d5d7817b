// The game-wide state that is not saved per object: the start screen's pause, whether input is blocked, the
// balance version of the price lists, the developer switches that hide ads, and the draggable room objects of the
// scene. One instance lives for the whole run.
#pragma once

#include "engine/core/time.hpp"
#include "framework/core/mono_singleton.hpp"
#include "pets/breed.hpp"
#include "shell/game/game_settings.hpp"

#include <glm/vec3.hpp>

#include <vector>

class DraggableRoomObject;

class GameManager : public MonoSingleton<GameManager> {
public:
    static constexpr int AB_BALANCING_TEST_ID = 1;
    static constexpr const char* AB_TEST_ID = "ab_test_id";
    static constexpr const char* AB_TEST_VARIANT = "ab_test_variant";
    // After this much total play time without a stored variant, the player keeps the first balance for good.
    static constexpr int PLAY_TIME_TO_AVOID_AB = 600;
    // Two draggable objects closer than this stand on one spot.
    static constexpr float SAME_PLACE_DISTANCE = 0.1f;

    static inline bool showInterstitials = true;
    static inline bool showRewarded = true;
    static inline bool initialized = false;

    GameSettings defaultSettings;
    bool gamePaused = false;
    bool abTestSet = false;
    std::vector<engine::Ref<DraggableRoomObject>> draggableObjects;
    engine::WallClock::TimePoint pauseTime{};
    // A rewarded ad's pause time is recorded and its span not yet applied.
    bool pauseTimeRecorded = false;

    void Awake() override;
    void Update() override;

    static bool InputShouldBeBlocked();
    static bool IsPointerOverUI();
    static bool IsGamePaused();
    static void SetGamePaused(bool _value);
    static void SetPauseTime();
    static engine::WallClock::TimePoint GetPauseTime();
    // The seconds since the recorded pause time (never negative), once: the span is then applied and forgotten. 0
    // when no pause time is pending, as when rewarded ads are switched off.
    static double TakeSecondsSincePause();
    // Some clock other than the system's pause (the start screen, a rewarded ad) is counting time away.
    static bool TimeAwayCountedElsewhere();

    static bool AbTestVariantSet();
    static int GetAbTestId();
    static int GetAbTestVariant();
    static int GetBalanceVersion();

    void OnNewSceneLoad();
    const GameSettings& GetCurrentGameSettings() const { return defaultSettings; }
    static int GetPriceOf(RoomsEnum _room);
    static int GetPriceOf(Pet::Breed _pet);
    static bool IsSpecialBreed(Pet::Breed _breed) { return Pet::IsSpecialBreed(_breed); }

    void AssignDraggableObject(DraggableRoomObject& _object);
    void DraggableObjectsResetOffsetGranted();
    bool AnyOtherDraggableObjectsInPos(const DraggableRoomObject& _object, glm::vec3 _position) const;
    static void PlaceAllObjects();
    static bool IsEasterDatePeriod();

    // Forgets the run's switches (tests start a new run).
    static void ResetForNewRun();

private:
    void StoreAbTestVariant();
};
