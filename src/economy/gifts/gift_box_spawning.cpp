// Puts the queued boxes of a room on its floor, and flies a won clothes item's picture to the dress-up button.
#include "economy/gifts/gift_box_entities.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_sounds.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "wardrobe/dressup_notification.hpp"

#include <algorithm>

namespace {
constexpr float kClothesForwardShift = 0.15f;
constexpr float kClothesGrowDuration = 0.35f;
constexpr float kClothesRise = 1.0f;
constexpr float kClothesRiseDuration = 0.3f;
constexpr float kClothesDrop = 0.5f;
constexpr float kClothesDropDuration = 0.3f;
constexpr float kClothesHoldDuration = 0.2f;
constexpr float kClothesFlightDuration = 1.0f;
constexpr float kClothesVanishAt = 0.93f;
constexpr float kClothesVanishDuration = 0.15f;
constexpr float kDressupBounceScale = 1.3f;
constexpr float kDressupBounceDuration = 0.2f;
}  // namespace

// Compares run-time numbers rather than addresses or contents: elements of the queues can move
// when a vector grows, and two boxes can hold equal data.
bool GiftBoxProgressHandler::IsPlaced(const DynamicGiftBox& _box) const {
    return std::find(placedUids_.begin(), placedUids_.end(), _box.uid) != placedUids_.end();
}

// Walks the queues by reference, so that PlaceNew writes the chosen place and wrapping into the
// queued records themselves. Outside the room scenes the queue is left as it is and the boxes keep
// waiting.
void GiftBoxProgressHandler::GenerateAndSpawnGiftBoxes() {
    if (!ScenesManagement::IsActiveScene(scene_lists::Rooms())) return;
    for (CoinGiftBox& box : coinGiftBoxes.giftBoxes)
        GenerateAndSpawn(box, coinGiftBoxEntityPrefab);
    for (ClothesGiftBox& box : clothesGiftBoxes.giftBoxes)
        GenerateAndSpawn(box, clothesGiftBoxEntityPrefab);
}

DynamicGiftBoxEntity* GiftBoxProgressHandler::CreateEntity(const engine::Ref<engine::Object>& _template) {
    if (!_template) return nullptr;
    engine::Object& copy = engine::Instantiate(*_template);
    copy.SetActive(true);
    auto* entity = copy.GetComponent<DynamicGiftBoxEntity>();
    if (entity) spawnedGiftBoxes.emplace_back(entity);
    return entity;
}

void GiftBoxProgressHandler::GenerateAndSpawn(DynamicGiftBox& _box, const engine::Ref<engine::Object>& _template) {
    // A record is placed once per scene, however often the queue is walked.
    if (IsPlaced(_box)) return;
    DynamicGiftBoxEntity* entity = CreateEntity(_template);
    if (!entity) return;
    // Noted only once an entity exists; after a failed creation the record stays unplaced and a
    // later walk can try it again.
    placedUids_.push_back(_box.uid);
    if (_box.hasBeenGenerated) {
        entity->SpawnAlreadyGenerated(_box);
    } else {
        PlaceNew(*entity, _box);
    }
    // The amount is in CoinGiftBox, but _box is a plain base reference with no virtual functions
    // to cast down by, so the full record is looked up in the queue by its number.
    if (auto* coins = dynamic_cast<CoinGiftBoxEntity*>(entity))
        for (const CoinGiftBox& record : coinGiftBoxes.giftBoxes)
            if (record.uid == _box.uid) coins->coinAmount = record.coinAmount;
    entity->AssignToArrowHint();
}

void GiftBoxProgressHandler::PlaceNew(DynamicGiftBoxEntity& _entity, DynamicGiftBox& _box) {
    GiftBoxVisualPattern pattern = _entity.SpawnNew(_box);
    auto [position, index] = GetRandomSpawnPosition();
    _entity.transform().SetPosition(position);
    _box.SetToGenerated(pattern, position, index);
    // Copied last, so the entity holds the record with its final place, index and wrapping rather
    // than the blank one.
    _entity.giftBox = _box;
}

// Initialize comes first because it reads the saved queue that the new record has to join. If no
// entity can be made, the record stays queued with hasBeenGenerated still false.
void GiftBoxProgressHandler::SpawnClothesGiftBox() {
    Initialize();
    ClothesGiftBox box;
    Number(box);
    clothesGiftBoxes.giftBoxes.push_back(box);
    // PlaceNew must fill the queued element, not the local copy. The reference holds only until
    // the vector grows again.
    ClothesGiftBox& record = clothesGiftBoxes.giftBoxes.back();
    DynamicGiftBoxEntity* entity = CreateEntity(clothesGiftBoxEntityPrefab);
    if (!entity) return;
    placedUids_.push_back(record.uid);
    PlaceNew(*entity, record);
    entity->AssignToArrowHint();
}

