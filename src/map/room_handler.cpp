/*
 * Takes a house on the map from locked through building to built, and lets the player into its
 * room. Start restores the stage from PlayerController, Update counts down buildTimeLeft, and a
 * finished countdown only offers a button: the room counts as built once OnBuildRoomButtonClicked
 * has run. Buying goes through the shop, and OnSuccessfulBuy starts the building stage. Entering
 * is separate: it opens the curtains, sets a timer to close them and hands the camera and scene
 * change to MapManager. Rooms built by default skip the timer and buttons.
 */
#include "map/room_handler.hpp"

#include "economy/player_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "map/map_manager.hpp"
#include "map/room_purchasable.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <cmath>

namespace {
// Takes a null object, and calls SetActive only when the state really changes.
void SetShown(const engine::Ref<engine::Object>& _object, bool _shown) {
    if (_object && _object->activeSelf() != _shown) _object->SetActive(_shown);
}

std::string Replaced(std::string _text, std::string_view _from, std::string_view _to) {
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // word is not replaced again: "a" to "aa" ends after one pass. The searched word must not be
    // empty, as it would be found without end.
    for (std::size_t at = _text.find(_from); at != std::string::npos; at = _text.find(_from, at + _to.size()))
        _text.replace(at, _from.size(), _to);
    return _text;
}
}  // namespace

std::string RoomHandler::ConstructionSkin() const {
    // If the house skin does not contain the word, its name comes back unchanged and the house
    // keeps its normal look.
    return Replaced(houseSkin, HOUSE_SKIN_WORD, CONSTRUCTION_SKIN_WORD);
}

void RoomHandler::Awake() {
    // The skin must be read here, before Start can put the construction skin on; ShowRoom later
    // restores the house from this name.
    if (houseAnimControl && houseAnimControl->InitializeSkeleton())
        if (engine::SkeletonAnimation* skeleton = houseAnimControl->GetSkeletonAnimation())
            houseSkin = skeleton->initialSkin;
    if (builtByDefault) return;
    SetShown(timerCanvas, false);
    SetShown(roomBuildingButton, false);
}

void RoomHandler::Start() {
    // The build time comes from the settings entry for this room; without one, buildTime keeps the
    // value it had.
    if (const GameManager* manager = GameManager::instance())
        for (const auto& info : manager->GetCurrentGameSettings().rooms)
            if (info && info->room == room) buildTime = static_cast<float>(info->GetUnlockTime());
    roomIsBuilt = PlayerController::IsRoomBuilt(room) || builtByDefault;
    if (roomIsBuilt) {
        ShowRoom(false);
    } else {
        SetShown(roomContainer, false);
        if (houseAnimControl) houseAnimControl->SetSkin(ConstructionSkin());
        if (PlayerController::WasRoomUnlocked(room)) {
            // Time away counts as building time: 100 seconds saved and 40 passed leave 60, while
            // 130 passed leave -30, and the check below then offers the button at once.
            buildTimeLeft = PlayerController::GetBuildTime(room) -
                            static_cast<float>(PlayerController::GetPassedTimeSinceLastMapSave());
            CheckIfFinishedBuilding();
            if (buildTimeLeft > 0) PlayBuildingSound();
        } else {
            buildTimeLeft = buildTime;
        }
    }
    if (unlockHintHand && roomPurchasable) {
        PlayerController* wallet = PlayerController::instance();
        // The hint shows only when the room can be paid for and is not locked.
        bool canBuy = wallet && wallet->CanPurchase(*roomPurchasable);
        SetShown(unlockHintHand, canBuy && !roomPurchasable->IsLocked());
    }
}

void RoomHandler::Update() {
    if (!IsBuilding()) return;
    // The time is lowered before the check, so the frame that uses it up also brings the button.
    buildTimeLeft -= engine::Time::delta();
    CheckIfFinishedBuilding();
    UpdateTimers();
}

