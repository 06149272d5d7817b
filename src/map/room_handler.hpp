// One room house on the map. A house is bought once with coins when the player owns enough pets, then built on a
// timer that also runs while the player is away; a rewarded ad skips part of the time; when the time is up the build
// button finishes it with a burst of sparkles, and from then on a tap on the house dives the camera into its room.
// The cats-room house is built from the start. The remaining time and the built flag live in the player record.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/curve.hpp"
#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {
class AudioSource;
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

class AnimationsController;
class RoomPurchasable;

class RoomHandler : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr const char* BUILDING_SOUND = "QV-map-building";
    static constexpr const char* BUILDING_FINISHED_SOUND = "QV-map-building-finished";
    static constexpr const char* HOUSE_SKIN_WORD = "House";
    static constexpr const char* CONSTRUCTION_SKIN_WORD = "Construction";
    // The skip pop-up's picture under a parent of this name shows the house as it will be after the ad.
    static constexpr const char* AFTER_PICTURE_PARENT = "Building After";
    static constexpr float BUILT_CLICK_DELAY = 0.2f;
    static constexpr float CURTAIN_CLOSE_MIX = 0.25f;

    engine::Ref<RoomPurchasable> roomPurchasable;
    engine::Ref<engine::Object> unlockHintHand;
    bool builtByDefault = false;
    float buildTime = 0;
    engine::Ref<engine::Object> roomButton;
    engine::Ref<engine::Object> lockedRoomButton;
    engine::Ref<engine::Object> buyPopup;
    engine::Ref<engine::Object> timerCanvas;
    engine::Ref<engine::Object> roomBuildingButton;
    engine::Ref<engine::Object> sparkleParticles;
    engine::Ref<engine::Object> transitionParticles;
    engine::Ref<engine::Object> transitionParticlesContainer;
    engine::Ref<engine::Image> timerBarImage;
    engine::Ref<engine::Image> skipTimeBarBeforeImage;
    engine::Ref<engine::Image> skipTimeBarAfterImage;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> skipTimeBeforeText;
    engine::Ref<engine::Text> skipTimeAfterText;
    engine::Ref<engine::Button> skipTimeButton;
    engine::Ref<engine::Object> skipTimePopup;
    float timeReduceForAd = 60;
    RoomsEnum room = RoomsEnum::CatsRoom;
    Scenes sceneToEnter = Scenes::CatsRoom;
    engine::Ref<engine::Object> roomContainer;
    engine::Ref<AnimationsController> houseAnimControl;
    glm::vec3 camZoomPos{0.0f};
    float curveIntensity = 1;
    engine::AnimationCurve curve;

    bool isSelected = false;
    bool roomIsBuilt = false;
    bool readyToBeBuilt = false;
    bool isRoomUnlocked = false;
    bool updateSkipPanelTimers = false;
    float buildTimeLeft = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& _event) override;

    void TryToPurchaseRoom();
    void OnSuccessfulBuy();
    void LockedRoomButtonClicked();
    void OnBuildRoomButtonClicked();
    void HouseClicked();
    void EnterRoom();
    void CloseHouse();
    void ReduceBuildTime(float _seconds);
    void ReduceBuildTimeForAd();
    void ReduceBuildTimeAfterAd(bool _completed);
    void DebugBuildRoom();
    int GetPetsNeededToUnlock() const;
    // Minutes and seconds, with hours in front from one hour on (all the hours, however many days they make).
    static std::string FormTimerString(float _seconds);

    // The house's name for its rig's skins, as its initial skin names it, and its counterpart under construction.
    std::string HouseSkin() const { return houseSkin; }
    std::string ConstructionSkin() const;

    // Building: bought, not built, and time is left.
    bool IsBuilding() const { return isRoomUnlocked && !roomIsBuilt && !readyToBeBuilt; }

private:
    void ShowRoom(bool _useTransition);
    void CheckIfFinishedBuilding();
    void UpdateTimers();
    void PrepareSkipPopup();
    void HideSparkles();
    void PlayBuildingSound();
    engine::AudioSource* HouseSource() const;
    // Closes the opened house after the map's close delay.
    void ScheduleClose();

    std::string houseSkin;
    int closeTweenId_ = 0;
};
