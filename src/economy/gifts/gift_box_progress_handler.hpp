// A room's experience and level. Experience raises the room a level at a time, which reveals that level's gift; a
// mini-game win also queues a coin box of the same worth, and at the top level a gain may queue a clothes box. The
// queued boxes are saved and stand on the room's floor, to be tapped open, the next time the room's scene starts.
// Each room scene holds one handler; a mini-game scene holds one per room and wakes the one the player came from.
#pragma once

#include "economy/gifts/gift_box_records.hpp"
#include "engine/tween/curve.hpp"
#include "framework/core/mono_singleton.hpp"
#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace engine {
class Camera;
class Sprite;
}  // namespace engine
class DynamicGiftBoxEntity;
namespace DressUp {
class DressupNotification;
}  // namespace DressUp
class GiftProgressBar;

class GiftBoxProgressHandler : public MonoSingleton<GiftBoxProgressHandler> {
public:
    using DynamicGiftBox = gift_records::DynamicGiftBox;
    using CoinGiftBox = gift_records::CoinGiftBox;
    using ClothesGiftBox = gift_records::ClothesGiftBox;
    using CoinGiftBoxes = ::CoinGiftBoxes;
    using ClothesGiftBoxes = ::ClothesGiftBoxes;

    static constexpr float MAX_LEVEL_CLOTHES_GIFT_CHANCE = 0.3f;
    static constexpr const char* LVL_STAT = "gift_box_lvl";
    static constexpr const char* XP_STAT = "gift_box_xp";
    static constexpr const char* ALL_CLOTHES_UNLOCKED_STAT = "all_clothes_unlocked";

    RoomsEnum room = RoomsEnum::CatsRoom;
    // Entry k is the experience that level k needs to rise; the length is the room's top level.
    std::vector<int> xpNeededForLevel;
    std::vector<engine::Ref<GiftProgressBar>> progressBars;
    engine::Ref<engine::Object> coinGiftBoxEntityPrefab;
    engine::Ref<engine::Object> clothesGiftBoxEntityPrefab;
    // Depth offset of a box by its place along the spawn line.
    engine::AnimationCurve dynamicGiftBoxSpawnAreaCurve = engine::AnimationCurve::Constant(0.0f);
    float dynamicGiftBoxSpawnDistance = 0.14f;
    engine::Ref<engine::Object> spawnPosStart;
    engine::Ref<engine::Object> spawnPosEnd;
    // What the clothes reward flight uses.
    engine::Ref<engine::Object> clothesGiftPrefab;
    engine::AnimationCurve clothesFlyCurve = engine::AnimationCurve::Constant(0.0f);
    engine::Ref<engine::Object> dressupUIBtn;
    engine::Ref<engine::Object> clothesGainedParticles;
    engine::Ref<DressUp::DressupNotification> dressupBtnNotification;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Camera> mainCamera;
    float clothesFlyZAxis = 7.5f;

    int currentLevel = 0;
    int currentXp = 0;
    std::string lvlSaveKey;
    std::string xpSaveKey;
    std::string coinGiftBoxesSaveKey;
    std::string clothesGiftBoxesSaveKey;
    std::string allClothesUnlockedSaveKey;
    bool initialized = false;
    CoinGiftBoxes coinGiftBoxes;
    ClothesGiftBoxes clothesGiftBoxes;
    std::vector<engine::Ref<DynamicGiftBoxEntity>> spawnedGiftBoxes;

    void Awake() override;
    void Start() override;

    void AddXp(int _value) { AddXp(_value, false); }
    void AddXp(int _value, bool _giveCoinGiftBox);
    int GetCurrentLevel();
    int GetCurrentXp() const { return currentXp; }
    RoomsEnum GetRoomsEnum() const { return room; }
    void SetLevel(int _level);
    // Builds the keys and reads the level, the experience and the queued boxes; the body runs once.
    void Initialize();
    void SaveCoinGiftBoxesData();
    void SaveClothesGiftBoxesData();
    // The box with this record was opened: the next save forgets it.
    void OnCoinGiftUnboxed(const CoinGiftBox& _box);
    void OnClothesGiftUnboxed(const ClothesGiftBox& _box);
    void SetGiftsTo(bool _state);
    void SpawnClothesGiftBox();
    void AnimateClothesGiftUnbox(const engine::Sprite* _sprite, float _spriteScale, glm::vec3 _spawnPos);
    void ScaleOnceDressupBtn();
    void AddClothesGift();

    // Where a new box goes: a free place on the spawn line, filled from the middle outwards, and its index; a random
    // place and -1 when all are taken.
    std::pair<glm::vec3, int> GetRandomSpawnPosition() const;

private:
    void CheckForLevelUp();
    void UpdateProgressBars();
    void InitializeProgressBars();
    // How far the room is through its present level, 0..1; below the top level only.
    float LevelFraction() const;
    void GenerateAndSpawnGiftBoxes();
    void GenerateAndSpawn(DynamicGiftBox& _box, const engine::Ref<engine::Object>& _template);
    DynamicGiftBoxEntity* CreateEntity(const engine::Ref<engine::Object>& _template);
    void PlaceNew(DynamicGiftBoxEntity& _entity, DynamicGiftBox& _box);
    // The boxes already standing in this scene (a record is placed once per scene).
    bool IsPlaced(const DynamicGiftBox& _box) const;
    void FlyClothesToDressup(engine::Object& _flying);
    glm::vec3 DressupButtonWorldPosition(glm::vec3 _fallback) const;
    static void Number(DynamicGiftBox& _box) { _box.uid = ++nextUid_; }

    // Run-time numbers of the records whose boxes stand in this scene.
    std::vector<int> placedUids_;
    static inline int nextUid_ = 0;
};
