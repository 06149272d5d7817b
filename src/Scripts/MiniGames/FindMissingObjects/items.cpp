/*
 * Carries an item through its visible life: it falls from the table into the box, waits there for
 * a tap, and flies back to its table place when found. The tweens report their ends to the level
 * manager, which decides what follows, so an item holds only its own flags and pictures. Hint
 * slots and the coin number are separate displays that take their values from outside. Effects and
 * pictures are optional, and a missing one is skipped.
 */
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"

#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"

namespace MiniGames::FindMissingObjects {
namespace {
constexpr float kCoinPopSeconds = 0.55f;
constexpr float kCoinPopScale = 1.5f;
constexpr int kKitchenLayer = 0;

// A layer is set on one object at a time, so the walk goes down through the children, inactive
// ones included.
void SetLayerDeep(engine::Transform& root, int layer) {
    root.object().SetLayer(layer);
    for (std::size_t i = 0; i < root.childCount(); ++i)
        SetLayerDeep(root.GetChild(i), layer);
}
}  // namespace

// The picture is read from the renderer once and then kept. A later change made directly on the
// renderer is not seen here; `SetSprite` updates both.
const engine::Sprite* ItemBase::GetSprite() {
    if (!sprite && itemSpriteRend) sprite = itemSpriteRend->sprite;
    return sprite;
}

void ItemBase::SetSprite(const engine::Sprite* _sprite) {
    if (itemSpriteRend) itemSpriteRend->sprite = _sprite;
    sprite = _sprite;
}

engine::SpriteRenderer* ItemBase::GetItemSpriteRenderer() {
    return itemSpriteRend.get();
}

void ItemBase::DisableShadow() {
    SetShadowActive(false);
}

void ItemBase::SetShadowActive(bool active) {
    if (shadow) shadow->SetActive(active);
}

void InitialItem::Awake() {
    if (itemSpriteRend && !sprite) sprite = itemSpriteRend->sprite;
    if (trails) trails->SetActive(false);
}

void InitialItem::Drop(float fallDuration) {
    if (itemSpriteRend) itemSpriteRend->sortingOrder = flyDownSortingOrder;
    if (hitParticles) {
        // The particles are created under the item's parent, not the item, so they stay where the
        // fall began and are not switched off with the item when it lands.
        engine::Object& hit = engine::Instantiate(*hitParticles, transform().parent());
        hit.transform().SetPosition(transform().position());
        hit.SetActive(true);
    }
    if (trails) trails->SetActive(true);
    engine::Ref<InitialItem> self(this);
    // The fall speeds up towards the box. At its end the manager is told first and the item hidden
    // second.
    engine::tween::Move(*this, fallTarget, fallDuration).Ease(engine::Ease::InQuad).OnComplete([self] {
        if (!self) return;
        if (LevelManager* manager = LevelManager::instance()) manager->ItemDropComplete();
        self->object().SetActive(false);
    });
}

void DroppedItem::OnPointerClick(engine::PointerEventData&) {
    Tap();
}

bool DroppedItem::Tap() {
    LevelManager* manager = LevelManager::instance();
    // A tap refused by the manager leaves `wasClicked` false, so the same item can still be tapped
    // later. The flag is raised before the manager is called, so a tap made from within that call
    // is turned away.
    if (wasClicked || !manager || !manager->TakesTaps()) return false;
    wasClicked = true;
    engine::Color tint = isTarget ? correctColor : wrongColor;
    if (isTarget) {
        engine::log::Info("Correct item clicked!");
        manager->OnCorrectItemClicked(*this);
        if (checkmark) checkmark->SetActive(true);
    } else {
        engine::log::Info("Wrong item clicked!");
        manager->OnWrongItemClicked();
    }
    if (itemSpriteRend) engine::tween::Tint(*itemSpriteRend, tint, colorChangeTime);
    return true;
}

// The object is placed and activated before the flight starts, and `from` is read after that
// placement, so the path begins at `start`.
void DroppedItem::FlyBackToTable(glm::vec2 start, float fadeDuration, float flyDuration) {
    SetLayerDeep(transform(), kKitchenLayer);
    if (checkmark) checkmark->SetActive(false);
    transform().SetPosition({start, 0.0f});
    if (shadow) shadow->SetActive(false);
    if (flyUpParticleGO) flyUpParticleGO->SetActive(true);
    object().SetActive(true);
    FadeIn(fadeDuration);
    engine::Ref<DroppedItem> self(this);
    glm::vec3 from = transform().position();
    glm::vec2 to = syncedPos;
    engine::tween::Value(*this, 0.0f, 1.0f, flyDuration, [self, from, to](float t) {
        if (!self) return;
        // A straight line with the curve added sideways: from x 0 to x 4, halfway gives 2 plus the
        // curve's value at 0.5. The curve needs to end at 0 for the item to finish exactly on
        // `syncedPos`, which is the place reported to the manager.
        glm::vec2 at = glm::vec2(from) + t * (to - glm::vec2(from));
        at.x += self->flyUpCurve.Evaluate(t);
        self->transform().SetPosition({at, from.z * (1.0f - t)});
    }).OnComplete([self, to] {
        if (!self) return;
        if (self->itemSpriteRend) self->itemSpriteRend->sortingOrder = self->soringOrderAfterFlyingUp;
        if (self->flyUpParticleGO) self->flyUpParticleGO->SetActive(false);
        if (LevelManager* manager = LevelManager::instance())
            manager->ItemPlacedBackToTable({to, 0.0f}, self->object());
    });
}

void DroppedItem::FadeIn(float duration) {
    if (!itemSpriteRend) return;
    // The alpha is dropped to zero first, so the fade starts from invisible even if the picture
    // was fully shown.
    itemSpriteRend->color.a = 0;
    engine::tween::Fade(*itemSpriteRend, 1.0f, duration);
}

void MissingItemHint::ResetHint() {
    isRevealed = false;
    if (hintImage) hintImage->SetEnabled(true);
    if (actualItemImage) actualItemImage->object().SetActive(false);
}

// The slot counts as revealed even when it has no picture to show, so `CanBeRevealed` stays false
// until `ResetHint`.
void MissingItemHint::RevealItem(const engine::Sprite* sprite) {
    isRevealed = true;
    if (hintImage) hintImage->SetEnabled(false);
    if (!actualItemImage) return;
    actualItemImage->sprite = sprite;
    actualItemImage->object().SetActive(true);
}

void CoinGainAnimation::AnimateCoinGain() {
    if (coinParticles) coinParticles->SetActive(true);
    if (!coinVisual) {
        SetText();
        return;
    }
    engine::Ref<CoinGainAnimation> self(this);
    engine::Transform& coin = coinVisual->transform();
    glm::vec3 scale = coin.localScale();
    engine::tween::Scale(coin, scale * kCoinPopScale, kCoinPopSeconds * 0.5f)
        .IgnoreTimeScale()
        .OnComplete([self, scale] {
            if (!self) return;
            self->SetText();
            if (self->coinVisual)
                engine::tween::Scale(self->coinVisual->transform(), scale, kCoinPopSeconds * 0.5f).IgnoreTimeScale();
        });
}

// The default of 5 is shown when the flag asks for it, and also when there is no manager to give a
// reward.
void CoinGainAnimation::SetText() {
    if (!coinGainText) return;
    int amount = DEFAULT_REWARD;
    if (!useDefaultRewardValue)
        if (LevelManager* manager = LevelManager::instance()) amount = manager->GetReward();
    coinGainText->text = std::to_string(amount);
}

}  // namespace MiniGames::FindMissingObjects
