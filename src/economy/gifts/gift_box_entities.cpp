/*
 * Runs the opening of floor gift boxes and the flow of their coins. Each Unbox first claims the
 * single opening through TakeOpening, then plays the animation; coin and clothes boxes also remove
 * their record from the progress handler. Coins are registered with GiftCoinPayments before the
 * delays start, and the payment number travels through the delayed calls until Pay is asked to
 * settle it. The shower and the label are display only and do not change the wallet.
 */
#include "economy/gifts/gift_box_entities.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_box_visual.hpp"
#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/text_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr float kLabelGrowDuration = 0.8f;
constexpr float kLabelMoveDuration = 0.25f;
constexpr float kLabelHoldDuration = 0.2f;
constexpr float kLabelShrinkDuration = 0.4f;
constexpr const char* kHighlighterTag = "Highlighter";
}  // namespace

void DynamicGiftBoxEntity::Awake() {
    if (coinGainText) coinGainText->object().SetActive(false);
}

void DynamicGiftBoxEntity::OnPointerClick(engine::PointerEventData&) {
    Unbox();
}

void DynamicGiftBoxEntity::OnPointerDown(engine::PointerEventData&) {
    if (GameManager::InputShouldBeBlocked()) return;
    if (giftBoxVisual) giftBoxVisual->PlayClickAnimation();
}

void DynamicGiftBoxEntity::OnPointerUp(engine::PointerEventData&) {
    if (giftBoxVisual) giftBoxVisual->StartIdleAnimations();
}

void DynamicGiftBoxEntity::Unbox() {
    // TakeOpening stands first in the condition so that the opening is used up even when the box
    // has no visual.
    if (TakeOpening() && giftBoxVisual) giftBoxVisual->PlayUnboxAnimation(false);
}

bool DynamicGiftBoxEntity::TakeOpening() {
    if (opened_) return false;
    opened_ = true;
    return true;
}

// Restores a recorded box with its stored place and look, so it appears as it did before.
void DynamicGiftBoxEntity::SpawnAlreadyGenerated(const gift_records::DynamicGiftBox& _box) {
    giftBox = _box;
    transform().SetPosition(_box.pos.vec());
    if (giftBoxVisual) giftBoxVisual->ApplyPattern(_box.pattern.pattern, _box.pattern.bow, _box.pattern.color);
}

// Draws a new look and returns it for the caller to record; giftBox keeps the pattern that came in
// with _box, and the position is not set here.
GiftBoxVisualPattern DynamicGiftBoxEntity::SpawnNew(const gift_records::DynamicGiftBox& _box) {
    giftBox = _box;
    return giftBoxVisual ? giftBoxVisual->RandomizePattern() : GiftBoxVisualPattern{};
}

void DynamicGiftBoxEntity::AssignToArrowHint() {
    if (giftBoxVisual) giftBoxVisual->AssignToArrowHint();
}

// 15 coins give 6, raised to the minimum of 8; 31 coins give 12.4, rounded up to 13. This number
// affects the shower only, not the payment.
int DynamicGiftBoxEntity::ShownCoins(int _coinAmount) {
    return std::max(MIN_SHOWN_COINS, int(std::ceil(float(_coinAmount) / COINS_PER_SHOWN_COIN)));
}

void DynamicGiftBoxEntity::GiveCoins(int _coinAmount) {
    GiveCoins(_coinAmount, GiftCoinPayments::Add(_coinAmount));
}

void DynamicGiftBoxEntity::GiveCoins(int _coinAmount, int payment) {
    RoomHooks::SpawnCoinsFromBox(ShownCoins(_coinAmount), transform().position());
    // Not tied to the box: the box may be gone before its coins arrive.
    engine::tween::DelayedCall(PAY_DELAY, [payment] { GiftCoinPayments::Pay(payment); });
    AnimateCoinGainText(_coinAmount);
}

