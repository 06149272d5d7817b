// The room's wardrobe: opening it zooms the camera onto a podium, the room's hatched pets wait beside it and one at a
// time hops on, and rows of clothes cells dress the pet on the podium. It also builds any pet's look from its worn
// clothes (room pets at their start, the birthday's party hats), and it scrolls and snaps the clothes rows.
#pragma once

#include "engine/tween/ease.hpp"
#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class SkeletonAnimation;
}  // namespace engine
namespace Pet {
class PetBehaviour;
}
namespace Purchases {
class ClothesPurchasable;
}
class AnimationsController;
class GiftItem;
class ScrollRectExtended;
class SkeletonSlotAttachment;
class TweenAnimator;

namespace DressUp {

class DressUpPointer;
class DressupNotificationHintController;

class DressupController : public MonoSingleton<DressupController> {
public:
    static constexpr float SCROLL_ANIMATION_DURATION = 1.5f;
    static constexpr float SCROLL_ANIMATION_ROW_DELAY = 0.2f;
    static constexpr int MAX_ROWS = 4;
    static constexpr float ZOOM_DURATION = 1.0f;
    static constexpr float LEAVE_DELAY = 1.0f;
    static constexpr float CAMERA_BACK_DURATION = 1.0f;
    static constexpr const char* ENTER_TIMES_STAT = "dressUp_enter_times";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* LEFT = "left";
    static constexpr const char* PLACEHOLDER_RIGHT = "placeholderRight";
    static constexpr const char* PLACEHOLDER_LEFT = "placeholderLeft";

    std::vector<engine::Ref<Pet::PetBehaviour>> pets;
    engine::Ref<engine::SkeletonAnimation> podium;
    std::vector<std::shared_ptr<const SkeletonSlotAttachment>> attachments;
    glm::vec3 zoomPos{0.0f};
    glm::vec3 dressUpCamPos{0.0f};
    glm::vec3 roomCamPos{0.0f};
    glm::vec3 exitPodiumPosLeft{0.0f};
    glm::vec3 exitPodiumPosRight{0.0f};
    engine::Ref<engine::Object> dressUpUi;
    engine::Ref<engine::Object> pointersParent;
    engine::Ref<AnimationsController> wardrobeAnimationsController;
    std::vector<engine::Ref<engine::Object>> choiceButtons;
    std::vector<engine::Ref<engine::Object>> disableDuringDressUp;
    std::vector<engine::Ref<DressUpPointer>> pricePointers;
    std::vector<engine::Ref<ScrollRectExtended>> scrollRects;
    std::vector<engine::Ref<DressupNotificationHintController>> hintControllers;
    engine::Ref<TweenAnimator> dressUpFadeIn;
    engine::Ref<TweenAnimator> dressUpFadeOut;
    engine::Ref<GiftItem> correspondingGiftBox;
    // Shortest and longest snap of a row, and its easing.
    glm::vec2 time{0.25f, 0.7f};
    engine::Ease easeType = engine::Ease::OutCubic;

    std::array<int, MAX_ROWS> tweenIds{};
    std::array<int, MAX_ROWS> currentScrollRectIndices{};
    std::vector<engine::Ref<Pet::PetBehaviour>> availablePets;
    engine::Ref<Pet::PetBehaviour> selectedPet;
    engine::Ref<Pet::PetBehaviour> manuallySelectedPet;
    engine::Ref<engine::SkeletonAnimation> selectedSkeleton;
    bool blockInput = false;
    bool dressUpActive = false;
    bool canShowInterstitial = false;
    float scrollRectStep = 0;
    int selectedPetIndex = 0;
    int prevPetIndex = 0;

    void Start() override;

