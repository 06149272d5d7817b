/*
 * Shows and hides the pieces of one pet's canvas as the pet's calls ask, and corrects the canvas's
 * own rotation, scale and egg pieces late in each frame. Timer updates write the pet's own timer
 * and, when the pet is the shared `selectedPet`, copy the same numbers to the skip panels. Need
 * bubble, transition button and talk bubble are kept from competing through `CanShowNeedsBubble`,
 * which callers have to ask, since `UpdateNeedTag` does not. The talk bubble is shown and hidden
 * by scaling, with its tweens tied to the bubble object so that a new request replaces the running
 * one.
 */
#include "pets/ui/pet_ui_module.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "pets/pet_behaviour.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <cmath>

namespace {
constexpr std::string_view kClick = "Click";

// These helpers skip references that are not set, so a canvas may lack pieces.
void SetShown(const engine::Ref<engine::Object>& _object, bool _shown) {
    if (_object) _object->SetActive(_shown);
}

// Reads the object's own switch, so a piece under an inactive parent still counts as shown.
bool Shown(const engine::Ref<engine::Object>& _object) {
    return _object && _object->activeSelf();
}

void SetText(const engine::Ref<engine::Text>& _text, const std::string& _value) {
    if (_text) _text->text = _value;
}

void SetFill(const engine::Ref<engine::Image>& _bar, float _fill) {
    if (_bar) _bar->fillAmount = _fill;
}
}  // namespace

void PetUiModule::PlayClick() {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(kClick);
}

void PointerDownTrigger::OnPointerDown(engine::PointerEventData&) {
    if (onPointerDown) onPointerDown();
}

void PetUiModule::Awake() {
    initialLocalPos = transform().localPosition();
}

void PetUiModule::LateUpdate() {
    // The pet turns and mirrors itself to face where it goes; its canvas stays as it was drawn.
    engine::Transform* parent = transform().parent();
    if (!parent) return;
    transform().SetRotation(glm::quat(1, 0, 0, 0));
    glm::vec3 scale = transform().localScale();
    glm::vec3 lossy = transform().lossyScale();
    // The lossy scale includes this canvas's own, so one flip settles it: under a parent at -1 a
    // local 1 becomes -1 and the product is positive again, and when the parent turns back the
    // product is negative once more and the local scale returns to 1.
    if (lossy.x < 0) scale.x = -scale.x;
    if (lossy.y < 0) scale.y = -scale.y;
    transform().SetLocalScale(scale);
    // Comes last because it converts points through this transform, which has just been turned and
    // scaled.
    PlaceEggPieces();
}

void PetUiModule::PlaceEggPieces() {
    // Leaves the pieces where they are once the pet is no longer a baby.
    if (eggPieces.empty() || !petBehaviour || !petBehaviour->babyStage || !petBehaviour->IsBaby()) return;
    engine::Transform& cradle = petBehaviour->babyStage->transform();
    glm::vec3 foot = cradle.position();
    glm::vec3 front = foot + glm::vec3(0.0f, eggPiecesRise * std::abs(cradle.lossyScale().y), 0.0f);
    glm::vec2 local = glm::vec2(transform().InverseTransformPoint(front));
    // The canvas stands nearer the camera than the shelf: the pieces go where the cradle's front shows on screen,
    // not where it would lie straight across on the canvas, which drifts sideways the further from the middle.
    engine::Camera* camera = engine::Camera::main();
    glm::vec2 screen = camera ? glm::vec2(camera->WorldToScreenPoint(front)) : glm::vec2(0.0f);
    for (const auto& piece : eggPieces) {
        if (!piece) continue;
        // The straight-across place is the fallback, kept when there is no camera, no parent
        // rectangle or no screen conversion.
        piece->anchoredPosition = local;
        engine::Transform* parent = piece->transform().parent();
        auto* frame = parent ? parent->object().GetComponent<engine::RectTransform>() : nullptr;
        glm::vec2 shown;
        if (!camera || !frame || !frame->ScreenToLocal(screen, shown)) continue;
        engine::Rect r = frame->rect();
        // `anchoredPosition` counts from the anchor, not from the parent's origin: with a parent
        // from -50 to 50 and an anchor at 0, a point at 10 becomes 60; with the anchor at 0.5 it
        // stays 10.
        piece->anchoredPosition = shown - (r.min() + piece->anchorMin * r.size());
    }
}

