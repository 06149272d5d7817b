// The cats room's experience and level gifts: the room's handler with its spawn line along the front of the floor,
// the gift list from the room's level data with a wrapped gift for every room item it hands out, and the templates
// of the boxes that queue up for the room.
#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_cheats.hpp"
#include "economy/gifts/gift_item.hpp"
#include "economy/levels/room_levels.hpp"
#include "engine/core/scene.hpp"
#include "scenes/cats_room/cats_room_prefabs.hpp"
#include "scenes/prefabs/gift_boxes.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace scenes::cats_room {
namespace {
// The floor boxes stand in a row across the front of the floor, in the middle screen.
constexpr glm::vec3 kSpawnStart{-3.2f, 0.0f, -2.2f};
constexpr glm::vec3 kSpawnEnd{3.2f, 0.0f, -2.2f};
// Level gifts stand further back, spread across the room, one place after another.
constexpr float kGiftsFirstX = -12.0f;
constexpr float kGiftsStepX = 4.5f;
constexpr float kGiftsZ = 0.5f;
// What opening a box and the clothes flight play.
const std::vector<std::string> kGiftClips = {"QV-present-unwrap", "QV-findMissing-fruit-fly",
                                             "QV-findMissing-click-item-correct"};
constexpr GiftBoxVisual::Shape kGiftShapes[] = {GiftBoxVisual::Shape::shapeRound, GiftBoxVisual::Shape::shapeSquare,
                                                GiftBoxVisual::Shape::shapeFlat};
}  // namespace

void PlaceGifts(engine::Scene& scene) {
    if (engine::Object* sound = scene.Find("SoundsController")) {
        auto& sounds = *sound->GetComponent<Sounds::SoundsController>();
        for (engine::Clip& clip : Sounds::SoundsController::LoadClips(kGiftClips))
            sounds.allClips.push_back(std::move(clip));
        sounds.UpdateDictionary();
    }
    RoomLevels levels = RoomLevels::Load(RoomsEnum::CatsRoom);
    prefabs::GiftBoxTemplates templates = prefabs::BuildGiftBoxTemplates(scene, levels.coinsToGiveInsteadClothes);

    engine::Object& progress = scene.Create("GiftBoxProgressHandler");
    auto& handler = progress.AddComponent<GiftBoxProgressHandler>();
    handler.room = RoomsEnum::CatsRoom;
    handler.xpNeededForLevel = levels.xpNeededForLevel;
    handler.coinGiftBoxEntityPrefab = *templates.coinBox;
    handler.clothesGiftBoxEntityPrefab = *templates.clothesBox;
    handler.clothesGiftPrefab = *templates.clothesGift;
    engine::Object& start = scene.Create("GiftSpawnStart", &progress.transform());
    start.transform().SetPosition(kSpawnStart);
    engine::Object& end = scene.Create("GiftSpawnEnd", &progress.transform());
    end.transform().SetPosition(kSpawnEnd);
    handler.spawnPosStart = start;
    handler.spawnPosEnd = end;
    progress.AddComponent<GiftCheats>();

    engine::Object& listHolder = scene.Create("GiftBoxController");
    auto& gifts = listHolder.AddComponent<GiftBoxController>();
    gifts.room = RoomsEnum::CatsRoom;
    int place = 0;
    for (const RoomLevelGift& level : levels.gifts) {
        GiftBox entry;
        entry.isClothes = level.clothes;
        for (const std::string& name : level.items) {
            engine::Object& gift = scene.Create(name, &listHolder.transform());
            gift.transform().SetPosition({kGiftsFirstX + kGiftsStepX * float(place), 0.0f, kGiftsZ});
            auto& item = gift.AddComponent<GiftItem>();
            GiftBoxVisual& wrapping = prefabs::AddWrapping(gift, *templates.container, kGiftShapes[place % 3]);
            wrapping.giftItem = item;
            item.giftBoxVisual = wrapping;
            entry.rewardObjects.emplace_back(&item);
            place += 1;
        }
        gifts.giftBoxes.push_back(std::move(entry));
    }
}

}  // namespace scenes::cats_room