    // ---- The visit (dressup_visit.cpp) ----
    // Opens the wardrobe; refused while input is blocked or when no pet of the room can take part.
    void PrepareDressUp();
    void SelectPetManually(Pet::PetBehaviour& _pet);
    void ChooseNextPet();
    void ChoosePreviousPet();
    // The done button: leaves, unless a tried-on item still waits to be bought.
    void FinishDressUp();
    void OnActualDressupFinish();
    void SetBlockInput(bool _value);
    bool GetBlockInput() const { return blockInput; }
    bool IsDressUpActive() const { return dressUpActive; }
    // The room's wardrobe is open (false where there is none).
    static bool IsActive() { return instance() && instance()->dressUpActive; }
    Pet::PetBehaviour* GetSelectedPet() const;
    // The hatched pets of `pets` that are active in the scene, in list order.
    std::vector<engine::Ref<Pet::PetBehaviour>> PetsThatCanTakePart() const;

    // ---- Wearing and trying on (dressup_wearing.cpp) ----
    bool SetAttachment(const SkeletonSlotAttachment& _attachment, bool _afterPurchase);
    bool SetAttachmentPreview(const SkeletonSlotAttachment& _attachment, bool _playSound);
    void RemoveAttachment(const SkeletonSlotAttachment& _attachment);
    // A clothes cell was tapped: an acquired item is worn (or taken off), a locked one tried on.
    void PreparePreview(Purchases::ClothesPurchasable& _item);
    // A look the wardrobe does not sell (the mini ball in a pet's mouth) tried on that pet; the selection stays.
    // False while the wardrobe is busy.
    bool PreviewOnPet(Pet::PetBehaviour& _pet, const SkeletonSlotAttachment& _look);
    // The pet drops its previews and wears its own clothes again; the selection stays.
    bool RestoreClothes(Pet::PetBehaviour& _pet);
    // The item's price bubble goes to the selected pet when that pet wears it (or, with `_preview`, tries it on).
    bool BindPricePointer(Purchases::ClothesPurchasable& _item, bool _preview);

    // ---- Looks (dressup_look.cpp) ----
    void SelectPet(Pet::PetBehaviour& _pet);
    void LoadOriginAttachments(Pet::PetBehaviour& _pet);
    void LoadPreviewAttachments(Pet::PetBehaviour& _pet);
    // Dresses any skeleton (a map pet's, a mini-game's) in its default skin and the listed clothes; the selection
    // stays as it is.
    void LoadOriginAttachments(engine::SkeletonAnimation& _skeleton, const std::string& _defaultSkin,
                               const std::vector<std::string>& _attachments);
    // The clothes item of that name made for the skeleton's rig; null, with an error, when there is none.
    const SkeletonSlotAttachment* FindAttachment(const std::string& _name, engine::SkeletonAnimation* _skeleton);
    const SkeletonSlotAttachment* FindAttachment(const std::string& _name);

    // ---- Clothes rows (dressup_rows.cpp) ----
    void ScrollLeft(int _row);
    void ScrollRight(int _row);
    void Scroll(int _spot, int _row);
    void ScrollToSpecificSpot(int _row, float _target);
    void UpdateScrollRectPosition(int _row);
    float FindClosestNormalizedSnapPosition(int _row);
    float GetScrollAnimationDuration(int _row) const;
    void ScrollToTheNearestNewClothes(int _row) { Scroll(0, _row); }
    int GetNearestNewClothesIndex(int) const { return 0; }
    // The rows roll in from their far end, one after another; on leaving they wait at their far end again.
    void RollInRows();
    void ResetRows();
    int SlotCount(int _row) const;

private:
    void SetUpDressUp();
    void SendEnterEvent();
    void SwitchPet(const char* _entryBone, glm::vec3 _leavingTo, glm::vec3 _arrivingFrom, const char* _side);
    void ClearLook(engine::SkeletonAnimation& _skeleton, const std::string& _defaultSkin);
    void AddToLook(engine::SkeletonAnimation& _skeleton, const SkeletonSlotAttachment& _attachment);
    void DressInList(engine::SkeletonAnimation& _skeleton, const std::string& _defaultSkin,
                     const std::vector<std::string>& _names);
    void HidePricePointers();
    void ShowRoomAgain();
    void CameraBackToRoom();
    glm::vec3 PodiumBone(const char* _bone) const;
    // Looks that are not for sale but that pets show (the mini balls), found by name as the clothes are.
    std::vector<std::shared_ptr<const SkeletonSlotAttachment>> extraLooks_;
};

}  // namespace DressUp