void PetUiModule::UpdateTimer(float _remainingStateTime, Pet::PetBehaviour& _pet) {
    correspondingPet = engine::Ref<Pet::PetBehaviour>(&_pet);
    // Written as a negation so that a NaN time also ends here, with both timers hidden.
    if (!(_remainingStateTime > 0)) {
        remTimeText.clear();
        SetShown(hatchTimerObject, false);
        SetShown(sleepTimerObject, false);
        return;
    }
    ts = _remainingStateTime;
    bool mirrored = selectedPet && selectedPet.get() == &_pet;
    if (_pet.currentState == Pet::State::Sleeping) {
        // A sleeper not yet in its bed leaves the timer pieces untouched.
        if (!_pet.isInBed) return;
        // The answer picks between two variants of the timer, with the ad icon and a pressable
        // button or without; both texts get the same string below, so either may be showing.
        bool full = _pet.SetFullSleepTimer();
        SetShown(sleepTimerAdIcon, full);
        if (sleepTimer) sleepTimer->object().SetActive(full);
        if (sleepTimerNoAd) sleepTimerNoAd->object().SetActive(!full);
        if (sleepTimerAdButton) sleepTimerAdButton->interactable = full;
        SetShown(sleepTimerObject, true);
        SetFill(sleepTimerBar, _pet.GetSleepProgress());
        remTimeText = GetTimerFormat(ts);
        SetText(sleepTimer, remTimeText);
        SetText(sleepTimerNoAd, remTimeText);
        if (mirrored) {
            if (sleepTimerBar) SetFill(sleepPanelTimerBar, sleepTimerBar->fillAmount);
            SetText(sleepPanelTimer, remTimeText);
        }
        return;
    }
    if (_pet.currentState != Pet::State::Hatching) return;
    SetShown(hatchTimerAdIcon, true);
    SetShown(hatchTimerObject, true);
    SetFill(hatchTimerBar, _pet.GetHatchProgress(_remainingStateTime));
    remTimeText = GetTimerFormat(ts);
    SetText(hatchTimer, remTimeText);
    if (!mirrored) return;
    if (hatchTimerBar) SetFill(hatchPanelTimerBar, hatchTimerBar->fillAmount);
    SetText(hatchPanelTimer, remTimeText);
    // What would be left after the skip. With 100 seconds remaining and a cut of 60, the panel
    // shows the cradle and "00:40"; with 50 remaining the result is -10, so the puppy shows and
    // the after-skip text and bar are not written.
    float after = _remainingStateTime - hatchTimeReduceValue;
    SetShown(hatchPuppy, after <= 0);
    SetShown(hatchCradleAfter, after > 0);
    if (after <= 0) return;
    SetText(hatchPanelTimerAfter, GetTimerFormat(after));
    SetFill(hatchPanelTimerAfterBar, _pet.GetHatchProgress(after));
}

void PetUiModule::UpdateNeedTag(const Pet::PetNeed& _currentNeed, std::function<void()> _tagEvent) {
    if (petBehaviour && petBehaviour->IsBusy()) return;
    const engine::Sprite* sprite =
        _currentNeed.GetTag().empty() ? nullptr : engine::Sprites::Find(_currentNeed.GetTag());
    // A need with no tag or an unknown sprite leaves the bubble as it was; hiding it is up to
    // `DisableNeedTagHolder`.
    if (!sprite || !needTagIcon) return;
    // With this icon already up, the handler installed earlier stays and `_tagEvent` is not taken.
    if (needTagIcon->sprite == sprite && NeedTagIsActive()) return;
    needTagIcon->sprite = sprite;
    SetShown(needTagHolder, true);
    if (!actionButton) return;
    // Assigning replaces the previous need's handler, so one touch runs one event. Blocked input
    // is tested at the touch, not when the bubble appears.
    actionButton->onPointerDown = [event = std::move(_tagEvent)] {
        if (GameManager::InputShouldBeBlocked()) return;
        PlayClick();
        if (event) event();
    };
}

void PetUiModule::DisableNeedTagHolder() {
    SetShown(needTagHolder, false);
}

bool PetUiModule::NeedTagIsActive() const {
    return Shown(needTagHolder);
}

bool PetUiModule::CanShowNeedsBubble() const {
    return !Shown(transitionButton) && !conversationHappening;
}

void PetUiModule::EnableHatchButton() {
    SetShown(hatchButton, true);
}

void PetUiModule::DisableHatchButton() {
    SetShown(hatchButton, false);
}

void PetUiModule::EnableTransitionButton() {
    SetShown(transitionButton, true);
    DisableNeedTagHolder();
}

// Does not bring the need bubble back; that takes another `UpdateNeedTag`.
void PetUiModule::DisableTransitionButton() {
    SetShown(transitionButton, false);
}

void PetUiModule::EnableConversation() {
    conversationHappening = true;
    if (!conversationImages.empty() && conversationTag)
        conversationTag->sprite =
            conversationImages[std::size_t(engine::random::Range(0, int(conversationImages.size())))];
    ScaleConversationTo(CONVERSATION_SCALE);
}

void PetUiModule::EnableEmojis() {
    // Set before the delay, so the need bubble is already held off while the emoji waits.
    conversationHappening = true;
    if (!conversationBubble) return;
    engine::tween::Cancel(*conversationBubble);
    // The module may be destroyed during the delay, so the callback holds a reference it can test
    // instead of a bare `this`.
    engine::Ref<PetUiModule> self(this);
    engine::tween::DelayedCall(*conversationBubble, EMOJI_DELAY, [self] {
        if (!self) return;
        if (!self->emojis.empty() && self->conversationTag)
            self->conversationTag->sprite =
                self->emojis[std::size_t(engine::random::Range(0, int(self->emojis.size())))];
        self->ScaleConversationTo(CONVERSATION_SCALE);
    });
}

void PetUiModule::DisableConversation() {
    conversationHappening = false;
    ScaleConversationTo(0);
}

void PetUiModule::ScaleConversationTo(float _scale) {
    if (!conversationBubble) return;
    engine::Transform& bubble = conversationBubble->transform();
    // Also drops an emoji still waiting on its delay, so a conversation ended early does not pop
    // its bubble up afterwards.
    engine::tween::Cancel(*conversationBubble);
    engine::Ref<engine::Object> target = conversationBubble;
    // Starts from the current scale, so a change of mind midway does not jump: a bubble stopped at
    // 0.12 shrinks from there to 0, still over the full duration.
    engine::tween::Value(*conversationBubble, bubble.localScale().x, _scale, CONVERSATION_SCALE_DURATION,
                         [target](float _v) {
                             if (target) target->transform().SetLocalScale(_v);
                         });
}