// Each step starts at the end of the one before: rise 0.3 s, drop 0.3 s, hold 0.2 s, so the flight
// begins after about 0.8 s. The growth runs beside the rise. From a local height of 2 the picture
// climbs to 3 and settles at 2.5.
void GiftBoxProgressHandler::AnimateClothesGiftUnbox(const engine::Sprite* _sprite, float _spriteScale,
                                                     glm::vec3 _spawnPos) {
    if (!clothesGiftPrefab) return;
    engine::Object& copy = engine::Instantiate(*clothesGiftPrefab);
    copy.SetActive(true);
    copy.transform().SetPosition(_spawnPos + glm::vec3(0, 0, kClothesForwardShift));
    auto* gift = copy.GetComponent<ClothesGift>();
    if (gift) gift->Initialize(_sprite, _spriteScale);
    engine::Ref<engine::Object> flying(&copy);
    engine::Ref<GiftBoxProgressHandler> self(this);
    copy.transform().SetLocalScale(0.0f);
    engine::tween::Scale(copy.transform(), 1.0f, kClothesGrowDuration);
    float baseY = copy.transform().localPosition().y;
    engine::tween::MoveLocalY(copy.transform(), baseY + kClothesRise, kClothesRiseDuration)
        .Ease(engine::Ease::OutQuad)
        .OnComplete([flying, self, baseY] {
            if (!flying) return;
            engine::tween::MoveLocalY(flying->transform(), baseY + kClothesRise - kClothesDrop, kClothesDropDuration)
                .Ease(engine::Ease::InOutQuad)
                .OnComplete([flying, self] {
                    engine::tween::DelayedCall(*flying, kClothesHoldDuration, [flying, self] {
                        if (!flying || !self) return;
                        if (auto* clothes = flying->GetComponent<ClothesGift>()) clothes->EnableEffects();
                        PlayGiftSound("QV-findMissing-fruit-fly");
                        self->FlyClothesToDressup(*flying);
                    });
                });
        });
}

// The flight is tweened on the handler, not on the picture, because the picture has its own end:
// it is destroyed when its shrink is done. The completion step therefore checks only the handler.
void GiftBoxProgressHandler::FlyClothesToDressup(engine::Object& _flying) {
    glm::vec3 start = _flying.transform().position();
    engine::Ref<engine::Object> flying(&_flying);
    engine::Ref<GiftBoxProgressHandler> self(this);
    // Shared by the copies of the callback, and writable from it though the lambda is not mutable.
    // It lets the shrink start once, although several ticks can come after the threshold.
    auto vanished = std::make_shared<bool>(false);
    engine::tween::Value(*this, 0.0f, 1.0f, kClothesFlightDuration, [self, flying, start, vanished](float v) {
        if (!self || !flying) return;
        // Worked out anew at each tick, so the path follows a button or camera that moves. With
        // start x 0, target x 4 and v 0.25 the picture is at x 1, plus the curve's value at 0.25.
        glm::vec3 target = self->DressupButtonWorldPosition(start);
        glm::vec3 at = start + (target - start) * std::clamp(v, 0.0f, 1.0f);
        at.x += self->clothesFlyCurve.Evaluate(v);
        flying->transform().SetPosition(at);
        if (v < kClothesVanishAt || *vanished) return;
        *vanished = true;
        engine::tween::Scale(flying->transform(), 0.0f, kClothesVanishDuration).OnComplete([flying] {
            PlayGiftSound("QV-findMissing-click-item-correct");
            if (flying) engine::Destroy(*flying);
        });
    }).OnComplete([self] {
        if (!self) return;
        self->ScaleOnceDressupBtn();
        if (self->dressupBtnNotification) self->dressupBtnNotification->ShowNotificationIfAvailable();
        if (self->clothesGainedParticles && self->dressupUIBtn) {
            engine::Object& burst =
                engine::Instantiate(*self->clothesGainedParticles, &self->dressupUIBtn->transform());
            burst.SetActive(true);
        }
    });
}

glm::vec3 GiftBoxProgressHandler::DressupButtonWorldPosition(glm::vec3 _fallback) const {
    // Falling back to the start point makes start and target equal, so the picture stays put apart
    // from the curve's sideways offset.
    if (!dressupUIBtn || !mainCamera) return _fallback;
    glm::vec3 screen;
    if (auto* rect = dressupUIBtn->GetComponent<engine::RectTransform>()) {
        // A button of a screen canvas has its place on the screen already; the picture flies at the set depth.
        screen = glm::vec3(rect->screenRect().center(), clothesFlyZAxis);
    } else if (UICamera) {
        glm::vec3 button = dressupUIBtn->transform().position();
        screen = UICamera->WorldToScreenPoint({button.x, button.y, clothesFlyZAxis});
    } else {
        return _fallback;
    }
    return mainCamera->ScreenToWorldPoint(screen);
}

// A bounce already running is left alone, since its passing scale would be taken for the resting
// one: caught at 1.2, the button would swell to 1.56 and settle at 1.2 instead of 1.
void GiftBoxProgressHandler::ScaleOnceDressupBtn() {
    if (!dressupUIBtn || engine::tween::IsTweening(*dressupUIBtn)) return;
    engine::Ref<engine::Object> button = dressupUIBtn;
    glm::vec3 scale = button->transform().localScale();
    engine::tween::Scale(button->transform(), scale * kDressupBounceScale, kDressupBounceDuration)
        .OnComplete([button, scale] {
            if (button) engine::tween::Scale(button->transform(), scale, kDressupBounceDuration);
        });
}
