// A room pet's small canvas standing in the world above it: the need bubble with the icon of what it wants, the talk
// bubble of pet conversations, the hatch and sleep timers with their bars and ad icons, the hatch and birthday
// buttons, and the two skip panels (shared by every pet of the room) that cut a timer for a rewarded ad. The pet
// decides when each piece shows; this component shows it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Object;
class RectTransform;
class SkeletonGraphic;
class Sprite;
class Text;
}  // namespace engine
namespace Pet {
class PetBehaviour;
class PetNeed;
}  // namespace Pet

// The touch area of the need bubble: it runs its one entry when a finger comes down on it.
class PointerDownTrigger : public engine::Component, public engine::PointerDownHandler {
public:
    std::function<void()> onPointerDown;

    void OnPointerDown(engine::PointerEventData& _event) override;
};

class PetUiModule : public engine::Component {
public:
    // Seconds of every position tween.
    static constexpr float UI_ADJUSTMENT_SPEED = 0.5f;
    // The talk bubble's shown scale, and how long it takes to grow or shrink.
    static constexpr float CONVERSATION_SCALE = 0.24f;
    static constexpr float CONVERSATION_SCALE_DURATION = 0.3f;
    // The answering pet waits this long before its emoji shows.
    static constexpr float EMOJI_DELAY = 0.5f;
    // The skip buttons' ad picture.
    static constexpr std::string_view SKIP_BUTTON_ICON = "Icon";

    engine::Ref<Pet::PetBehaviour> petBehaviour;
    engine::Ref<engine::Text> hatchTimer;
    engine::Ref<engine::Text> sleepTimer;
    engine::Ref<engine::Text> sleepTimerNoAd;
    engine::Ref<engine::Text> hatchPanelTimer;
    engine::Ref<engine::Text> hatchPanelTimerAfter;
    engine::Ref<engine::Text> sleepPanelTimer;
    std::vector<const engine::Sprite*> conversationImages;
    std::vector<const engine::Sprite*> emojis;
    engine::Ref<engine::Object> needTagHolder;
    engine::Ref<engine::Object> conversationBubble;
    engine::Ref<engine::Image> conversationTag;
    engine::Ref<engine::Object> hatchTimerObject;
    engine::Ref<engine::Object> sleepTimerObject;
    engine::Ref<engine::Object> sleepTimerAdIcon;
    engine::Ref<engine::Object> skipSleepTimePanel;
    engine::Ref<engine::Object> skipHatchTimePanel;
    engine::Ref<engine::Object> hatchTimerAdIcon;
    engine::Ref<engine::Object> hatchPuppy;
    engine::Ref<engine::Object> hatchCradleAfter;
    engine::Ref<engine::Object> hatchButton;
    engine::Ref<engine::Object> transitionButton;
    std::vector<engine::Ref<engine::SkeletonGraphic>> cradles;
    engine::Ref<engine::SkeletonGraphic> skipSleepSleepingPet;
    engine::Ref<engine::SkeletonGraphic> skipSleepAwakePet;
    engine::Ref<engine::Image> hatchTimerBar;
    engine::Ref<engine::Image> sleepTimerBar;
    engine::Ref<engine::Image> hatchPanelTimerBar;
    engine::Ref<engine::Image> hatchPanelTimerAfterBar;
    engine::Ref<engine::Image> sleepPanelTimerBar;
    engine::Ref<engine::Image> needTagIcon;
    engine::Ref<engine::Button> sleepTimerAdButton;
    engine::Ref<engine::Button> hatchSkipTimeButton;
    engine::Ref<engine::Button> sleepSkipTimeButton;
    engine::Ref<PointerDownTrigger> actionButton;
    // The pet whose numbers the shared skip panels show; all modules share it.
    static inline engine::Ref<Pet::PetBehaviour> selectedPet;
    bool conversationHappening = false;
    engine::TweenId repositionTweenIdX = 0;
    engine::TweenId repositionTweenIdY = 0;
    float hatchTimeReduceValue = 0;
    std::string remTimeText;
    engine::Ref<Pet::PetBehaviour> correspondingPet;
    glm::vec3 initialLocalPos{0.0f};
    // The remaining seconds of the last timer update.
    double ts = 0;
    // The egg's timer and hatch button, kept on the front of the pet's cradle while it is an egg, this high over the
    // cradle's foot in the cradle's own units.
    std::vector<engine::Ref<engine::RectTransform>> eggPieces;
    float eggPiecesRise = 0;

    void Awake() override;
    // Keeps the canvas upright and unmirrored whichever way the pet faces, and the egg's pieces on its cradle.
    void LateUpdate() override;

    // Timers (pet_ui_module.cpp).
    void UpdateTimer(float _remainingStateTime, Pet::PetBehaviour& _pet);
    // "{1:00}:{2:00}" under one hour, "{0:00}:{1:00}:{2:00}" from one hour on, of hours, minutes and seconds; whole
    // days are dropped.
    static std::string GetTimerFormat(double _ts);
    void ClearRemainingStateTimeText() { remTimeText.clear(); }

    // Need bubble, buttons and talk bubble (pet_ui_module.cpp).
    void UpdateNeedTag(const Pet::PetNeed& _currentNeed, std::function<void()> _tagEvent);
    void DisableNeedTagHolder();
    bool NeedTagIsActive() const;
    bool CanShowNeedsBubble() const;
    void EnableHatchButton();
    void DisableHatchButton();
    void EnableTransitionButton();
    void DisableTransitionButton();
    void EnableConversation();
    void EnableEmojis();
    void DisableConversation();

    // Skip panels (pet_ui_panels.cpp).
    void OpenSkipHatchPanel();
    void OpenSkipSleepPanel();
    void AddHatchTimeButtonListener(float _reduceValue);
    void AddSleepTimeButtonListener(float _reduceValue);
    static void PrepareSkipButtonVisuals(engine::Object& _buttonGO);
    static void SetSkins(const std::vector<engine::Ref<engine::SkeletonGraphic>>& _graphics,
                         std::string_view _skinName);
    static void SetSkin(engine::SkeletonGraphic& _graphic, std::string_view _skinName);
    static void SetAgeAlpha(engine::SkeletonGraphic& _graphic, const Pet::PetBehaviour& _pet);

    // Placement of the canvas (pet_ui_panels.cpp).
    void ResetPosition();
    void OffsetZPosition(float _zOffset);
    void ResetZPosition();
    void AdjustPosition(glm::vec2 _adjustment);
    void AdjustToInitialPosition();

    // The press sound of the canvas's buttons.
    static void PlayClick();

private:
    void PlaceEggPieces();
    void ScaleConversationTo(float _scale);
    void MoveTo(glm::vec2 _local);
};