void RoomHandler::ShowRoom(bool _useTransition) {
    SetShown(roomContainer, true);
    if (houseAnimControl) {
        houseAnimControl->SetSkin(houseSkin);
        if (_useTransition) {
            // The delayed calls hold the animation control itself and test it each time, as it may
            // be gone when the delay or the click animation ends.
            engine::Ref<AnimationsController> house = houseAnimControl;
            engine::tween::DelayedCall(object(), BUILT_CLICK_DELAY, [house] {
                if (!house) return;
                house->SetAnimation("click", 0).SetOnComplete([house](engine::TrackEntry&) {
                    if (house) house->SetAnimation("idle", 0).SetLoop(true);
                });
            });
        } else {
            houseAnimControl->SetAnimation("idle", 0).SetLoop(true);
        }
    }
    // A room built by default has no stages to leave, so its timer and buttons are not touched.
    if (builtByDefault) return;
    SetShown(timerCanvas, false);
    SetShown(roomButton, true);
    SetShown(lockedRoomButton, false);
}

// Stores the time left on each call, even when it is zero or below, so PlayerController keeps pace
// with the countdown. At zero it swaps the timer for the button but does not build the room.
void RoomHandler::CheckIfFinishedBuilding() {
    PlayerController::SetBuildTime(room, buildTimeLeft);
    if (buildTimeLeft > 0) return;
    readyToBeBuilt = true;
    SetShown(timerCanvas, false);
    SetShown(roomBuildingButton, true);
}

// Only asks the shop for the purchase; the state of the room changes in OnSuccessfulBuy. The
// number of unlocked pets is tested first, and without a map nothing is bought.
void RoomHandler::TryToPurchaseRoom() {
    Log::Message("Trying to purchase room...");
    const MapManager* map = MapManager::instance();
    int needed = GetPetsNeededToUnlock();
    if (!map || map->GetUnlockedPetsCount() < needed) {
        Log::Message("Not enough pets are unlocked to purchase the room");
        return;
    }
    if (!roomPurchasable) return;
    PlayerController* wallet = PlayerController::instance();
    // The hint goes away only if the player can pay. The request goes to the shop in either case.
    if (wallet && wallet->CanPurchase(*roomPurchasable) && unlockHintHand) SetShown(unlockHintHand, false);
    if (ShopController* shop = ShopController::instance()) shop->Purchase(*roomPurchasable);
}

void RoomHandler::OnSuccessfulBuy() {
    isRoomUnlocked = true;
    PlayerController::UnlockRoom(room, buildTime);
    SetShown(timerCanvas, true);
    if (houseAnimControl) houseAnimControl->SetSkin(ConstructionSkin());
    if (buildTimeLeft > 0) PlayBuildingSound();
    if (houseAnimControl) houseAnimControl->SetAnimation("building", 0).SetLoop(true);
    // Start may already have found the building time used up. The timer was shown again a few
    // lines above, so the check is repeated to hide it and bring the button back.
    if (readyToBeBuilt) CheckIfFinishedBuilding();
}

void RoomHandler::LockedRoomButtonClicked() {
    Log::Message("build button clicked");
    // The stage decides what a tap does: not bought opens the purchase popup, 30 seconds left
    // opens the one for skipping time, and 0 or less builds the room.
    if (!isRoomUnlocked) {
        SetShown(buyPopup, true);
    } else if (buildTimeLeft > 0) {
        PrepareSkipPopup();
        SetShown(skipTimePopup, true);
    } else {
        OnBuildRoomButtonClicked();
    }
}

void RoomHandler::OnBuildRoomButtonClicked() {
    Log::Message("build button clicked");
    // A second tap ends here, so the particles, the sounds and the unlocking of map content happen
    // once.
    if (roomIsBuilt) return;
    roomIsBuilt = true;
    PlayerController::SetRoomToBuilt(room);
    if (MapManager* map = MapManager::instance()) map->ShowUnlockedContent();
    if (transitionParticles && transitionParticlesContainer) {
        engine::Object& burst = engine::Instantiate(*transitionParticles, &transitionParticlesContainer->transform());
        burst.SetActive(true);
    }
    SetShown(sparkleParticles, true);
    ShowRoom(true);
    if (engine::AudioSource* source = HouseSource()) {
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) {
            // Both sounds use the same source, so the building sound is stopped before the
            // finishing one starts.
            sounds->StopPlaying(BUILDING_SOUND, source);
            sounds->PlayOnce(BUILDING_FINISHED_SOUND, false, source, 0.0f);
        }
    }
    SetShown(roomBuildingButton, false);
}

