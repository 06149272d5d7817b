// A room's experience and level gifts: the room's handler with its spawn line along the front of the floor,
// the gift list from the room's level data with a wrapped gift for every room item it hands out, and the templates
// of the boxes that queue up for the room.
#include "economy/awards/award_items_notification_controller.hpp"
#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_cheats.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/levels/room_levels.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "scenes/prefabs/gift_boxes.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "scenes/room/room_description.hpp"
#include "scenes/room/room_pieces.hpp"
#include "scenes/room/room_prefabs.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::room {
namespace {
// The floor boxes stand in a row across the front of the floor, in the middle screen.
constexpr glm::vec3 kSpawnStart{-6.0f, 0.0f, -1.2f};
constexpr glm::vec3 kSpawnEnd{6.0f, 0.0f, -1.2f};
// Level gifts stand further back, spread across the room, one place after another.
constexpr float kGiftsFirstX = -12.0f;
constexpr float kGiftsStepX = 4.5f;
constexpr float kGiftsZ = 2.2f;
// The revealed items stand as big as the room's furniture, each on its own contact shadow.
constexpr float kItemScale = 1.6f;
constexpr float kItemShadowWidth = 1.6f;
constexpr float kItemShadowDepth = 0.3f;
constexpr float kItemShadowLift = 0.012f;
// The wrappings of the room's level gifts, one after another; a longer list starts again from the first.
const prefabs::GiftWrapping kWrappings[] = {
    {GiftBoxVisual::Shape::shapeRound, 0.5f, 0.75f, {"patternStars", "bowLoops", "colorPresetMint"}, ""},
    {GiftBoxVisual::Shape::shapeSquare, 0.6f, 0.6f, {"patternDots", "bowPuff", "colorPresetLilac"}, ""},
    {GiftBoxVisual::Shape::shapeFlat, 0.8f, 0.5f, {"patternHearts", "bowCurls", "colorPresetLemon"}, "flatRibbonCross"},
    {GiftBoxVisual::Shape::shapeRound, 0.35f, 0.4f, {"patternStripes", "bowPuff", "colorPresetCoral"}, ""},
    {GiftBoxVisual::Shape::shapeSquare, 0.45f, 0.9f, {"patternStars", "bowLoops", "colorPresetSky"}, ""},
};
}  // namespace

void PlaceGifts(engine::Scene& scene, const RoomDescription& room) {
    prefabs::AddSceneClips(scene,
                           {"QV-present-unwrap", "QV-findMissing-fruit-fly", "QV-findMissing-click-item-correct"});
    RoomLevels levels = RoomLevels::Load(room.room);
    prefabs::GiftBoxTemplates templates = prefabs::BuildGiftBoxTemplates(scene, levels.coinsToGiveInsteadClothes);

    engine::Object& progress = scene.Create("GiftBoxProgressHandler");
    auto& handler = progress.AddComponent<GiftBoxProgressHandler>();
    handler.room = room.room;
    handler.xpNeededForLevel = levels.xpNeededForLevel;
    handler.coinGiftBoxEntityPrefab = *templates.coinBox;
    handler.clothesGiftBoxEntityPrefab = *templates.clothesBox;
    handler.clothesGiftPrefab = *templates.clothesGift;
    handler.clothesGainedParticles = *templates.clothesSparkles;
    handler.clothesFlyCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 0.0f);
    engine::Object& start = scene.Create("GiftSpawnStart", &progress.transform());
    start.transform().SetPosition(kSpawnStart);
    engine::Object& end = scene.Create("GiftSpawnEnd", &progress.transform());
    end.transform().SetPosition(kSpawnEnd);
    handler.spawnPosStart = start;
    handler.spawnPosEnd = end;
    progress.AddComponent<GiftCheats>();

    engine::Object& listHolder = scene.Create("GiftBoxController");
    auto& gifts = listHolder.AddComponent<GiftBoxController>();
    gifts.room = room.room;
    int place = 0;
    for (const RoomLevelGift& level : levels.gifts) {
        GiftBox entry;
        entry.isClothes = level.clothes;
        for (const RoomGiftItem& inside : level.items) {
            engine::Object& gift = scene.Create(inside.name, &listHolder.transform());
            glm::vec3 at{kGiftsFirstX + kGiftsStepX * float(place), 0.0f, kGiftsZ};
            gift.transform().SetPosition(at);
            auto& item = gift.AddComponent<GiftItem>();
            if (!inside.picture.empty()) {
                engine::SpriteRenderer& picture =
                    Picture(scene, inside.name + "Item", inside.picture, at, kStandingOrder, kItemScale);
                engine::SpriteRenderer& shadow = FloorPicture(
                    scene, inside.name + "ItemShadow", "room_shadow", at + glm::vec3(0.0f, kItemShadowLift, 0.0f),
                    kFloorShadowOrder, {kItemShadowWidth, kItemShadowWidth * kItemShadowDepth});
                shadow.transform().SetParent(&picture.transform());
                item.item = picture.object();
                item.itemScale = glm::vec3(kItemScale);
            }
            const prefabs::GiftWrapping& look = kWrappings[std::size_t(place) % std::size(kWrappings)];
            GiftBoxVisual& wrapping = prefabs::AddWrapping(gift, *templates.container, look);
            wrapping.giftItem = item;
            item.giftBoxVisual = wrapping;
            entry.rewardObjects.emplace_back(&item);
            // An item that the room stands itself takes no place in the row.
            if (!inside.picture.empty()) place += 1;
        }
        gifts.giftBoxes.push_back(std::move(entry));
    }
}

void ConnectGiftsToHud(engine::Scene& scene) {
    GiftBoxController* gifts = nullptr;
    GiftBoxProgressHandler* progress = nullptr;
    AwardItemsNotificationController* awards = nullptr;
    for (const auto& held : scene.objects()) {
        if (!gifts) gifts = held->GetComponent<GiftBoxController>();
        if (!progress) progress = held->GetComponent<GiftBoxProgressHandler>();
        if (!awards) awards = held->GetComponent<AwardItemsNotificationController>();
    }
    if (gifts && awards) gifts->awardNotificationController = engine::Ref<AwardItemsNotificationController>(awards);
    if (!progress) return;
    // A won clothes item's picture flies to the wardrobe button, which then sparkles.
    if (engine::Object* wardrobe = scene.Find("WardrobeButton", true)) progress->dressupUIBtn = *wardrobe;
    if (engine::Object* eye = scene.Find("Main Camera", true))
        progress->mainCamera = engine::Ref<engine::Camera>(eye->GetComponent<engine::Camera>());
    if (engine::Object* interface = scene.Find("UICamera", true))
        progress->UICamera = engine::Ref<engine::Camera>(interface->GetComponent<engine::Camera>());
}

}  // namespace scenes::room
