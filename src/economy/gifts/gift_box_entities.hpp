// The gift boxes that stand on a room's floor. A tap opens one: a coin box spills coins and shows what it pays, a
// clothes box unlocks a clothes item whose picture flies to the wardrobe button (or pays coins when every item is
// owned). Also the trigger through which a carried pet opens a wrapped level gift it touches.
#pragma once

#include "economy/gifts/gift_box_records.hpp"
#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics3d/collider.hpp"

#include <glm/glm.hpp>

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
class TextRenderer;
class LineRenderer;
}  // namespace engine
class GiftBoxVisual;
class GiftItem;

class DynamicGiftBoxEntity : public engine::Component,
                             public engine::PointerClickHandler,
                             public engine::PointerDownHandler,
                             public engine::PointerUpHandler {
public:
    // How long the opening plays before the box hands out what it holds.
    static constexpr float GIVE_DELAY = 0.3f;
    // The fewest coins a box spills, and how many coins of its amount one shown coin stands for.
    static constexpr int MIN_SHOWN_COINS = 8;
    static constexpr float COINS_PER_SHOWN_COIN = 2.5f;
    // The amount reaches the wallet when the spilled coins have flown to the counter.
    static constexpr float PAY_DELAY = 1.4f;

    engine::Ref<GiftBoxVisual> giftBoxVisual;
    engine::Ref<engine::TextRenderer> coinGainText;
    engine::Ref<engine::Object> coinGainedTextTargetPos;
    gift_records::DynamicGiftBox giftBox;

    void Awake() override;

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
    virtual void Unbox();

    void SpawnAlreadyGenerated(const gift_records::DynamicGiftBox& _box);
    GiftBoxVisualPattern SpawnNew(const gift_records::DynamicGiftBox& _box);
    void AssignToArrowHint();
    // Spills the shower and shows the label; the amount reaches the wallet a little later, exactly once.
    void GiveCoins(int _coinAmount);
    void AnimateCoinGainText(int _coinAmount);
    static int ShownCoins(int _coinAmount);

protected:
    // Opened already: a box hands out what it holds once, however it is asked.
    bool TakeOpening();
    // The same, for an amount already noted as due under `payment` (paid by then if a save came first).
    void GiveCoins(int _coinAmount, int payment);

private:
    bool opened_ = false;
};

class CoinGiftBoxEntity : public DynamicGiftBoxEntity {
public:
    int coinAmount = 0;
    void Unbox() override;
};

class ClothesGiftBoxEntity : public DynamicGiftBoxEntity {
public:
    // The lowest and highest payout when no clothes item is left to win.
    glm::vec2 coinsToGiveInsteadClothes{20.0f, 40.0f};
    void Unbox() override;
};

// The picture of a won clothes item on its flight to the wardrobe button.
class ClothesGift : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sp;
    engine::Ref<engine::Object> visualTransform;
    engine::Ref<engine::ParticleSystem> trailRenderer;
    engine::Ref<engine::ParticleSystem> particles;

    void Initialize(const engine::Sprite* _sprite, float _spriteScale);
    void EnableEffects();
};

class GiftUnboxTrigger : public engine::Component, public engine::TriggerHandler {
public:
    engine::Ref<GiftItem> giftItem;
    void SetGiftItem(GiftItem& _giftItem);
    void OnTriggerEnter(engine::Collider& other) override;
};
