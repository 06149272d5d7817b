// The pieces of the stolen-items game that stand on the screen: the table items that the raccoon can steal, the
// items lying in the bread box that the player taps, the hint slots that show what was found, and the coin number of
// the end pop-ups.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/render/color.hpp"
#include "engine/tween/curve.hpp"

#include <glm/glm.hpp>

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace MiniGames::FindMissingObjects {

class IItem {
public:
    virtual ~IItem() = default;
    virtual void DisableShadow() = 0;
    virtual void SetSprite(const engine::Sprite* sprite) = 0;
    virtual bool IsTarget() const = 0;
    virtual void SetTarget(bool target) = 0;
    virtual engine::Object& GetSceneObject() = 0;
    virtual engine::SpriteRenderer* GetItemSpriteRenderer() = 0;
};

// What both kinds of item hold: the picture, its shadow and the target flag.
class ItemBase : public engine::Component, public IItem {
public:
    bool isTarget = false;
    engine::Ref<engine::Object> shadow;
    engine::Ref<engine::SpriteRenderer> itemSpriteRend;
    const engine::Sprite* sprite = nullptr;

    const engine::Sprite* GetSprite();
    void SetSprite(const engine::Sprite* sprite) override;
    bool IsTarget() const override { return isTarget; }
    void SetTarget(bool target) override { isTarget = target; }
    engine::Object& GetSceneObject() override { return object(); }
    engine::SpriteRenderer* GetItemSpriteRenderer() override;
    void DisableShadow() override;
    void SetShadowActive(bool active);
};

class InitialItem : public ItemBase {
public:
    int flyDownSortingOrder = 10;
    // Where a stolen item falls to, inside the box.
    glm::vec3 fallTarget{0.0f};
    engine::Ref<engine::Object> hitParticles;
    engine::Ref<engine::Object> trails;

    void Awake() override;
    // The claw let go: it falls into the box and is hidden there; the manager shakes the camera.
    void Drop(float fallDuration);
};

class DroppedItem : public ItemBase, public engine::PointerClickHandler {
public:
    int soringOrderAfterFlyingUp = 6;
    engine::AnimationCurve flyUpCurve;
    engine::Ref<engine::Object> flyUpParticleGO;
    engine::Ref<engine::Object> checkmark;
    engine::Color wrongColor = engine::Color::Hex(0xff8a8a);
    engine::Color correctColor = engine::Color::Hex(0xb8ffb0);
    float colorChangeTime = 0.25f;
    bool wasClicked = false;
    // The table place it flies back to.
    glm::vec2 syncedPos{0.0f};

    void OnPointerClick(engine::PointerEventData& event) override;
    // The tap, whoever made it: once per item, and only while the manager takes taps.
    bool Tap();
    // Back on the kitchen's layer, from the box's opening to its table place.
    void FlyBackToTable(glm::vec2 start, float fadeDuration, float flyDuration);
    void FadeIn(float duration);
};

class MissingItemHint : public engine::Component {
public:
    engine::Ref<engine::Image> hintImage;
    engine::Ref<engine::Image> actualItemImage;
    bool isRevealed = false;

    void ResetHint();
    void RevealItem(const engine::Sprite* sprite);
    bool CanBeRevealed() const { return !isRevealed; }
};

class CoinGainAnimation : public engine::Component {
public:
    static constexpr int DEFAULT_REWARD = 5;
    engine::Ref<engine::Text> coinGainText;
    engine::Ref<engine::Object> coinVisual;
    engine::Ref<engine::Object> coinParticles;
    bool useDefaultRewardValue = false;

    void OnEnable() override { AnimateCoinGain(); }
    void AnimateCoinGain();
    void SetText();
};

}  // namespace MiniGames::FindMissingObjects