// This path gives way while the camera is listening; HouseClicked enters without that test.
void RoomHandler::OnPointerClick(engine::PointerEventData&) {
    if (CameraMovementController::cameraListening) return;
    HideSparkles();
    EnterRoom();
}

void RoomHandler::HouseClicked() {
    HideSparkles();
    EnterRoom();
}

void RoomHandler::HideSparkles() {
    if (!builtByDefault && sparkleParticles && sparkleParticles->activeSelf()) SetShown(sparkleParticles, false);
}

void RoomHandler::EnterRoom() {
    HideSparkles();
    // isSelected keeps a repeated tap from restarting the curtains and the click, but the map is
    // asked to enter the room each time. Curtains play on track 1 and the house on track 0, so
    // both run together.
    if (!isSelected && houseAnimControl) {
        isSelected = true;
        houseAnimControl->SetAnimation("curtainOpen", 1);
        engine::Ref<AnimationsController> house = houseAnimControl;
        houseAnimControl->SetAnimation("click", 0).SetOnComplete([house](engine::TrackEntry&) {
            if (house) house->SetAnimation("idle", 0).SetLoop(true);
        });
        ScheduleClose();
    }
    if (MapManager* map = MapManager::instance())
        map->EnterRoom(camZoomPos, curve, curveIntensity, sceneToEnter, transform());
}

void RoomHandler::ScheduleClose() {
    MapManager* map = MapManager::instance();
    if (!map) return;
    // The earlier timer is cancelled so that just one can be pending. A negative closeHouseTimer
    // is raised to 0, and without a map the curtains stay open until CloseHouse is called.
    engine::tween::Cancel(closeTweenId_);
    engine::Ref<RoomHandler> self(this);
    closeTweenId_ = engine::tween::DelayedCall(*this, std::max(0.0f, map->closeHouseTimer), [self] {
        if (self && self->isSelected) self->CloseHouse();
    });
}

// Cancelling the timer keeps it from closing the house a second time after a direct call. Track 1
// is emptied only when the curtain animation has ended, so the closing is seen in full.
void RoomHandler::CloseHouse() {
    engine::tween::Cancel(closeTweenId_);
    isSelected = false;
    if (!houseAnimControl) return;
    houseAnimControl->SetAnimation("idle", 0).SetLoop(true);
    engine::Ref<AnimationsController> house = houseAnimControl;
    houseAnimControl->SetAnimation("curtainClose", 1).SetOnComplete([house](engine::TrackEntry&) {
        if (house) house->SetEmptyAnimation(1, CURTAIN_CLOSE_MIX);
    });
}

// Goes straight to the shop's unlock, past the pet count and the price that TryToPurchaseRoom
// deals with.
void RoomHandler::DebugBuildRoom() {
    if (roomPurchasable) {
        if (ShopController* shop = ShopController::instance()) shop->UnlockPurchasable(*roomPurchasable);
        roomPurchasable->OnSuccessfulPurchase(false);
    }
    SetShown(unlockHintHand, false);
}

int RoomHandler::GetPetsNeededToUnlock() const {
    // Without purchase details the answer is 0, which any number of pets meets.
    return roomPurchasable && roomPurchasable->purchasableInfo
               ? roomPurchasable->purchasableInfo->petsNeededToUnlockRoom
               : 0;
}

// Gives the first source of the house, or null when there is none, so callers must test it.
engine::AudioSource* RoomHandler::HouseSource() const {
    if (!houseAnimControl || houseAnimControl->audioSources.empty()) return nullptr;
    return houseAnimControl->audioSources.front().get();
}

void RoomHandler::PlayBuildingSound() {
    engine::AudioSource* source = HouseSource();
    Sounds::SoundsController* sounds = Sounds::SoundsController::instance();
    if (!source || !sounds) return;
    // Both Start and OnSuccessfulBuy may ask for this sound. If the source is already playing it,
    // judged by the clip's name, it is left running instead of starting over.
    if (source->isPlaying() && source->clip() && source->clip()->name() == BUILDING_SOUND) return;
    sounds->PlayOnce(BUILDING_SOUND, true, source, 0.0f);
}