void DynamicGiftBoxEntity::AnimateCoinGainText(int _coinAmount) {
    if (!coinGainText) return;
    engine::Transform& label = coinGainText->transform();
    coinGainText->object().SetActive(true);
    coinGainText->text = fmt::format("+{}", _coinAmount);
    label.SetLocalScale(0.0f);
    // The callback holds its own reference and tests it, since the label may be destroyed while it
    // grows.
    engine::Ref<engine::TextRenderer> text = coinGainText;
    engine::tween::Scale(label, 1.0f, kLabelGrowDuration).Ease(engine::Ease::Spring).OnComplete([text] {
        if (!text) return;
        engine::tween::Scale(text->transform(), 0.0f, kLabelShrinkDuration)
            .Delay(kLabelHoldDuration)
            .Ease(engine::Ease::Spring);
    });
    // Runs alongside the growth and ends sooner, 0.25 against 0.8 seconds. The target's position
    // is read once, so a target that moves later is not followed.
    if (coinGainedTextTargetPos)
        engine::tween::Move(label, coinGainedTextTargetPos->transform().position(), kLabelMoveDuration);
}

void CoinGiftBoxEntity::Unbox() {
    if (!TakeOpening()) return;
    if (giftBoxVisual) giftBoxVisual->PlayUnboxAnimation(false);
    gift_records::CoinGiftBox record(coinAmount);
    // Copies the shared part of the record, including the uid by which the handler finds the entry
    // to erase.
    static_cast<gift_records::DynamicGiftBox&>(record) = giftBox;
    if (GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance()) handler->OnCoinGiftUnboxed(record);
    // Noted as due at once: a scene change during the opening still pays it.
    int amount = coinAmount;
    int payment = GiftCoinPayments::Add(amount);
    // Tied to the box because the callback uses it. GIVE_DELAY and PAY_DELAY add up, so Pay is
    // called 1.7 seconds after the opening starts.
    engine::tween::DelayedCall(*this, GIVE_DELAY, [this, payment, amount] { GiveCoins(amount, payment); });
}

void ClothesGiftBoxEntity::Unbox() {
    if (!TakeOpening()) return;
    if (giftBoxVisual) giftBoxVisual->PlayUnboxAnimation(false);
    gift_records::ClothesGiftBox record;
    static_cast<gift_records::DynamicGiftBox&>(record) = giftBox;
    GiftBoxProgressHandler* handler = GiftBoxProgressHandler::instance();
    if (handler) handler->OnClothesGiftUnboxed(record);
    ShopController* shop = ShopController::instance();
    // Null when there is no shop or the shop has no locked item to offer; both cases fall through
    // to the coin payout.
    Purchases::ClothesPurchasable* clothes = shop ? shop->GetRandomLockedClothes() : nullptr;
    if (!clothes) {
        // Sorting the bounds lets them be set in either order. The cast drops the fraction, so a
        // draw of 39.9 pays 39.
        float low = std::min(coinsToGiveInsteadClothes.x, coinsToGiveInsteadClothes.y);
        float high = std::max(coinsToGiveInsteadClothes.x, coinsToGiveInsteadClothes.y);
        int amount = int(engine::random::Range(low, high));
        int payment = GiftCoinPayments::Add(amount);
        engine::tween::DelayedCall(*this, GIVE_DELAY, [this, payment, amount] { GiveCoins(amount, payment); });
        return;
    }
    // A non-null item implies a shop, so no check is needed here. The call names no item and
    // relies on the pick made above, so the order must stay.
    shop->UnlockRewardedClothes();
    if (handler)
        handler->AnimateClothesGiftUnbox(shop->GetRewardedClothesSprite(), clothes->panelElementScale,
                                         transform().position());
}

void ClothesGift::Initialize(const engine::Sprite* _sprite, float _spriteScale) {
    if (sp) sp->sprite = _sprite;
    if (visualTransform) visualTransform->transform().SetLocalScale(_spriteScale);
}

void ClothesGift::EnableEffects() {
    if (trailRenderer) trailRenderer->Play();
    if (particles) particles->Play();
}

void GiftUnboxTrigger::SetGiftItem(GiftItem& _giftItem) {
    giftItem = engine::Ref<GiftItem>(&_giftItem);
}

void GiftUnboxTrigger::OnTriggerEnter(engine::Collider& other) {
    if (!giftItem || !other.object().CompareTag(kHighlighterTag)) return;
    // The tag alone is not enough: a tagged object that is not the pet being dragged leaves the
    // gift wrapped.
    if (!RoomHooks::IsDraggedPet(other.object())) return;
    giftItem->Unbox();
}
