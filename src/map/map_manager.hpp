// The map scene's manager: it holds the room houses and the map's pet figures, sorts the figures into hatched pets
// and pets still in their cradles, keeps every walker that registers itself (map pets and the raccoon), counts the
// player's visits, dives the camera into a house and opens its room, shortens every build while the game was away,
// and shows hidden map content once the house it waits for is built. One per map scene.
#pragma once

#include "engine/tween/curve.hpp"
#include "framework/core/mono_singleton.hpp"
#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Camera;
class Transform;
}  // namespace engine

class HiddenContentByRoom;
class IMapPet;
class IMapWalkable;
class RoomHandler;

class MapManager : public MonoSingleton<MapManager> {
public:
    static constexpr const char* MAP_ENTER_TIMES_STAT = "map_enter_times";
    static constexpr const char* CATS_ROOM_ENTER_TIMES_STAT = "cats_room_enter_times";
    static constexpr const char* ENTER_SOUND = "QV-findMissing-breadbox-transition";
    static constexpr float ENTER_SOUND_START = 0.2f;
    // Past this much of the dive the screen closes over the map.
    static constexpr float FADE_START_PROGRESS = 0.45f;
    static constexpr int REPORT_EVERY_VISITS = 5;

    // Walkers this far in z in front of the entered house fade; nearer than the threshold's share they vanish.
    float fadeCof = 4.0f;
    float fadeHideThreshold = 0.15f;
    float roomEnterZoomDuration = 1.0f;
    // A house whose curtain opened closes it again after this many seconds, if the dive did not take the player
    // into its room meanwhile.
    static constexpr float DEFAULT_CLOSE_HOUSE_TIMER = 4.0f;
    float closeHouseTimer = DEFAULT_CLOSE_HOUSE_TIMER;
    std::vector<engine::Ref<RoomHandler>> rooms;
    // The map's pet figures, components that are `IMapPet`s, in the scene's order.
    std::vector<engine::Ref<engine::Component>> pets;
    engine::Ref<engine::Object> catsRoomHintHand;
    engine::Ref<engine::Object> catsRoomParticles;

    bool isEnteringRoom = false;
    bool finishedMapTutorial = false;
    engine::Ref<engine::Camera> cam;
    std::vector<engine::Ref<HiddenContentByRoom>> lockedContentControllers;
    // Every walker (a component that is an `IMapWalkable`) and, among them, the map pets, both in registration order.
    std::vector<engine::Ref<engine::Component>> activeWalkableList;
    std::vector<engine::Ref<engine::Component>> activePetsLists;
    std::vector<engine::Ref<engine::Component>> hatchedPets;
    std::vector<engine::Ref<engine::Component>> cradlePets;
    bool petsInitialized = false;

    void Awake() override;
    void Start() override;

    void InitializePets();
    const std::vector<engine::Ref<engine::Component>>& GetHatchedPets();
    const std::vector<engine::Ref<engine::Component>>& GetCradlePets();
    int GetUnlockedPetsCount() const;
    const std::vector<engine::Ref<engine::Component>>& GetPetsList() const { return pets; }
    // A walker registers itself at its start. A map pet (an `IMapPet`) also joins the active pets.
    void AssignPet(IMapWalkable& _walker);
    // Every map pet that has registered, in registration order.
    const std::vector<engine::Ref<engine::Component>>& GetActivePetsList() const { return activePetsLists; }
    bool FinishedTutorial() const { return finishedMapTutorial; }
    // The play button of the start screen: a new player is shown the way into the cats room.
    void OnPlayButtonPressed();

    // The camera flies towards `_targetPos`, bent sideways by the curve, while the walkers in front of the house
    // fade; part-way the screen closes and the room's scene loads. Only the first call counts.
    void EnterRoom(glm::vec3 _targetPos, const engine::AnimationCurve& _curve, float _curveIntensity,
                   Scenes _sceneToEnter, engine::Transform& _roomTransform);
    void FadeOutPets(float _duration, engine::Transform& _refPointTransform);
    void FadeInPets(float _duration);

    void ReduceBuildTimesBy(double _seconds);
    void ShowUnlockedContent();
    // Developer hooks: the house is bought and finished at once.
    void BuildCatsRoom() { BuildRoom(RoomsEnum::CatsRoom); }
    void BuildBearsRoom() { BuildRoom(RoomsEnum::BearsRoom); }

    // The map pet behind a listed component; null when it is gone.
    static IMapPet* PetOf(const engine::Ref<engine::Component>& _pet);
    static IMapWalkable* WalkerOf(const engine::Ref<engine::Component>& _walker);

private:
    void CountVisit();
    void BuildRoom(RoomsEnum _room);
    void StartRoomLoad(Scenes _scene);

    bool roomLoadStarted = false;
};
